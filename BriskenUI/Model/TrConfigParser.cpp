/*
 * Parses the whole file into a property tree first and only then turns each child of the root into
 * one item, so a syntax error further down cannot leave a half-filled list.
 */
#include "BriskenUI/Model/TrConfigParser.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <QFile>

#include <glog/logging.h>

#include <sstream>

namespace Kelvor::Brisken {

namespace pt = boost::property_tree;

namespace {

// An entry {"en_US": "Cat", "de_DE": "Katze"} under the key "Cat" gives an item named Cat with two
// translations in that order.
StrWithTr ReadEntry(std::string const& name, pt::ptree const& entry)
{
    StrWithTr item;
    item.name = name;
    item.translations.reserve(entry.size());
    for (auto const& [code, text] : entry)
        item.translations.emplace_back(code, text.get_value<std::string>());
    return item;
}

} // namespace

std::vector<StrWithTr> TrConfigParse(QString const& path)
{
    std::vector<StrWithTr> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(ERROR) << "Translation list " << path.toStdString()
                   << " cannot be read: " << file.errorString().toStdString();
        return result;
    }
    std::istringstream stream(file.readAll().toStdString());
    pt::ptree document;
    try {
        pt::read_json(stream, document);
    } catch (pt::ptree_error const& e) {
        LOG(ERROR) << "Translation list " << path.toStdString() << " is not valid: " << e.what();
        return result;
    }
    result.reserve(document.size());
    // A property tree keeps its children in the order they were read, which is what gives the list
    // its file order.
    for (auto const& [name, entry] : document)
        result.push_back(ReadEntry(name, entry));
    return result;
}

} // namespace Kelvor::Brisken
