/*
 * Defines the text keys and values for addressing image metadata by block, group and tag. The
 * strings are built during static initialization, so static objects in other source files must not
 * read them while being constructed themselves.
 */
#include "Trivane/IImageMetadata.h"

namespace Kelvor::Proc {

// TextOf looks for a child of this name, so entries must store their text under it.
const std::string IImageMetadata::TEXT_VALUE = "text";
const std::string IImageMetadata::EXIF = "Exif";
const std::string IImageMetadata::IPTC = "Iptc";
const std::string IImageMetadata::XMP = "Xmp";
const std::string IImageMetadata::BLOCK_IMAGE = "Image";
const std::string IImageMetadata::BLOCK_PHOTO = "Photo";
const std::string IImageMetadata::BLOCK_GPS = "GPSInfo";
const std::string IImageMetadata::TAG_ORIENTATION = "Orientation";
const std::string IImageMetadata::VAL_ORIENTATION_NORMAL = "1";
const std::string IImageMetadata::TAG_LATITUDE = "GPSLatitude";
const std::string IImageMetadata::TAG_LONGITUDE = "GPSLongitude";
const std::string IImageMetadata::TAG_XRESOLUTION = "XResolution";
const std::string IImageMetadata::TAG_YRESOLUTION = "YResolution";
const std::string IImageMetadata::TAG_RESOLUTION_UOM = "ResolutionUnit";
// The Exif code for inches, kept as text like the other values.
const std::string IImageMetadata::VAL_RESOLUTION_UOM_PPI = "2";
const std::string IImageMetadata::TAG_DATE_TIME_ORIGINAL = "DateTimeOriginal";
const std::string IImageMetadata::TAG_DATE_TIME_DIGITIZED = "DateTimeDigitized";
const std::string IImageMetadata::TAG_DATE_TIME = "DateTime";

} // namespace Kelvor::Proc
