#pragma once

#include "Trivane/SettingsBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Proc {

// Settings of the colour-space converter: the pixel formats a frame may leave in (the first that fits is taken), and the colour that replaces transparency when alpha is dropped.
class SettingsColorspaceConverter : public SettingsBase<SettingsColorspaceConverter> {
public:
    static const std::string CLASS_ID;

    SettingsColorspaceConverter();
    SettingsColorspaceConverter(std::vector<std::int32_t> const& formats_, bool keepAlpha_);

    bool operator==(SettingsColorspaceConverter const& other) const;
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
