#pragma once

#include <cstdint>

// The blending kernels of the plug-in: free functions with C linkage, exported for other users. Every blend
// rounds its division by 255 down. Strides are signed byte distances between row starts; a width or height
// of 0 writes nothing. Each public entry runs the vector form (_SSE2); the portable form (_CPP) gives the same
// bytes except where BlendPlaneAlphaAccurate says otherwise. A global alpha above 255 is clamped to 255.

#define TINTARA_BLEND_API extern "C" __attribute__((visibility("default")))

// A planar image with alpha: Y, U, V and A planes, then their strides (non-negative).
struct YUVA {
    std::uint8_t* y;
    std::uint8_t* u;
    std::uint8_t* v;
    std::uint8_t* a;
    std::int32_t strideY;
    std::int32_t strideU;
    std::int32_t strideV;
    std::int32_t strideA;
};

// A planar image without alpha.
struct YUV {
    std::uint8_t* y;
    std::uint8_t* u;
    std::uint8_t* v;
    std::int32_t strideY;
    std::int32_t strideU;
    std::int32_t strideV;
};

// Marks code that runs the portable forms; it has no effect.
struct CheckIfAllowedCPP {
    CheckIfAllowedCPP() {}
    ~CheckIfAllowedCPP() {}
};
// Scope in which the portable forms are meant to be permitted; it has no effect.
struct AllowCPP {
    AllowCPP() {}
    ~AllowCPP() {}
};

#define TINTARA_BLEND_VARIANTS(name, ...)                                                                              \
    TINTARA_BLEND_API void name(__VA_ARGS__);                                                                          \
    TINTARA_BLEND_API void name##_SSE2(__VA_ARGS__);                                                                   \
    TINTARA_BLEND_API void name##_CPP(__VA_ARGS__)

// The parameters of the blends of one plane, and of those that read an alpha plane as well.
#define TINTARA_PLANE_PARAMS                                                                                           \
    std::uint8_t *dst, std::int32_t dstStride, std::uint8_t const *src, std::int32_t srcStride, std::uint32_t width,   \
        std::uint32_t height, std::uint32_t globalAlpha
#define TINTARA_ALPHA_PLANE_PARAMS                                                                                     \
    std::uint8_t *dst, std::int32_t dstStride, std::uint8_t const *src, std::int32_t srcStride,                        \
        std::uint8_t const *alpha, std::int32_t alphaStride, std::uint32_t width, std::uint32_t height,                \
        std::uint32_t globalAlpha

// d = (s * alpha + d * (255 - alpha)) / 255 for every byte.
TINTARA_BLEND_VARIANTS(BlendPlane, TINTARA_PLANE_PARAMS);
// a = A * global / 255 per pixel, then the blend above.
TINTARA_BLEND_VARIANTS(BlendPlaneAlpha, TINTARA_ALPHA_PLANE_PARAMS);
// The same for interleaved chroma: width counts byte pairs, one alpha byte per pair.
TINTARA_BLEND_VARIANTS(BlendPlaneAlphaNV, TINTARA_ALPHA_PLANE_PARAMS);
// dst = (first * (255 - W) + second * W) / 255 with 16-bit weights W in 0..255. The weight stride counts
// bytes, except in the _CPP form, which counts weights and computes first + W * (second - first) / 255
// rounded toward zero.
TINTARA_BLEND_VARIANTS(BlendPlaneAlphaAccurate, std::uint8_t* dst, std::int32_t dstStride, std::uint8_t const* first,
                       std::int32_t firstStride, std::uint8_t const* second, std::int32_t secondStride,
                       std::uint16_t const* weights, std::int32_t weightStride, std::uint32_t width,
                       std::uint32_t height);

#define TINTARA_PORTABLE_VARIANTS(name, ...)                                                                           \
    TINTARA_BLEND_API void name(__VA_ARGS__);                                                                          \
    TINTARA_BLEND_API void name##_CPP(__VA_ARGS__)

// Over compositing of a YUV image with alpha onto another, 4:4:4, 4:2:2 and 4:2:0; portable form only.
#define TINTARA_YUVA_LAYOUTS(suffix, Source)                                                                           \
    TINTARA_PORTABLE_VARIANTS(BlendPlaneAlpha444##suffix, YUVA const& dst, Source const& src, std::uint32_t width,     \
                              std::uint32_t height, std::uint32_t globalAlpha);                                        \
    TINTARA_PORTABLE_VARIANTS(BlendPlaneAlpha422##suffix, YUVA const& dst, Source const& src, std::uint32_t width,     \
                              std::uint32_t height, std::uint32_t globalAlpha);                                        \
    TINTARA_PORTABLE_VARIANTS(BlendPlaneAlpha420##suffix, YUVA const& dst, Source const& src, std::uint32_t width,     \
                              std::uint32_t height, std::uint32_t globalAlpha)
