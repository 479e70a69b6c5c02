/*
 * Tests the conversion of video frames to byte blobs and back. A blob is a 12-byte header followed
 * by the bytes of each plane without row padding. The helpers make frames, fill them with a
 * pattern and compare them row by row, so that frames of different strides can be equal. Round
 * trips over several formats come first, then the exact layout, and at the end the blobs that give
 * no frame or are refused.
 */
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewImpl/ThumbnailBlob.h"

#include "Fenwarp/PixFmtDescription.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Velmora/Exception.h"
#include "Velmora/RefCount.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Kelvor::Brisken::Test {

namespace {

SP<Proc::IDataVideo> NewFrame(PixFmt format, std::uint32_t width, std::uint32_t height, std::uint32_t aspect = 1)
{
    Conf::FrameInfo info;
    info.width = width;
    info.height = height;
    info.aspectNumerator = aspect;
    return Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(format, info);
}

// Every byte of every plane gets a value of its own position.
void FillPattern(Proc::IDataVideo& frame, int seed)
{
    auto const* description = PixFmtDescription::Find(frame.GetPixelFormat());
    for (int i = 0; i < description->planeCount; ++i) {
        // Plane, row and byte weigh differently, so a shift in one of them shows up. With seed 5,
        // byte 3 of row 2 in plane 1 holds 5 + 7 + 26 + 3 = 41; larger sums wrap at 256.
        Proc::Plane const plane = frame.GetPlane(static_cast<std::size_t>(i));
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                plane.GetOffsetPtr(0, y)[x] = static_cast<std::uint8_t>(seed + 7 * i + 13 * y + x);
    }
}

// Compares only the rowBytes of each row, so stride and padding may differ. Frame width, height
// and aspect are not looked at; a caller that cares about them checks them itself.
bool SamePixels(Proc::IDataVideo const& a, Proc::IDataVideo const& b)
{
    if (a.GetPixelFormat() != b.GetPixelFormat())
        return false;
    auto const* description = PixFmtDescription::Find(a.GetPixelFormat());
    for (int i = 0; i < description->planeCount; ++i) {
        Proc::PlaneConst const pa = a.GetPlane(static_cast<std::size_t>(i));
        Proc::PlaneConst const pb = b.GetPlane(static_cast<std::size_t>(i));
        // Must precede the memcmp, which would otherwise read past the shorter row or the missing
        // rows of b.
        if (pa.rows != pb.rows || pa.rowBytes != pb.rowBytes)
            return false;
        for (int y = 0; y < pa.rows; ++y)
            if (std::memcmp(pa.GetOffsetPtr(0, y), pb.GetOffsetPtr(0, y), static_cast<std::size_t>(pa.rowBytes)))
                return false;
    }
    return true;
}

// Counts pixel bytes without padding, which is what a blob holds after its header: 160 x 120 BGRA
// gives 160 * 4 * 120 = 76800.
std::size_t PlaneBytes(Proc::IDataVideo const& frame)
{
    std::size_t total = 0;
    auto const* description = PixFmtDescription::Find(frame.GetPixelFormat());
    for (int i = 0; i < description->planeCount; ++i) {
        Proc::PlaneConst const plane = frame.GetPlane(static_cast<std::size_t>(i));
        total += static_cast<std::size_t>(plane.rows) * static_cast<std::size_t>(plane.rowBytes);
    }
    return total;
}

// A one-plane frame stored bottom-up: row 0 at the highest address, a negative stride.
class BottomUpFrame : public RefCounted<Proc::IDataVideo> {
public:
    BottomUpFrame(int width, int height) : m_width(width), m_height(height), m_bytes(width * 4 * height) {}

