/*
 * Builds a whole little-endian TIFF file in memory: header, one directory of tagged entries, the
 * values too long for an entry, then the pixels. DngBytes fills the entry list through Number and
 * Text, lays out the long values to learn every offset, and only then writes the directory.
 * Claimed sizes change the header alone, so the pixel data always matches the image passed in.
 */
#pragma once

// Camera RAW photos made on the fly: the smallest DNG that LibRaw develops, an uncompressed 16-bit
// RGGB mosaic of a Qt image. Header-only.

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

namespace Kelvor::TestSupport {

namespace Dng {

enum Type : std::uint16_t { Byte = 1, Ascii = 2, Short = 3, Long = 4, SRational = 10 };

struct Entry {
    std::uint16_t tag;
    Type type;
    std::uint32_t count;
    QByteArray value; // little-endian, as it lies in the file
};

inline QByteArray Le(std::uint64_t value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

inline Entry Number(std::uint16_t tag, Type type, std::vector<std::uint32_t> const& values)
{
    // Handles Short, Long and one-byte types only; the SRational entry is therefore built by hand.
    int const size = type == Short ? 2 : type == Long ? 4 : 1;
    QByteArray bytes;
    for (auto v : values)
        bytes += Le(v, size);
    return {tag, type, static_cast<std::uint32_t>(values.size()), bytes};
}

inline Entry Text(std::uint16_t tag, QByteArray text)
{
    // The closing zero belongs to the count: "K1" is stored with count 3.
    text.append('\0');
    return {tag, Ascii, static_cast<std::uint32_t>(text.size()), text};
}

// The mosaic value of the photo site at (x, y): R G over G B.
inline std::uint16_t Site(QImage const& image, int x, int y)
{
    QColor const c = image.pixelColor(x, y);
    // Even rows give 0 and 1, odd rows 2 and 3, so both greens fall to the last branch below.
    int const channel = (y % 2) * 2 + (x % 2);
    int const value = channel == 0 ? c.red() : channel == 3 ? c.blue() : c.green();
    // Multiplying by 257 stretches 8 bits over the full 16: 0 stays 0 and 255 becomes 65535.
    return static_cast<std::uint16_t>(value * 257);
}

} // namespace Dng

// A DNG of `image` (even sides) whose header claims `width` x `height` when they are given.
inline QByteArray DngBytes(QImage const& image, std::uint32_t width = 0, std::uint32_t height = 0)
{
    using namespace Dng;
    width = width ? width : static_cast<std::uint32_t>(image.width());
    height = height ? height : static_cast<std::uint32_t>(image.height());
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels += Le(Site(image, x, y), 2);
    QByteArray identity;
    // Nine signed rationals of 8 bytes each; indexes 0, 4 and 8 are 1/1 and the rest 0/1, which
    // makes a 3x3 identity matrix.
    for (int i = 0; i < 9; ++i)
        identity += Le(i % 4 == 0 ? 1 : 0, 4) + Le(1, 4);
    // TIFF wants entries in ascending tag order, so a new one must go in at its place.
    std::vector<Entry> entries = {
        Number(254, Long, {0}),
        Number(256, Long, {width}),
        Number(257, Long, {height}),
        Number(258, Short, {16}),
        Number(259, Short, {1}),
        Number(262, Short, {32803}),
        Text(271, "Kelvor"),
        Text(272, "K1"),
        Number(273, Long, {0}),
        Number(274, Short, {1}),
        Number(277, Short, {1}),
        Number(278, Long, {static_cast<std::uint32_t>(image.height())}),
        Number(279, Long, {static_cast<std::uint32_t>(pixels.size())}),
        Number(284, Short, {1}),
        Number(33421, Short, {2, 2}),
        Number(33422, Byte, {0, 1, 1, 2}),
        Number(50706, Byte, {1, 4, 0, 0}),
        Text(50708, "Kelvor K1"),
        Number(50717, Long, {65535}),
        {50721, SRational, 9, identity},
        Number(50778, Short, {21}),
    };
    int const count = static_cast<int>(entries.size());
    // Header, entry count, 12 bytes an entry and the next-directory offset: 21 entries give 8 + 2
    // + 252 + 4 = 266.
    int const extraStart = 8 + 2 + 12 * count + 4;
    QByteArray extra;
    std::vector<int> at(entries.size(), -1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Values of up to four bytes sit in the entry itself and keep -1 here.
        if (entries[i].value.size() <= 4)
            continue;
        at[i] = extraStart + extra.size();
        extra += entries[i].value;
        // Keeps offsets even: "Kelvor" with its zero takes 7 bytes at 266, so the next value
        // starts at 274.
        if (extra.size() % 2)
            extra.append('\0');
    }
    int const pixelStart = extraStart + extra.size();
    QByteArray file = QByteArray("II*\0", 4) + Le(8, 4) + Le(static_cast<std::uint64_t>(count), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto const& e = entries[i];
        // The pixel offset is known only now; its placeholder has the same four bytes, so the
        // layout holds.
        QByteArray value = e.tag == 273 ? Le(static_cast<std::uint64_t>(pixelStart), 4) : e.value;
        file += Le(e.tag, 2) + Le(e.type, 2) + Le(e.count, 4);
        file += at[i] >= 0 ? Le(static_cast<std::uint64_t>(at[i]), 4) : value.leftJustified(4, '\0');
    }
    return file + Le(0, 4) + extra + pixels;
}

} // namespace Kelvor::TestSupport
