#pragma once

#include "Velmora/Exception.h"
#include "Velmora/ioPath.h"

#include <memory>
#include <string>

namespace Kelvor::App {

// A key=value file (INI syntax; keys outside a section are top-level, "Section/Key" otherwise).
class ConfigFile {
public:
    struct OpenFileError : Core::CoreException {};

    // Throws OpenFileError when the file cannot be read.
    explicit ConfigFile(ioPath const& file);
    ~ConfigFile();

    bool Contains(std::string const& key) const;
    // Empty when the key is missing.
    std::string Text(std::string const& key) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::App
