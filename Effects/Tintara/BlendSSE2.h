#pragma once

namespace Kelvor::Proc {

// Blends `width` samples of each of `height` rows of src into dst under a per-sample alpha plane:
// a = alpha * opacity / 255, dst = (src * a + dst * (255 - a)) / 255, both rounded down. Strides in bytes.
void BlendPlaneAlpha(unsigned char* dst, int dstStride, unsigned char const* src, int srcStride,
                     unsigned char const* alpha, int alphaStride, unsigned width, unsigned height, unsigned opacity);

// Blends `width` four-byte pixels of each of `height` rows of src into dst with byte 3 of each source pixel as
// its alpha: a = src[3] * opacity / 255, bytes 0 to 2 become (src * a + dst * (255 - a)) / 255, rounded down;
// the destination's fourth byte is kept. Strides in bytes.
void BlendRGB0_A_32(unsigned char* dst, int dstStride, unsigned char const* src, int srcStride, unsigned width,
                    unsigned height, unsigned opacity);

} // namespace Kelvor::Proc
