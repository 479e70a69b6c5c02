#pragma once

#include "BriskenUI/Engine/Application/TreeItemSettings.h"

#include <boost/property_tree/ptree.hpp>

#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// Reads the navigation-tree configuration into its sections, in file order.
class ConfigTreeParser {
public:
    // The shipped configuration.
    static QString const RESOURCE_PATH;

    ConfigTreeParser();

    // Parses the shipped configuration; a missing or broken file is logged and leaves the list as it was.
    std::vector<TreeItemSettings> const& Parse();
    // Parses the configuration at `path` (a file or a resource) the same way.
    std::vector<TreeItemSettings> const& Parse(QString const& path);

    // Appends the sections of the "config" object.
    void Deserialize(boost::property_tree::ptree const& root);

private:
    std::vector<TreeItemSettings> m_items;
};

} // namespace Kelvor::Brisken
