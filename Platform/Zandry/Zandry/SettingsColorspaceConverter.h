#pragma once

#include "Trivane/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the colour-space converter: the pixel formats a frame may leave in (the first that fits is taken), and the colour that replaces transparency when alpha is dropped.
class SettingsColorspaceConverter : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsColorspaceConverter();
    SettingsColorspaceConverter(std::vector<std::int32_t> const& formats_, bool keepAlpha_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsColorspaceConverter() override = default;
    Settings* Clone() const override { return new SettingsColorspaceConverter(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsColorspaceConverter const&>(other); }
    bool operator==(SettingsColorspaceConverter const& other) const;
    bool operator!=(SettingsColorspaceConverter const& other) const { return !(*this == other); }
    void SetPadColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        padRed = r;
        padGreen = g;
        padBlue = b;
    }

    std::vector<std::int32_t> formats{};
    bool keepAlpha = true;
    std::uint8_t padRed = 0;
    std::uint8_t padGreen = 0;
    std::uint8_t padBlue = 0;
};

} // namespace Kelvor::Proc
