#pragma once

#include "Velmora/Property.h"
#include "Velmora/RefCount.h"

#include <string>

namespace Kelvor::Proc {

// The metadata of one image file. Entries are addressed by block, group and tag; reading one gives a
// property named after the tag whose child TEXT_VALUE holds the text, or an empty property when absent.
class IImageMetadata : public virtual IRefCountable {
public:
    static const std::string TEXT_VALUE;

    static const std::string EXIF;
    static const std::string IPTC;
    static const std::string XMP;

    static const std::string BLOCK_IMAGE;
    static const std::string BLOCK_PHOTO;
    static const std::string BLOCK_GPS;

    static const std::string TAG_ORIENTATION;
    static const std::string VAL_ORIENTATION_NORMAL;
    static const std::string TAG_LATITUDE;
    static const std::string TAG_LONGITUDE;
    static const std::string TAG_XRESOLUTION;
    static const std::string TAG_YRESOLUTION;
    static const std::string TAG_RESOLUTION_UOM;
    static const std::string VAL_RESOLUTION_UOM_PPI;
    static const std::string TAG_DATE_TIME_ORIGINAL;
    static const std::string TAG_DATE_TIME_DIGITIZED;
    static const std::string TAG_DATE_TIME;

    virtual Core::Property Get(std::string const& block, std::string const& group, std::string const& tag) const = 0;
    virtual void Set(std::string const& block, std::string const& group, std::string const& tag,
                     std::string const& text) = 0;

    // True when a property read with Get stands for no entry.
    static bool IsAbsent(Core::Property const& entry)
    {
        return entry.GetString().empty() && entry.GetName().empty() && entry.Count() == 0;
    }
    // The text of a present entry, or an empty text.
    static std::string TextOf(Core::Property const& entry)
    {
        auto const* text = entry.FindChild(TEXT_VALUE);
        return text ? text->GetString() : std::string();
    }
};

} // namespace Kelvor::Proc
