#include "Tintara/BlendSSE2.h"

namespace Kelvor::Proc {

void BlendPlaneAlpha(unsigned char* dst, int dstStride, unsigned char const* src, int srcStride,
                     unsigned char const* alpha, int alphaStride, unsigned width, unsigned height, unsigned opacity)
{
    for (unsigned y = 0; y < height; ++y) {
        unsigned char* d = dst + static_cast<long>(y) * dstStride;
        unsigned char const* s = src + static_cast<long>(y) * srcStride;
        unsigned char const* m = alpha + static_cast<long>(y) * alphaStride;
        for (unsigned x = 0; x < width; ++x) {
            unsigned const a = m[x] * opacity / 255;
            d[x] = static_cast<unsigned char>((s[x] * a + d[x] * (255 - a)) / 255);
        }
    }
}

void BlendRGB0_A_32(unsigned char* dst, int dstStride, unsigned char const* src, int srcStride, unsigned width,
                    unsigned height, unsigned opacity)
{
    for (unsigned y = 0; y < height; ++y) {
        unsigned char* d = dst + static_cast<long>(y) * dstStride;
        unsigned char const* s = src + static_cast<long>(y) * srcStride;
        for (unsigned x = 0; x < width; ++x, d += 4, s += 4) {
            unsigned const a = s[3] * opacity / 255;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<unsigned char>((s[c] * a + d[c] * (255 - a)) / 255);
        }
    }
}

} // namespace Kelvor::Proc
