#pragma once

#include "Velmora/Export.h"
#include "Velmora/ioPath.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Kelvor::Core {

// The shipped list of model and resource files that the program may read, by file name, with each
// file's size and SHA-256. A file is used only when it matches its entry byte for byte. A file that
// matched is hashed again only when it changes on disk (its size, inode or times move), so the
// checks of a process hash each unchanged file once.
class VELMORA_EXPORT ModelManifest {
public:
    struct Entry {
        std::uint64_t size = 0;
        std::string sha256; // lower-case hexadecimal
        // Further members of the entry as text (arrays joined by commas): how a reader is to use the file.
        std::map<std::string, std::string> options;

        std::string Option(std::string const& name, std::string const& fallback = std::string()) const;
    };
    using Entries = std::map<std::string, Entry>;

    // The entry of the file's name; throws Core::CoreException naming the file when none is listed.
    static Entry Find(ioPath const& path);
    // The file's bytes, read once and checked against its entry (listed, size, SHA-256); throws
    // Core::CoreException naming the file otherwise.
    static std::vector<char> ReadChecked(ioPath const& path);
    // Whether the file is listed and matches its entry; reads it in chunks, keeping none.
    static bool Matches(ioPath const& path);

    // Replaces the shipped list (tests); an empty optional goes back to the shipped one.
    static void SetManifest(std::optional<Entries> entries);
};

// Lower-case hexadecimal SHA-256 of the bytes.
VELMORA_EXPORT std::string Sha256Hex(char const* data, std::size_t size);

} // namespace Kelvor::Core
