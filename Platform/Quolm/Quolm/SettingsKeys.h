#pragma once

namespace Kelvor::App::SettingsKeys {

// Keys of the product settings that the framework reads, and their defaults.
inline constexpr char const* KEY_AUTOUPDATE = "AutoUpdate";
inline constexpr bool DEFAULT_AUTOUPDATE = true;
inline constexpr char const* KEY_STATISTICS = "SendStatistics";
// Usage statistics never leave this machine; the switch only decides whether they are logged.
inline constexpr bool DEFAULT_STATISTICS = false;
// Name of the store of the mail settings.
inline constexpr char const* NAME_EMAIL_SETTINGS = "Mail";

} // namespace Kelvor::App::SettingsKeys
