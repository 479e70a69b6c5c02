/*
 * Holds an 8-bit colour and converts it to packed 32-bit values and to luma and chroma. Packing
 * and unpacking copy bytes through memory instead of shifting bits, so the byte order in memory is
 * the same on every machine while the numeric value depends on its endianness. Each From function
 * undoes the packing of the same name.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Kelvor::Proc {

// Four bytes red, green, blue, alpha.
struct Color {
    enum Opacity : std::uint8_t { Transparent = 0, Opaque = 255 };

    Color() = default;
    Color(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    static Color Black(Opacity opacity = Opaque) { return Color(0, 0, 0, opacity); }
    static Color White(Opacity opacity = Opaque) { return Color(255, 255, 255, opacity); }

    // 32-bit values whose bytes in memory stand in the named order.
    std::uint32_t rgba() const { return Pack(r, g, b, a); }
    // Color(1, 2, 3, 4) gives the bytes 4, 1, 2, 3, which a little-endian machine reads as
    // 0x03020104. FromARGB picks red from byte 1 and alpha from byte 0 to get back.
    std::uint32_t argb() const { return Pack(a, r, g, b); }
    std::uint32_t bgra() const { return Pack(b, g, r, a); }
    std::uint32_t abgr() const { return Pack(a, b, g, r); }
    static Color FromRGBA(std::uint32_t v)
    {
        auto p = Unpack(v);
        return Color(p[0], p[1], p[2], p[3]);
    }
    static Color FromARGB(std::uint32_t v)
    {
        auto p = Unpack(v);
        return Color(p[1], p[2], p[3], p[0]);
    }
    static Color FromBGRA(std::uint32_t v)
    {
        auto p = Unpack(v);
        return Color(p[2], p[1], p[0], p[3]);
    }
    static Color FromABGR(std::uint32_t v)
    {
        auto p = Unpack(v);
        return Color(p[3], p[2], p[1], p[0]);
    }

    // BT.601 studio-range luma and chroma.
    std::uint8_t y() const { return Clamp(16.0 + 0.257 * r + 0.504 * g + 0.098 * b); }
    // The three weights add up to zero, here and in v(), so greys give 128; white has a luma of
    // 235 and black of 16.
    std::uint8_t u() const { return Clamp(128.0 - 0.148 * r - 0.291 * g + 0.439 * b); }
    std::uint8_t v() const { return Clamp(128.0 + 0.439 * r - 0.368 * g - 0.071 * b); }

    bool operator==(Color const& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(Color const& o) const { return !(*this == o); }

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default colour is opaque black, not transparent.
    std::uint8_t a = 255;

private:
    struct Bytes {
        std::uint8_t v[4];
        std::uint8_t operator[](int i) const { return v[i]; }
    };
    static std::uint32_t Pack(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
    {
        std::uint8_t const bytes[4] = {b0, b1, b2, b3};
        std::uint32_t value;
        std::memcpy(&value, bytes, 4);
        return value;
    }
    static Bytes Unpack(std::uint32_t value)
    {
        Bytes bytes;
        std::memcpy(bytes.v, &value, 4);
        return bytes;
    }
    static std::uint8_t Clamp(double value)
    {
        // Rounded and limited before the cast, because converting a double outside 0 to 255 to a
        // byte is undefined.
        double const rounded = std::round(value);
        return static_cast<std::uint8_t>(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded);
    }
};

} // namespace Kelvor::Proc
