#pragma once

#include "Quolm/CustomizationManager.h"

namespace Kelvor::Brisken {

// The product's customisation values, from "BriskenCustomSettings.ini" beside the program.
class CustomizationBrisken : public App::CustomizationManager {
public:
    static constexpr char const* FILE_NAME = "BriskenCustomSettings.ini";

    explicit CustomizationBrisken(ioPath const& file);

    // The base title, or the product name with organisation when the base title is empty.
    std::string GetApplicationTitle() const override;
    // Always the product settings id: the program keeps one settings store for both.
    std::string GetApplicationSettingsId() const override;
};

} // namespace Kelvor::Brisken
