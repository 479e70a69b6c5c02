#pragma once

#include "BriskenUI/UI/Tour/DemoController.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::ConfigParcer {

extern std::string const CONFIG_FILENAME;
extern std::string const RESOURCE_SUBFOLDER;

// The OR of the position flags named in a "|"-separated list; 0 for none.
int ParsePosition(QString const& text);

// Reads the onboarding tour file: tour name to (step count, steps in file order).
class DemoConfigParser {
public:
    using StepsSettings = std::map<QString, std::pair<int, std::vector<DemoController::DemoStepConfig>>>;

    // The shipped tour file; empty when it cannot be read.
    static StepsSettings GetStepsSettings();
    // The tour file at `path` (a file or a resource); empty when it cannot be read.
    static StepsSettings GetStepsSettings(QString const& path);

    // Fills the table from the root; throws Core::JsonException when "items" is missing.
    void Deserialize(boost::property_tree::ptree const& root);
    StepsSettings const& GetTable() const { return m_table; }

private:
    StepsSettings m_table;
};

} // namespace Kelvor::Brisken::ConfigParcer
