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
inline void WriteExif(QString const& path,
                      std::vector<std::tuple<std::string, std::string, std::string>> const& entries)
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

namespace Forge {

inline void PutBe32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

inline void PutLe(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline quint32 GetLe(QByteArray const& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline quint32 Crc32(QByteArray const& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace Forge

// Rewrites the header chunk of a PNG, with a valid checksum, so that it claims another size.
inline void PatchPngSize(QString const& path, quint32 width, quint32 height)
{
    auto bytes = ReadAll(path);
    Forge::PutBe32(bytes, 16, width);
    Forge::PutBe32(bytes, 20, height);
    Forge::PutBe32(bytes, 29, Forge::Crc32(bytes.mid(12, 17)));
    WriteAll(path, bytes);
}

inline void PatchBmpSize(QString const& path, quint32 width, quint32 height)
{
    auto bytes = ReadAll(path);
    Forge::PutLe(bytes, 18, width, 4);
    Forge::PutLe(bytes, 22, height, 4);
    WriteAll(path, bytes);
}

// A lossy WebP: the frame header after the start code holds 14-bit sides.
inline void PatchWebpSize(QString const& path, quint16 width, quint16 height)
{
    auto bytes = ReadAll(path);
    ASSERT_EQ(bytes.mid(12, 4), QByteArray("VP8 ")) << "not a lossy WebP: " << path.toStdString();
    Forge::PutLe(bytes, 26, width & 0x3FFF, 2);
    Forge::PutLe(bytes, 28, height & 0x3FFF, 2);
    WriteAll(path, bytes);
}

// A little-endian TIFF: the width and length entries of its first directory.
inline void PatchTiffSize(QString const& path, quint32 width, quint32 height)
{
    auto bytes = ReadAll(path);
    ASSERT_EQ(bytes.left(2), QByteArray("II"));
    int const directory = static_cast<int>(Forge::GetLe(bytes, 4, 4));
    int const count = static_cast<int>(Forge::GetLe(bytes, directory, 2));
    for (int i = 0; i < count; ++i) {
        int const entry = directory + 2 + 12 * i;
        auto const tag = Forge::GetLe(bytes, entry, 2);
        int const size = Forge::GetLe(bytes, entry + 2, 2) == 3 ? 2 : 4;
        if (tag == 256 || tag == 257)
            Forge::PutLe(bytes, entry + 8, tag == 256 ? width : height, size);
    }
    WriteAll(path, bytes);
}

} // namespace Kelvor::TestSupport
