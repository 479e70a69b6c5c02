#pragma once

// HEIC photos made on the fly through libheif's encoder, with EXIF written through the photo core.
// Header-only: a test executable that includes it links Crestal (libheif comes with the test helpers).

#include "TestSupport/PhotoMaker.h"

#include <QFile>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace Kelvor::TestSupport {

using ExifEntries = std::vector<std::tuple<std::string, std::string, std::string>>;

// The TIFF-form EXIF block of a JPEG: its APP1 "Exif" segment without the six-byte name.
inline QByteArray JpegExifBlock(QByteArray const& jpeg)
{
    auto byte = [&](int i) { return static_cast<unsigned char>(jpeg[i]); };
    for (int i = 2; i + 4 <= jpeg.size() && byte(i) == 0xFF && byte(i + 1) != 0xDA;) {
        int const length = (byte(i + 2) << 8) | byte(i + 3);
        if (byte(i + 1) == 0xE1 && jpeg.mid(i + 4, 6) == QByteArray("Exif\0\0", 6))
            return jpeg.mid(i + 10, length - 8);
        i += 2 + length;
    }
    return {};
}

// The EXIF block holding `entries`, made by writing them into a scratch JPEG beside `path`.
inline QByteArray ExifBlock(ExifEntries const& entries, QString const& path)
{
    QString const scratch = path + ".exif.jpg";
    WriteImage(QuadrantImage(8, 8), scratch);
    WriteExif(scratch, entries);
    auto block = JpegExifBlock(ReadAll(scratch));
    QFile::remove(scratch);
    EXPECT_FALSE(block.isEmpty()) << "no EXIF block made for " << path.toStdString();
    return block;
}

// Writes `image` as a HEIC whose container turns it by `orientation` (the EXIF values 1 to 8, as
// phones write it) and that carries the EXIF entries given. HEVC wants sides of at least 64 pixels.
// A `thumbnailSide` above zero adds a thumbnail of the image within a square of that side, as cameras do.
inline void WriteHeic(QImage const& image, QString const& path, int orientation, ExifEntries const& entries = {},
                      int thumbnailSide = 0)
{
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), &heif_context_free);
    heif_encoder* rawEncoder = nullptr;
    ASSERT_EQ(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code,
              heif_error_Ok);
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder, &heif_encoder_release);
    heif_encoder_set_lossy_quality(rawEncoder, 90);

    QImage const rgb = image.convertToFormat(QImage::Format_RGB888);
    heif_image* rawImage = nullptr;
    ASSERT_EQ(
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage).code,
        heif_error_Ok);
    std::unique_ptr<heif_image, decltype(&heif_image_release)> pixels(rawImage, &heif_image_release);
    ASSERT_EQ(heif_image_add_plane(rawImage, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code,
              heif_error_Ok);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(rawImage, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 3);

    std::unique_ptr<heif_encoding_options, decltype(&heif_encoding_options_free)> options(heif_encoding_options_alloc(),
                                                                                          &heif_encoding_options_free);
    options->image_orientation = static_cast<heif_orientation>(orientation);
    // Without the grid wrapper libheif writes an item table that exiv2 0.27 can follow, like a phone's.
    options->macOS_compatibility_workaround = 0;
    heif_image_handle* rawHandle = nullptr;
    ASSERT_EQ(heif_context_encode_image(context.get(), rawImage, rawEncoder, options.get(), &rawHandle).code,
              heif_error_Ok);
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(rawHandle,
                                                                                    &heif_image_handle_release);
    if (thumbnailSide > 0) {
        heif_image_handle* thumbnail = nullptr;
        ASSERT_EQ(heif_context_encode_thumbnail(context.get(), rawImage, rawHandle, rawEncoder, options.get(),
                                                thumbnailSide, &thumbnail)
                      .code,
                  heif_error_Ok);
        heif_image_handle_release(thumbnail);
    }
    if (!entries.empty()) {
        auto const exif = ExifBlock(entries, path);
        ASSERT_EQ(heif_context_add_exif_metadata(context.get(), rawHandle, exif.constData(), exif.size()).code,
                  heif_error_Ok);
    }
    ASSERT_EQ(heif_context_write_to_file(context.get(), path.toUtf8().constData()).code, heif_error_Ok)
        << path.toStdString();
}

// Rewrites the spatial extent of a HEIC written without a turn so that it claims another size.
inline void PatchHeicSize(QString const& path, quint32 width, quint32 height)
{
    auto bytes = ReadAll(path);
    int const extent = bytes.indexOf("ispe");
    ASSERT_GT(extent, 0) << path.toStdString();
    Forge::PutBe32(bytes, extent + 8, width);
    Forge::PutBe32(bytes, extent + 12, height);
    WriteAll(path, bytes);
}

} // namespace Kelvor::TestSupport
