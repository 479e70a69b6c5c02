/*
 * Reads the whole resource into memory, parses it as JSON into a property tree, and only then
 * walks the tree and calls the callback. Malformed JSON therefore ends in an exception before the
 * first call, not after some of the entries.
 */
#include "BriskenDataSource/DatabaseArtifact/Migration/VocabularyConfig.h"

#include "Velmora/Exception.h"

#include <QFile>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

namespace Kelvor::Brisken::DatabaseMigration {

VocabularyConfig::VocabularyConfig(ioPath const& resource) : m_resource(resource)
{}

void VocabularyConfig::Parse(std::function<bool(Core::Property const&)> const& callback) const
{
    QFile file(m_resource.toQString());
    if (!file.open(QIODevice::ReadOnly))
        VELMORA_THROW(Core::JsonException, "Cannot open " + m_resource.utf8string(), m_resource.utf8string());
    std::istringstream stream(file.readAll().toStdString());
    boost::property_tree::ptree tree;
    try {
        boost::property_tree::read_json(stream, tree);
    } catch (boost::property_tree::json_parser_error const& e) {
        VELMORA_THROW(Core::JsonException, "Cannot parse " + m_resource.utf8string() + ": " + e.what(),
                      m_resource.utf8string());
    }
    // Two levels are read: {"a": {"en": "x"}} gives the property a with one child, en = x. An
    // entry that is a plain text has no members, so its property arrives without children.
    for (auto const& [name, entry] : tree) {
        Core::Property property(name);
        for (auto const& [locale, text] : entry)
            property.AddChild(Core::Property(locale, text.data()));
        callback(property);
    }
}

} // namespace Kelvor::Brisken::DatabaseMigration
