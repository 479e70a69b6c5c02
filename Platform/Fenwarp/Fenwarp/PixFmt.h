#pragma once

#include <cstdint>

namespace Kelvor {

// Pixel formats, numbered as FFmpeg numbers its AVPixelFormat values.
enum PixFmt : std::int32_t {
    PIX_FMT_NONE = -1,
    PIX_FMT_YUV420P = 0, // Y, U, V planes; chroma halved both ways
    PIX_FMT_RGB24 = 2, // R G B
    PIX_FMT_BGR24 = 3, // B G R
    PIX_FMT_YUV422P = 4, // chroma halved across
    PIX_FMT_YUV444P = 5, // chroma full size
    PIX_FMT_GRAY8 = 8,
    PIX_FMT_PAL8 = 11, // 8-bit indices, palette of 256 entries of blue, green, red, alpha in plane 1
    PIX_FMT_ARGB = 25,
    PIX_FMT_RGBA = 26,
    PIX_FMT_ABGR = 27,
    PIX_FMT_BGRA = 28,
    PIX_FMT_YUVA420P = 33,
    PIX_FMT_YUVA422P = 80,
    PIX_FMT_YUVA444P = 81,
    PIX_FMT_0RGB = 120,
    PIX_FMT_RGB0 = 121,
    PIX_FMT_0BGR = 122,
    PIX_FMT_BGR0 = 123,
};

} // namespace Kelvor
