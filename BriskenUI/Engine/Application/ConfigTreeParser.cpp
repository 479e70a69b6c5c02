/*
 * Loads navigation-tree sections from JSON through Boost's property tree. Parse reads the whole
 * file and passes its "config" object to Deserialize, which appends one record per entry of
 * "elements" to the parser's list. Callers get a reference to that list, so a second call on the
 * same parser adds to the earlier sections instead of replacing them.
 */
#include "BriskenUI/Engine/Application/ConfigTreeParser.h"

#include <boost/property_tree/json_parser.hpp>

#include <QFile>

#include <glog/logging.h>

#include <sstream>

namespace Kelvor::Brisken {

namespace pt = boost::property_tree;

QString const ConfigTreeParser::RESOURCE_PATH = QStringLiteral(":/Brisken/configs/FAQ-utf8-treeData.json");

namespace {

QString Utf8(std::string const& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString ReadId(pt::ptree const& element)
{
    return Utf8(element.get<std::string>("id", std::string()));
}

std::vector<QString> ReadIgnoreList(pt::ptree const& element)
{
    std::vector<QString> ids;
    auto const ignore = element.get_child_optional("ignoreToViewNumber");
    if (!ignore)
        return ids;
    ids.reserve(ignore->size());
    // Property trees store JSON array entries under empty keys, so only the value part is read.
    for (auto const& entry : *ignore)
        ids.push_back(ReadId(entry.second));
    return ids;
}

} // namespace

ConfigTreeParser::ConfigTreeParser() = default;

std::vector<TreeItemSettings> const& ConfigTreeParser::Parse()
{
    return Parse(RESOURCE_PATH);
}

std::vector<TreeItemSettings> const& ConfigTreeParser::Parse(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(ERROR) << "Tree configuration " << path.toStdString()
                   << " cannot be read: " << file.errorString().toStdString();
        return m_items;
    }
    std::istringstream stream(file.readAll().toStdString());
    try {
        pt::ptree document;
        pt::read_json(stream, document);
        // A missing "config" throws a ptree_error too, so it is logged like a syntax error.
        Deserialize(document.get_child("config"));
    } catch (pt::ptree_error const& e) {
        LOG(ERROR) << "Tree configuration " << path.toStdString() << " is not valid: " << e.what();
    }
    return m_items;
}

void ConfigTreeParser::Deserialize(pt::ptree const& root)
{
    auto const elements = root.get_child_optional("elements");
    if (!elements)
        return;
    m_items.reserve(m_items.size() + elements->size());
    for (auto const& entry : *elements) {
        auto const& element = entry.second;
        TreeItemSettings settings;
        settings.id = ReadId(element);
        // The default also covers text that is no boolean: "true" gives true, "maybe" or a missing
        // key gives false.
        settings.isEditable = element.get<bool>("isEditable", false);
        settings.needToViewNumber = element.get<bool>("needToViewNumber", false);
        settings.ignoreToViewNumber = ReadIgnoreList(element);
        m_items.push_back(std::move(settings));
    }
}

} // namespace Kelvor::Brisken
