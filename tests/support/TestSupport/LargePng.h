#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace Kelvor::TestSupport {

namespace LargePngDetail {

inline void PutBe32(QByteArray& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

inline void WriteChunk(QFile& file, char const* type, QByteArray const& data)
{
    QByteArray chunk;
    PutBe32(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    auto const crc =
        crc32(0L, reinterpret_cast<Bytef const*>(chunk.constData() + 4), static_cast<uInt>(chunk.size() - 4));
    PutBe32(chunk, static_cast<std::uint32_t>(crc));
    file.write(chunk);
}

} // namespace LargePngDetail

enum class LargePngColour { Rgb, Grey };

// Writes an RGB or grey PNG of `width` x `height` pixels (gentle diagonal bands, so that it compresses
// to a few hundred kilobytes) one row at a time through zlib: the whole image never exists in memory,
// so a test can make a photo larger than any decoder may hold.
inline void WriteLargePng(QString const& path, std::uint32_t width, std::uint32_t height,
                          LargePngColour colour = LargePngColour::Rgb)
{
    using namespace LargePngDetail;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    PutBe32(header, width);
    PutBe32(header, height);
    bool const grey = colour == LargePngColour::Grey;
    // 8 bits, RGB or grey, deflate, no filter method, not interlaced
    header.append(grey ? "\x08\x00\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    WriteChunk(file, "IHDR", header);

    z_stream stream{};
    ASSERT_EQ(deflateInit(&stream, Z_BEST_SPEED), Z_OK);
    std::size_t const channels = grey ? 1 : 3;
    std::vector<unsigned char> row(1 + static_cast<std::size_t>(width) * channels);
    std::vector<unsigned char> out(1 << 20);
    auto flush = [&](int mode) {
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, mode);
            auto const produced = out.size() - stream.avail_out;
            if (produced > 0)
                WriteChunk(file, "IDAT",
                           QByteArray(reinterpret_cast<char const*>(out.data()), static_cast<int>(produced)));
        } while (stream.avail_out == 0);
    };
    for (std::uint32_t y = 0; y < height; ++y) {
        row[0] = 0;
        for (std::uint32_t x = 0; x < width; ++x) {
            auto* pixel = &row[1 + static_cast<std::size_t>(x) * channels];
            pixel[0] = static_cast<unsigned char>((x + y) / 64);
            if (grey)
                continue;
            pixel[1] = static_cast<unsigned char>(y / 128);
            pixel[2] = static_cast<unsigned char>(x / 128);
        }
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        flush(Z_NO_FLUSH);
    }
    flush(Z_FINISH);
    deflateEnd(&stream);
    WriteChunk(file, "IEND", QByteArray());
}

} // namespace Kelvor::TestSupport