    std::int64_t GetAttribute(int) const override { return 0; }
    void SetAttribute(int, std::int64_t) override {}
    Conf::FrameInfo GetFrameInfo() const override
    {
        Conf::FrameInfo info;
        info.width = static_cast<std::uint32_t>(m_width);
        info.height = static_cast<std::uint32_t>(m_height);
        return info;
    }
    PixFmt GetPixelFormat() const override { return PIX_FMT_BGRA; }
    Proc::Plane GetPlane(std::size_t) override
    {
        // For 2 x 3 pixels the buffer has 24 bytes and a row takes 8. Row 0 starts at byte 16 and
        // the stride is -8, so row 1 starts at 8 and row 2 at 0.
        return Proc::Plane{m_bytes.data() + (m_height - 1) * m_width * 4, -m_width * 4, m_width * 4, m_height, 4};
    }
    Proc::PlaneConst GetPlane(std::size_t index) const override
    {
        // The mutable overload only computes an address and changes no member, so the const one
        // can use it.
        return const_cast<BottomUpFrame*>(this)->GetPlane(index);
    }
    std::size_t GetPlaneCount() const override { return 1; }
    void SetExtraPlane(std::size_t, Proc::PlaneConst const&) override {}
    // Returns a null pointer, so a blob of this frame cannot be made by way of a clone.
    SP<Proc::IDataVideo> Clone(int) const override { return {}; }
    void SetRegion(int, int, int, int) override {}
    void Fill(Proc::Color const&) override {}

    std::vector<std::uint8_t> const& Memory() const { return m_bytes; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bytes;
};

struct FrameCase {
    PixFmt format;
    std::uint32_t width;
    std::uint32_t height;
};

class ThumbnailBlobRoundTrip : public ::testing::TestWithParam<FrameCase> {};

} // namespace

TEST_P(ThumbnailBlobRoundTrip, PixelsFormatAndSizeComeBackAndTheBlobIsHeaderPlusPlanes)
{
    FrameCase const c = GetParam();
    SP<Proc::IDataVideo> const frame = NewFrame(c.format, c.width, c.height, 3);
    FillPattern(*frame, 5);

    std::vector<unsigned char> const blob = IDataVideoToUint8(frame);
    // The header is three 4-byte numbers: format, width and height.
    EXPECT_EQ(blob.size(), 12 + PlaneBytes(*frame));
    SP<Proc::IDataVideo> const back = Uint8ToIDataVideo(blob);

    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetFrameInfo().width, c.width);
    EXPECT_EQ(back->GetFrameInfo().height, c.height);
    // The frame went in with an aspect numerator of 3. The header has no field for it, so the
    // restored frame has 1.
    EXPECT_EQ(back->GetFrameInfo().aspectNumerator, 1u);
    EXPECT_TRUE(SamePixels(*frame, *back));
}

// The sizes are small and mostly odd: a 7 pixel RGB24 row has 21 bytes, 9 x 7 does not halve
// evenly for the chroma planes of YUV420P, and 1 x 1 is the smallest frame.
INSTANTIATE_TEST_SUITE_P(Formats, ThumbnailBlobRoundTrip,
                         ::testing::Values(FrameCase{PIX_FMT_BGRA, 160, 120}, FrameCase{PIX_FMT_RGB24, 7, 5},
                                           FrameCase{PIX_FMT_YUV420P, 9, 7}, FrameCase{PIX_FMT_GRAY8, 1, 1},
                                           FrameCase{PIX_FMT_PAL8, 4, 3}, FrameCase{PIX_FMT_YUVA444P, 3, 2}));

TEST(ThumbnailBlob, TheHeaderIsFormatWidthAndHeightLittleEndian)
{
    std::vector<unsigned char> const blob = IDataVideoToUint8(NewFrame(PIX_FMT_BGRA, 160, 120));
    ASSERT_EQ(blob.size(), 76812u);
    // Each number has its low byte first, so 160 is stored as 160, 0, 0, 0. The braces forbid
    // narrowing, so this compiles only while PIX_FMT_BGRA fits in one byte.
    EXPECT_EQ(std::vector<unsigned char>(blob.begin(), blob.begin() + 12),
              (std::vector<unsigned char>{PIX_FMT_BGRA, 0, 0, 0, 160, 0, 0, 0, 120, 0, 0, 0}));
}

