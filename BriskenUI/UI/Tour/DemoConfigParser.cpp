/*
 * Turns the JSON file of tours into a table from tour name to step count and steps.
 * GetStepsSettings opens the file, parses it into a property tree and lets Deserialize fill a
 * local parser, whose table it returns. An unreadable file, bad JSON or a missing item list is
 * logged and gives an empty table, so the caller simply has no tours.
 */
#include "BriskenUI/UI/Tour/DemoConfigParser.h"

#include "SorventUtil/PositionFromString.h"

#include "Velmora/Exception.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <QFile>

#include <glog/logging.h>

#include <sstream>

namespace Kelvor::Brisken::ConfigParcer {

namespace pt = boost::property_tree;

std::string const CONFIG_FILENAME = "Demo-utf8-photo.json";
std::string const RESOURCE_SUBFOLDER = "BriskenUI";

namespace {

std::string const ITEMS = "items";

QString Text(pt::ptree const& node, std::string const& key, QString const& fallback = QString())
{
    // The null character as separator makes the whole key one name; with the default separator, a
    // dot in a key would be taken as a step down the tree.
    auto const child = node.get_child_optional(pt::ptree::path_type(key, '\0'));
    return child ? QString::fromStdString(child->get_value<std::string>()) : fallback;
}

DemoController::DemoStepConfig ReadStep(pt::ptree const& step, QString const& tourName)
{
    DemoController::DemoStepConfig config;
    // Splitting an empty text with KeepEmptyParts gives a list of one empty string, not an empty
    // list, so a step without this key still has one entry.
    config.light = Text(step, "light").split(',', Qt::KeepEmptyParts);
    config.highlight = Text(step, "highlight").split(',', Qt::KeepEmptyParts);
    config.anchorTo = Text(step, "anchorTo");
    config.anchorToPosition = ParsePosition(Text(step, "anchorToPosition"));
    config.tipPosition = ParsePosition(Text(step, "tipPosition"));
    // Only the exact text "true" counts. The property tree stores a JSON true as that text, so the
    // quoted and the bare form both work.
    config.needApprove = Text(step, "needApprove", "false") == "true";
    config.styleTag = Text(step, "styleTag", tourName);
    return config;
}

pt::ptree const& ChildOrEmpty(pt::ptree const& node, std::string const& key)
{
    // The result is a reference, so the empty tree has to outlive the call.
    static pt::ptree const empty;
    auto const child = node.get_child_optional(pt::ptree::path_type(key, '\0'));
    return child ? *child : empty;
}

} // namespace

int ParsePosition(QString const& text)
{
    int flags = 0;
    // Trimming allows blanks around the bar, so "a | b" is read like "a|b".
    for (QString const& part : text.split('|', Qt::SkipEmptyParts))
        flags |= Sorvent::PositionFromString(part.trimmed());
    return flags;
}

DemoConfigParser::StepsSettings DemoConfigParser::GetStepsSettings()
{
    return GetStepsSettings(
        QString(":/%1/%2").arg(QString::fromStdString(RESOURCE_SUBFOLDER), QString::fromStdString(CONFIG_FILENAME)));
}

DemoConfigParser::StepsSettings DemoConfigParser::GetStepsSettings(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(ERROR) << "Tour file " << path.toStdString() << " cannot be read: " << file.errorString().toStdString();
        return {};
    }
    // QFile reads the bytes because the path may name a Qt resource, which a standard file stream
    // cannot open.
    std::istringstream stream(file.readAll().toStdString());
    DemoConfigParser parser;
    try {
        pt::ptree root;
        pt::read_json(stream, root);
        parser.Deserialize(root);
    } catch (pt::ptree_error const& e) {
        LOG(ERROR) << "Tour file " << path.toStdString() << " is not valid JSON: " << e.what();
        return {};
    } catch (Core::JsonException const& e) {
        LOG(ERROR) << "Tour file " << path.toStdString() << ": "
                   << *boost::get_error_info<Core::JsonException::TagParseError>(e);
        return {};
    }
    return parser.m_table;
}

void DemoConfigParser::Deserialize(pt::ptree const& root)
{
    m_table.clear();
    auto const items = root.get_child_optional(pt::ptree::path_type(ITEMS, '\0'));
    if (!items)
        BOOST_THROW_EXCEPTION(AddStack(Core::JsonException() << Core::JsonException::TagParseError(
                                           "Not all required nodes are found in config: items must exist.")));
    // Elements of a JSON array have empty keys in a property tree, so the tour's name comes from
    // its own "name" entry.
    for (auto const& [unused, tour] : *items) {
        QString const name = Text(tour, "name");
        pt::ptree const& steps = ChildOrEmpty(tour, "steps");
        std::vector<DemoController::DemoStepConfig> configs;
        configs.reserve(steps.size());
        for (auto const& [stepKey, step] : steps)
            configs.push_back(ReadStep(step, name));
        // When a name occurs twice, emplace keeps the first tour. The count is still right beside
        // the move, since make_pair takes the vector by reference and empties it only after its
        // arguments are evaluated.
        m_table.emplace(name, std::make_pair(int(configs.size()), std::move(configs)));
    }
}

} // namespace Kelvor::Brisken::ConfigParcer
