/*
 * Checks how a byte stream is cut into frames, each a four-byte big-endian length followed by its
 * contents. Feed adds bytes and Next takes out at most one frame, so a caller repeats Next until
 * it returns NeedMore.
 */
#include "Lusko/FrameReader.h"

#include <gtest/gtest.h>

#include <QtEndian>

using Kelvor::App::FrameReader;

namespace {

QByteArray Header(quint32 length)
{
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(length, header.data());
    return header;
}

} // namespace

TEST(FrameReaderTest, FramesSplitAcrossReadsComeOutWhole)
{
    // The frames take 11 and 6 bytes. The first cut, after 3 bytes, falls inside the length; the
    // second, after 9, leaves 5 of the 7 content bytes; the last part completes both frames.
    QByteArray const stream = FrameReader::Encode("{\"a\":1}") + FrameReader::Encode("{}");
    FrameReader reader;
    QByteArray frame;
    reader.Feed(stream.left(3));
    EXPECT_EQ(reader.Next(frame), FrameReader::Status::NeedMore);
    reader.Feed(stream.mid(3, 6));
    EXPECT_EQ(reader.Next(frame), FrameReader::Status::NeedMore);
    reader.Feed(stream.mid(9));
    ASSERT_EQ(reader.Next(frame), FrameReader::Status::Frame);
    EXPECT_EQ(frame, QByteArray("{\"a\":1}"));
    ASSERT_EQ(reader.Next(frame), FrameReader::Status::Frame);
    EXPECT_EQ(frame, QByteArray("{}"));
    EXPECT_EQ(reader.Next(frame), FrameReader::Status::NeedMore);
}

TEST(FrameReaderTest, AFrameOfExactlyTheLimitIsAccepted)
{
    FrameReader reader;
    reader.Feed(FrameReader::Encode(QByteArray(FrameReader::MAX_FRAME_SIZE, 'x')));
    QByteArray frame;
    ASSERT_EQ(reader.Next(frame), FrameReader::Status::Frame);
    EXPECT_EQ(frame.size(), static_cast<int>(FrameReader::MAX_FRAME_SIZE));
}

TEST(FrameReaderTest, ALengthAboveTheLimitIsRefusedBeforeItsBytesArrive)
{
    FrameReader reader;
    // Only the length is fed, so a reader that waited for the contents would answer NeedMore.
    reader.Feed(Header(FrameReader::MAX_FRAME_SIZE + 1));
    QByteArray frame;
    EXPECT_EQ(reader.Next(frame), FrameReader::Status::TooLarge);
}