TEST(ThumbnailBlob, ARegionWithRowPaddingIsStoredWithoutIt)
{
    SP<Proc::IDataVideo> const frame = NewFrame(PIX_FMT_RGB24, 20, 10);
    FillPattern(*frame, 1);
    frame->SetRegion(3, 2, 5, 4);
    // Without padding in the source rows the size check below would prove nothing.
    ASSERT_GT(frame->GetPlane(0).stride, frame->GetPlane(0).rowBytes);

    std::vector<unsigned char> const blob = IDataVideoToUint8(frame);
    // 5 pixels of 3 bytes in 4 rows, 60 bytes, although the rows lie further apart in the frame.
    EXPECT_EQ(blob.size(), 12u + 5 * 3 * 4);
    SP<Proc::IDataVideo> const back = Uint8ToIDataVideo(blob);
    EXPECT_TRUE(SamePixels(*frame, *back));
}

TEST(ThumbnailBlob, ABottomUpPlaneIsWrittenInMemoryOrder)
{
    SP<BottomUpFrame> const frame(new BottomUpFrame(2, 3));
    for (int y = 0; y < 3; ++y)
        std::memset(frame->GetPlane(0).GetOffsetPtr(0, y), 10 + y, 8);

    std::vector<unsigned char> const blob = IDataVideoToUint8(frame);
    ASSERT_EQ(blob.size(), 12u + 24);
    EXPECT_TRUE(std::equal(frame->Memory().begin(), frame->Memory().end(), blob.begin() + 12));
    // Rows 0, 1 and 2 were filled with 10, 11 and 12. Row 2 lies at the lowest address, so its
    // value follows the header, and the blob does not keep the top-down order.
    EXPECT_EQ(blob[12], 12);
}

TEST(ThumbnailBlob, AnEmptyBlobIsNoFrame)
{
    // No bytes at all mean a null frame, while a blob that is merely too short throws, as the next
    // test shows.
    EXPECT_FALSE(Uint8ToIDataVideo({}));
}

TEST(ThumbnailBlob, BlobsThatDoNotHoldWhatTheirHeaderSaysAreRefused)
{
    std::vector<unsigned char> const good = IDataVideoToUint8(NewFrame(PIX_FMT_YUV420P, 9, 7));
    // Copies the good blob and overwrites only its header, low byte first: 9999 is 0x270F and
    // becomes 0F 27 00 00. The plane bytes still belong to a 9 x 7 frame.
    auto withHeader = [&](std::uint32_t format, std::uint32_t width, std::uint32_t height) {
        std::vector<unsigned char> blob = good;
        for (int i = 0; i < 4; ++i) {
            blob[i] = static_cast<unsigned char>(format >> (8 * i));
            blob[4 + i] = static_cast<unsigned char>(width >> (8 * i));
            blob[8 + i] = static_cast<unsigned char>(height >> (8 * i));
        }
        return blob;
    };
    // In order: one byte short of a header, one byte short of the last plane, a format number
    // without a match, a width needing more bytes than there are, a size whose product passes 32
    // bits, a width that is -1 when read as signed, and the format that stands for none.
    std::vector<std::vector<unsigned char>> const corrupt = {
        std::vector<unsigned char>(good.begin(), good.begin() + 11),
        std::vector<unsigned char>(good.begin(), good.end() - 1),
        withHeader(9999, 9, 7),
        withHeader(PIX_FMT_YUV420P, 90, 7),
        withHeader(PIX_FMT_YUV420P, 0x7fffffff, 0x7fffffff),
        withHeader(PIX_FMT_YUV420P, 0xffffffff, 1),
        withHeader(static_cast<std::uint32_t>(PIX_FMT_NONE), 9, 7),
    };
    for (auto const& blob : corrupt)
        EXPECT_THROW(Uint8ToIDataVideo(blob), Core::CoreException) << blob.size();

    // The length check has only a lower bound: bytes after the last plane are ignored.
    std::vector<unsigned char> longer = good;
    longer.push_back(0xAB);
    EXPECT_TRUE(Uint8ToIDataVideo(longer));
}

} // namespace Kelvor::Brisken::Test
