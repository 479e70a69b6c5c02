/*
 * Reads a photo's metadata and picks out its date, frame information, GPS position and camera. The
 * functions that take a path load the metadata from the file on each call; those that take a
 * metadata object accept null and reuse what is loaded, so a caller needing several values should
 * load once with GetMetadata.
 */
#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Crestal/MetadataSettings.h"
#include "Fetchwell/Fetchwell.h"
#include "SorventUtil/FileDateTime.h"
#include "Velmora/Property.h"

#include <QString>
#include <QStringList>

#include <boost/rational.hpp>

#include <glog/logging.h>

namespace Kelvor::Util {
namespace {

using M = Proc::IImageMetadata;

Ambrel::Geo::GPSData NoPosition()
{
    // Latitudes end at 90 degrees, so 100 cannot be mistaken for a real place, as 0, 0 could.
    return Ambrel::Geo::GPSData(100.0, 0.0);
}

double PartValue(QString const& part)
{
    // Starts at 0/1, so a part that the parser leaves untouched counts as zero.
    boost::rational<long long> value(0, 1);
    Core::RatioFromString(part.toStdString(), value);
    return value.denominator() > 0 ? static_cast<double>(value.numerator()) / static_cast<double>(value.denominator())
                                   : 0.0;
}

double GpsFromString(std::string const& value, std::string const& reference)
{
    double const sign = reference == "S" || reference == "W" ? -1.0 : 1.0;
    // The parts are degrees, minutes and seconds: "52/1 30/1 36/1" with "S" gives -(52 + 0.5 +
    // 0.01) = -52.51. Empty parts are kept so that later ones hold their places; missing ones add
    // nothing.
    auto const parts = QString::fromUtf8(value.c_str()).split(' ', Qt::KeepEmptyParts);
    double result = 0;
    double const scale[3] = {1.0, 60.0, 3600.0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        result += PartValue(parts[i]) / scale[i];
    return sign * result;
}

std::string Text(SP<M> const& metadata, std::string const& group, std::string const& tag)
{
    return M::TextOf(metadata->Get(M::EXIF, group, tag));
}

} // namespace

SP<Proc::IImageMetadata> GetMetadata(ioPath const& path)
{
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(path, SP<Conf::IFormatCodecVideo const>());
    return settings.GetMetadata();
}

QDateTime GetFileDateTime(ioPath const& path)
{
    return Sorvent::GetFileDateTime(GetMetadata(path));
}

Conf::FrameInfo GetFrameInfo(ioPath const& path)
{
    return Ambrel::Fetchwell::GetFrameInfo(path, GetMetadata(path));
}

Ambrel::Geo::GPSData GetGPSData(SP<Proc::IImageMetadata> const& metadata)
{
    if (!metadata)
        return NoPosition();
    try {
        auto const latitude = metadata->Get(M::EXIF, M::BLOCK_GPS, M::TAG_LATITUDE);
        auto const longitude = metadata->Get(M::EXIF, M::BLOCK_GPS, M::TAG_LONGITUDE);
        auto const latitudeRef = Text(metadata, M::BLOCK_GPS, "GPSLatitudeRef");
        auto const longitudeRef = Text(metadata, M::BLOCK_GPS, "GPSLongitudeRef");
        // One coordinate alone is no position, so both must be present. A missing reference does
        // not matter here: its text is neither "S" nor "W", and the value stays positive.
        if (M::IsAbsent(latitude) || M::IsAbsent(longitude))
            return NoPosition();
        double const lat = GpsFromString(M::TextOf(latitude), latitudeRef);
        double const lon = GpsFromString(M::TextOf(longitude), longitudeRef);
        return Ambrel::Geo::GPSData(lat, lon);
    } catch (std::exception const& e) {
        // A failure while reading the tags is logged and reported as no position, so one damaged
        // photo does not stop the caller.
        LOG(ERROR) << e.what();
        return NoPosition();
    }
}

QString GetCameraModel(SP<Proc::IImageMetadata> const& metadata)
{
    if (!metadata)
        return QString();
    auto const entry = metadata->Get(M::EXIF, M::BLOCK_IMAGE, "Model");
    if (M::IsAbsent(entry))
        return QString();
    return QString::fromUtf8(M::TextOf(entry).c_str());
}

bool HasCameraMetadata(SP<Proc::IImageMetadata> const& metadata)
{
    if (!metadata)
        return false;
    // Either tag is enough, but a tag that is present with empty text does not count.
    for (char const* key : {"Make", "Model"})
        if (!M::TextOf(metadata->Get(M::EXIF, M::BLOCK_IMAGE, key)).empty())
            return true;
    return false;
}

} // namespace Kelvor::Util
