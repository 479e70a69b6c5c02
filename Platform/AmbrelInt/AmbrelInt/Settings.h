#pragma once

#include <string>

namespace Kelvor::Ambrel::Settings {

// Settings keys of the maker's utilities, and their defaults.
inline constexpr char const* KEY_DOWNLOAD_BACKGROUND_UPDATE = "DownloadBackgroundUpdate";
inline constexpr bool DEFAULT_DOWNLOAD_BACKGROUND_UPDATE = true;
// The local moment ("yyyyMMddhhmmss") at which extended logging was switched on; empty when off.
inline constexpr char const* WRITE_EXTENDED_LOG = "WriteExtendedLog";

// The key of a value kept for an object: a non-empty prefix and "_", the object name, the key.
inline std::string Name(std::string const& objectName, std::string const& key, std::string const& prefix)
{
    return (prefix.empty() ? std::string() : prefix + "_") + objectName + key;
}

} // namespace Kelvor::Ambrel::Settings
