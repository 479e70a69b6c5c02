#pragma once

#include "Fenwarp/FrameInfo.h"
#include "Nervil/GPSData.h"
#include "Trivane/IImageMetadata.h"
#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QString>

namespace Kelvor::Util {

// The metadata of a photo file (empty when the photo core made none); photo-core failures pass on.
SP<Proc::IImageMetadata> GetMetadata(ioPath const& path);
// The date the photo was taken, as the photo kit reads it from the metadata.
QDateTime GetFileDateTime(ioPath const& path);
// The size of the upright photo.
Conf::FrameInfo GetFrameInfo(ioPath const& path);
// The GPS position, or latitude 100, longitude 0 when there is none.
Ambrel::Geo::GPSData GetGPSData(SP<Proc::IImageMetadata> const& metadata);
// The EXIF camera model, unchanged; a null text when there is none.
QString GetCameraModel(SP<Proc::IImageMetadata> const& metadata);
// True when the EXIF names the camera's make or model, which a copy made by an editor or a messenger
// usually loses.
bool HasCameraMetadata(SP<Proc::IImageMetadata> const& metadata);

} // namespace Kelvor::Util