TINTARA_YUVA_LAYOUTS(, YUVA);
// Over compositing of an opaque YUV image with a constant alpha onto one with alpha.
TINTARA_YUVA_LAYOUTS(DstAlpha, YUV);

// out = (foreground * a + background * (255 - a)) / 255, a = A * global / 255; the inputs stay unchanged.
TINTARA_BLEND_API void exBlendPlaneAlpha_CPP(std::uint8_t* out, std::int32_t outStride, std::uint8_t const* background,
                                             std::int32_t backgroundStride, std::uint8_t const* foreground,
                                             std::int32_t foregroundStride, std::uint8_t const* alpha,
                                             std::int32_t alphaStride, std::uint32_t width, std::uint32_t height,
                                             std::uint32_t globalAlpha);
TINTARA_BLEND_API void exBlendPlaneAlphaNV_CPP(std::uint8_t* out, std::int32_t outStride,
                                               std::uint8_t const* background, std::int32_t backgroundStride,
                                               std::uint8_t const* foreground, std::int32_t foregroundStride,
                                               std::uint8_t const* alpha, std::int32_t alphaStride, std::uint32_t width,
                                               std::uint32_t height, std::uint32_t globalAlpha);

// Straight-alpha over compositing of packed pixels, alpha in byte 3 (RGBA32) or byte 0 (ARGB32).
TINTARA_BLEND_VARIANTS(BlendRGBA32, TINTARA_PLANE_PARAMS);
TINTARA_BLEND_VARIANTS(BlendARGB32, TINTARA_PLANE_PARAMS);
// Colour bytes blended through an alpha plane (or, with alpha stride 0, the global alpha); spare byte kept.
TINTARA_BLEND_VARIANTS(BlendRGB032, TINTARA_ALPHA_PLANE_PARAMS);
TINTARA_BLEND_VARIANTS(Blend0RGB32, TINTARA_ALPHA_PLANE_PARAMS);
// Colour bytes blended by the source pixel's own alpha scaled by the global alpha; the spare byte is kept.
TINTARA_BLEND_VARIANTS(BlendRGB0_A_32, TINTARA_PLANE_PARAMS);
TINTARA_BLEND_VARIANTS(Blend0RGB_A_32, TINTARA_PLANE_PARAMS);

#define TINTARA_ALPHA_MOVE(name, target, source)                                                                       \
    TINTARA_BLEND_API void name(target, std::int32_t outStride, source, std::int32_t inStride, std::uint32_t width,    \
                                std::uint32_t height)

TINTARA_ALPHA_MOVE(RepackAlpha_RGB, std::uint8_t* rgb, std::uint8_t const* alpha);
TINTARA_ALPHA_MOVE(RepackAlpha_RGB_CPP, std::uint8_t* rgb, std::uint8_t const* alpha);
TINTARA_ALPHA_MOVE(ExtractAlpha_ARGB, std::uint8_t* alpha, std::uint8_t const* image);
TINTARA_ALPHA_MOVE(ExtractAlpha_ARGB_CPP, std::uint8_t* alpha, std::uint8_t const* image);
TINTARA_ALPHA_MOVE(ExtractAlpha_RGBA, std::uint8_t* alpha, std::uint8_t const* image);
TINTARA_ALPHA_MOVE(ExtractAlpha_RGBA_CPP, std::uint8_t* alpha, std::uint8_t const* image);
TINTARA_ALPHA_MOVE(InsertAlpha_ARGB, std::uint8_t* image, std::uint8_t const* alpha);
TINTARA_ALPHA_MOVE(InsertAlpha_CPP, std::uint8_t* image, std::uint8_t const* alpha);
TINTARA_ALPHA_MOVE(InsertAlpha_RGBA, std::uint8_t* image, std::uint8_t const* alpha);
TINTARA_ALPHA_MOVE(InsertAlpha_RGBA_CPP, std::uint8_t* image, std::uint8_t const* alpha);

#undef TINTARA_ALPHA_MOVE
#undef TINTARA_YUVA_LAYOUTS
#undef TINTARA_PORTABLE_VARIANTS
#undef TINTARA_BLEND_VARIANTS
