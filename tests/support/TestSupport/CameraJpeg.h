#pragma once

// A JPEG written as a camera writes it: the maker's own quantisation tables (not libjpeg's standard
// table scaled) at a quality setting, 4:2:2 chroma, no JFIF header. Header-only; links libjpeg.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <jpeglib.h>

namespace Kelvor::TestSupport {

// A maker's table at quality 50, in natural order: `dc` at the DC, rising by `slope` a step outward.
inline void MakerTable(double dc, double slope, int quality, unsigned int table[64])
{
    double const scale = (quality < 50 ? 5000.0 / quality : 200.0 - 2 * quality) / 100;
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u)
            table[v * 8 + u] = static_cast<unsigned int>(
                std::clamp(std::lround(dc * (1 + slope * (u + v) + 0.04 * u * v) * scale), 1L, 255L));
}

// `dc` 12 is a recent camera's table (DC step 6 at quality 75), 25 an older one's (DC step 12 to 13).
inline void WriteCameraJpeg(QImage const& photo, QString const& path, int quality, double dc = 12)
{
    QImage const image = photo.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    ASSERT_NE(file, nullptr) << path.toStdString();
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    info.write_JFIF_header = FALSE;
    unsigned int luma[64], chroma[64];
    MakerTable(dc, 0.38, quality, luma);
    MakerTable(dc * 1.1, 0.55, quality, chroma);
    jpeg_add_quant_table(&info, 0, luma, 100, FALSE);
    jpeg_add_quant_table(&info, 1, chroma, 100, FALSE);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

} // namespace Kelvor::TestSupport
