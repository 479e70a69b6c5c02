#include "AmbrelInt/FormatHelper.h"

#include <algorithm>
#include <cctype>

namespace Kelvor::Ambrel {

const std::string FormatHelper::FORMAT_JPEG = "JPEG";
const std::string FormatHelper::FORMAT_PNG = "PNG";
const std::string FormatHelper::FORMAT_TIFF = "TIFF";
const std::string FormatHelper::FORMAT_BMP = "BMP";
const std::string FormatHelper::FORMAT_WEBP = "WEBP";
const std::string FormatHelper::FORMAT_GIF = "GIF";
const std::string FormatHelper::FORMAT_HEIF = "HEIF";
const std::string FormatHelper::FORMAT_RAW = "RAW";

namespace {

std::vector<FormatHelper::FormatDescription> const& Formats()
{
    static std::vector<FormatHelper::FormatDescription> const formats = {
        {FormatHelper::FORMAT_JPEG, "MJPEG", {"jpg", "jpeg", "jpe", "jfif"}, false},
        {FormatHelper::FORMAT_PNG, "PNG", {"png"}, false},
        {FormatHelper::FORMAT_TIFF, "TIFF", {"tif", "tiff"}, false},
        {FormatHelper::FORMAT_BMP, "BMP", {"bmp"}, false},
        {FormatHelper::FORMAT_WEBP, "WEBP", {"webp"}, false},
        {FormatHelper::FORMAT_GIF, "GIF", {"gif"}, true},
        {FormatHelper::FORMAT_HEIF, "HEVC", {"heic", "heif", "hif"}, true},
        {FormatHelper::FORMAT_RAW,
         "RAW",
         {"3fr", "ari", "arw", "bay", "cap", "cr2", "cr3", "crw", "dcr", "dcs", "dng", "drf", "eip",
          "erf", "fff", "iiq", "k25", "kdc", "mdc", "mef", "mos", "mrw", "nef", "nrw", "obm", "orf",
          "pef", "ptx", "pxn", "r3d", "raf", "raw", "rw2", "rwl", "rwz", "sr2", "srf", "srw", "x3f"},
         true},
    };
    return formats;
}

std::string Cased(std::string text, bool lower)
{
    for (auto& c : text)
        c = static_cast<char>(lower ? std::tolower(static_cast<unsigned char>(c))
                                    : std::toupper(static_cast<unsigned char>(c)));
    return text;
}

FormatHelper::FormatDescription WithCase(FormatHelper::FormatDescription d, bool lower)
{
    for (auto& e : d.extensions)
        e = Cased(e, lower);
    return d;
}

} // namespace

FormatHelper::FormatDescription FormatHelper::GetFormatDescription(std::string const& format, bool lowerCase)
{
    for (auto const& d : Formats())
        if (d.name == format)
            return WithCase(d, lowerCase);
    return {};
}

FormatHelper::FormatDescription FormatHelper::GetFormatDescriptionForExtension(std::string const& extension,
                                                                               bool upperCaseExtensions)
{
    std::string key = extension;
    key.erase(std::remove(key.begin(), key.end(), '.'), key.end());
    key = Cased(key, true);
    if (key.empty())
        return {};
    for (auto const& d : Formats())
        if (std::find(d.extensions.begin(), d.extensions.end(), key) != d.extensions.end())
            return WithCase(d, !upperCaseExtensions);
    return {};
}

} // namespace Kelvor::Ambrel
