#pragma once

// A small catalogue of real photographs for screenshots and the look test: the sample photos that
// the python3-skimage and opencv-doc packages install, written as JPEGs under long names with the
// date they were taken and where (EXIF through the photo core). Header-only: a program that
// includes it links Crestal.

#include "Crestal/MetadataSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>

namespace Kelvor::TestSupport {

struct RealPhoto {
    char const* source;
    char const* name;
    char const* taken;
    double latitude;
    double longitude;
};

inline QString const& SkimageData()
{
    static QString const folder = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
    return folder;
}

inline QString const& OpencvSamples()
{
    static QString const folder = QStringLiteral("/usr/share/doc/opencv-doc/examples/data/");
    return folder;
}

// Where each photo comes from, the name it gets and when and where it was taken (0, 0: nowhere).
inline std::vector<RealPhoto> const& RealPhotoCatalogue()
{
    static std::vector<RealPhoto> const photos{
        {"skimage:astronaut.png", "Portrait of the crew before the launch, Houston training centre",
         "2023:07:14 09:12:00", 29.5502, -95.0970},
        {"skimage:rocket.jpg", "Rocket on the launch pad at dawn, seen from the press site", "2023:07:14 06:40:00",
         28.5729, -80.6490},
        {"skimage:coffee.png", "Morning coffee on the terrace of the little hotel by the harbour",
         "2024:05:01 08:05:00", 38.7223, -9.1393},
        {"skimage:chelsea.png", "Chelsea the cat asleep on the windowsill in the afternoon sun", "2024:05:01 15:30:00",
         38.7223, -9.1393},
        {"opencv:fruits.jpg", "Fruit stall at the Saturday market in the old town square", "2024:05:04 11:20:00",
         41.9028, 12.4964},
        {"opencv:orange.jpg", "An orange from the grove behind the farmhouse", "2024:05:04 16:45:00", 41.9028, 12.4964},
        {"opencv:baboon.jpg", "Mandrill at the zoo, looking straight into the camera", "2024:06:15 10:10:00", 52.5200,
         13.4050},
        {"opencv:butterfly.jpg", "Butterfly on the lavender in the botanical garden greenhouse", "2024:06:15 13:55:00",
         52.5200, 13.4050},
        {"opencv:building.jpg", "Facade of the university library after the rain", "2024:06:16 18:30:00", 48.8566,
         2.3522},
        {"opencv:home.jpg", "The living room on the first evening in the new flat", "2024:08:20 20:15:00", 0, 0},
        {"opencv:starry_night.jpg", "Copy of the starry night painting seen at the museum", "2024:08:21 14:00:00",
         48.8566, 2.3522},
        {"opencv:messi5.jpg", "Evening football match in the stadium, seen from the upper stand", "2024:08:22 12:00:00",
         0, 0},
    };
    return photos;
}

inline QString RealPhotoSource(RealPhoto const& photo)
{
    QString const source = QString::fromLatin1(photo.source);
    if (source.startsWith("skimage:"))
        return SkimageData() + source.mid(8);
    return OpencvSamples() + source.mid(7);
}

// A rational degrees-minutes-seconds text of an angle, as EXIF keeps it.
inline std::string ExifAngle(double degrees)
{
    double const whole = std::fabs(degrees);
    int const d = static_cast<int>(whole);
    int const m = static_cast<int>((whole - d) * 60);
    int const s100 = static_cast<int>(std::lround(((whole - d) * 60 - m) * 60 * 100));
    return std::to_string(d) + "/1 " + std::to_string(m) + "/1 " + std::to_string(s100) + "/100";
}

// Writes the catalogue's photos that this machine has into the folder; their paths.
inline QStringList WriteRealPhotos(QDir const& folder)
{
    folder.mkpath(".");
    QStringList paths;
    for (RealPhoto const& photo : RealPhotoCatalogue()) {
        QImage const image(RealPhotoSource(photo));
        if (image.isNull())
            continue;
        QString const path = folder.filePath(QString::fromUtf8(photo.name) + ".jpg");
        if (!image.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 90))
            continue;
        Crestal::MetadataSettings settings;
        settings.CreateMetadata(ioPath(path.toStdString()), SP<Conf::IFormatCodecVideo const>());
        auto metadata = settings.GetMetadata();
        metadata->Set("Exif", "Photo", "DateTimeOriginal", photo.taken);
        if (photo.latitude != 0 || photo.longitude != 0) {
            metadata->Set("Exif", "GPSInfo", "GPSLatitudeRef", photo.latitude < 0 ? "S" : "N");
            metadata->Set("Exif", "GPSInfo", "GPSLatitude", ExifAngle(photo.latitude));
            metadata->Set("Exif", "GPSInfo", "GPSLongitudeRef", photo.longitude < 0 ? "W" : "E");
            metadata->Set("Exif", "GPSInfo", "GPSLongitude", ExifAngle(photo.longitude));
        }
        settings.SaveMetadata(ioPath(path.toStdString()));
        paths << path;
    }
    return paths;
}

} // namespace Kelvor::TestSupport
