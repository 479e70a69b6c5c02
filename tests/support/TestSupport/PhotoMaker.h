#pragma once

// Photos made on the fly: images written by Qt, EXIF written through the photo core (exiv2).
// Header-only: a test executable that includes it links Crestal.

#include "Crestal/MetadataSettings.h"
#include "TestSupport/FileBytes.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Kelvor::TestSupport {

// Four solid quadrants: top-left red, top-right green, bottom-left blue, bottom-right yellow.
inline QImage QuadrantImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(255, 0, 0));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(0, 255, 0));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(0, 0, 255));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(255, 255, 0));
    return image;
}

inline void WriteImage(QImage const& image, QString const& path, char const* format = "JPG", int quality = 95)
{
    ASSERT_TRUE(image.save(path, format, quality)) << path.toStdString();
}

// Sets EXIF entries given as (group, tag, text), such as ("Image", "Orientation", "6").
inline void WriteExif(QString const& path, std::vector<std::tuple<std::string, std::string, std::string>> const& entries)
{
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(ioPath(path.toStdString()), SP<Conf::IFormatCodecVideo const>());
    for (auto const& [group, tag, text] : entries)
        settings.GetMetadata()->Set("Exif", group, tag, text);
    settings.SaveMetadata(ioPath(path.toStdString()));
}

// Rewrites the frame header of a JPEG so that it claims another size; the pixel data stays as it was.
inline void PatchJpegSize(QString const& path, quint16 width, quint16 height)
{
    auto bytes = ReadAll(path);
    for (int i = 2; i + 9 < bytes.size();) {
        auto const marker = static_cast<unsigned char>(bytes[i + 1]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            bytes[i + 5] = static_cast<char>(height >> 8);
            bytes[i + 6] = static_cast<char>(height & 0xFF);
            bytes[i + 7] = static_cast<char>(width >> 8);
            bytes[i + 8] = static_cast<char>(width & 0xFF);
            WriteAll(path, bytes);
            return;
        }
        i += 2 + ((static_cast<unsigned char>(bytes[i + 2]) << 8) | static_cast<unsigned char>(bytes[i + 3]));
    }
    FAIL() << "no frame header in " << path.toStdString();
}

} // namespace Kelvor::TestSupport
