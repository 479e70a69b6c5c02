#pragma once

#include <string>
#include <vector>

namespace Kelvor::Ambrel {

// The image formats the system knows: name, codec identifier, extensions, whether it writes them.
class FormatHelper {
public:
    struct FormatDescription {
        std::string name; // empty for an unknown format
        std::string codecId;
        std::vector<std::string> extensions; // without dots
        bool readOnly = false;
    };

    static const std::string FORMAT_JPEG;
    static const std::string FORMAT_PNG;
    static const std::string FORMAT_TIFF;
    static const std::string FORMAT_BMP;
    static const std::string FORMAT_WEBP;
    static const std::string FORMAT_GIF;
    static const std::string FORMAT_HEIF;
    static const std::string FORMAT_RAW;

    // The format of that name; `lowerCase` gives its extensions in lower case, else in upper case.
    static FormatDescription GetFormatDescription(std::string const& format, bool lowerCase);
    // The format an extension (with or without its dot, any case) belongs to; an empty name when
    // unknown. `upperCaseExtensions` chooses the case of the returned extension list.
    static FormatDescription GetFormatDescriptionForExtension(std::string const& extension, bool upperCaseExtensions);
};

} // namespace Kelvor::Ambrel
