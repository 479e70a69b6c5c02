#pragma once

// A progressive JPEG of any size written by hand: one DC scan of flat grey blocks, a bit a block, so
// that a 16000 x 16000 photo takes 1.5 MB on disk and the whole image never exists in memory.
// Header-only.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace Kelvor::TestSupport {

namespace LargeJpegDetail {

inline void PutBe16(QByteArray& bytes, std::uint32_t value)
{
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
    bytes.append(static_cast<char>(value & 0xFF));
}

inline QByteArray Segment(std::uint8_t marker, QByteArray const& body)
{
    QByteArray segment;
    segment.append('\xFF');
    segment.append(static_cast<char>(marker));
    PutBe16(segment, static_cast<std::uint32_t>(body.size() + 2));
    return segment + body;
}

} // namespace LargeJpegDetail

// Writes a progressive (SOF2) JPEG of `width` x `height` pixels and three full-resolution components.
// Its only scan carries the DC coefficients, each a difference of zero coded as one 0 bit; libjpeg
// decodes the missing AC coefficients as zero.
inline void WriteLargeProgressiveJpeg(QString const& path, std::uint32_t width, std::uint32_t height)
{
    using namespace LargeJpegDetail;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("\xFF\xD8", 2);
    file.write(Segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01')));
    QByteArray frame;
    frame.append('\x08');
    PutBe16(frame, height);
    PutBe16(frame, width);
    frame.append('\x03');
    for (char component = 1; component <= 3; ++component)
        frame.append(component).append('\x11').append('\0');
    file.write(Segment(0xC2, frame));
    // DC table 0: a single code of one bit, for the difference category 0.
    QByteArray table(1, '\0');
    table.append('\x01');
    table.append(QByteArray(15, '\0'));
    table.append('\0');
    file.write(Segment(0xC4, table));
    QByteArray scan;
    scan.append('\x03');
    for (char component = 1; component <= 3; ++component)
        scan.append(component).append('\0');
    scan.append(QByteArray(3, '\0')); // Ss 0, Se 0, Ah 0 Al 0: the first DC scan
    file.write(Segment(0xDA, scan));
    std::uint64_t const blocks = 3ull * ((width + 7) / 8) * ((height + 7) / 8);
    QByteArray const zeros(1 << 20, '\0');
    for (std::uint64_t left = blocks / 8; left > 0;) {
        auto const chunk = std::min<std::uint64_t>(left, static_cast<std::uint64_t>(zeros.size()));
        file.write(zeros.constData(), static_cast<qint64>(chunk));
        left -= chunk;
    }
    if (blocks % 8 != 0)
        file.putChar(static_cast<char>(0xFF >> (blocks % 8))); // padded with one bits
    file.write("\xFF\xD9", 2);
    ASSERT_TRUE(file.error() == QFile::NoError) << path.toStdString();
}

} // namespace Kelvor::TestSupport
