/*
 * Implements the Settings interface directly for a single colour, supplying the identifier,
 * cloning and comparison itself.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"

#include "Trivane/Color.h"
#include "Trivane/Settings.h"

#include <string>
#include <typeinfo>

namespace Kelvor::Proc {

// The white balance: the colour that becomes neutral grey. A grey colour asks for no change.
class SettingsEffectWhiteBalance : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectWhiteBalance() = default;
    explicit SettingsEffectWhiteBalance(Color const& color_) : color(color_) {}

    std::string const& GetClassId() const override { return CLASS_ID; }
    // The copy is allocated with new and the caller owns it.
    Settings* Clone() const override { return new SettingsEffectWhiteBalance(*this); }
    bool IsEqualTo(Settings const& other) const override
    {
        // Casting to a reference throws std::bad_cast when other is of another class, instead of
        // returning false.
        return *this == dynamic_cast<SettingsEffectWhiteBalance const&>(other);
    }
    bool operator==(SettingsEffectWhiteBalance const& other) const { return color == other.color; }
    // The default black has equal channels too, so default settings are empty.
    bool IsEmpty() const { return color.r == color.g && color.g == color.b; }

    Color color = Color::Black();
};

} // namespace Kelvor::Proc
