/*
 * Paints a picture, saves it as a JPEG in memory and decodes it through Media::DecodeJpeg with
 * different requested pixel formats. The parameterised test decodes the same bytes twice, without
 * a format and with a four-byte order, and compares the results pixel by pixel. The plain test
 * covers requests that must end in another format than the one asked for.
 */
#include "Hastrel/ImageDecoders.h"

#include "Trivane/IDataVideo.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Kelvor;

namespace {

// The ends of the gradient and the rectangle have unequal red, green and blue, so a decode that
// swaps two channels shows up as mismatches. At 1600 by 1200 the picture is four times the 400 by
// 300 the tests ask for, in both directions.
std::vector<std::uint8_t> JpegBytes(QImage::Format format)
{
    QImage image(1600, 1200, format);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1600, 1200);
    gradient.setColorAt(0, QColor(10, 40, 200));
    gradient.setColorAt(1, QColor(250, 230, 20));
    painter.fillRect(image.rect(), gradient);
    painter.fillRect(300, 200, 500, 400, QColor(200, 30, 90));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 90));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

struct Layout {
    PixFmt format;
    std::array<int, 4> at; // where red, green, blue and alpha sit in a pixel
};

class JpegDecodeFormatTest : public ::testing::TestWithParam<Layout> {};

// Decoded straight into a four-byte order, a colour JPEG gives the three-byte decode's samples in
// that order, opaque.
TEST_P(JpegDecodeFormatTest, AFourByteOrderHoldsTheRgbDecodeOpaque)
{
    Layout const layout = GetParam();
    auto const bytes = JpegBytes(QImage::Format_RGB888);
    auto const frames = Proc::IFactoryDataVideo::Default();
    auto const rgb = Media::DecodeJpeg(bytes, {400, 300}, "image", *frames);
    auto const direct = Media::DecodeJpeg(bytes, {400, 300, layout.format}, "image", *frames);

    // These checks stop the test rather than only note the failure: the loop below steps through
    // both planes with one set of coordinates and relies on three and four bytes per pixel.
    ASSERT_EQ(rgb->GetPixelFormat(), PIX_FMT_RGB24);
    ASSERT_EQ(direct->GetPixelFormat(), layout.format);
    ASSERT_EQ(direct->GetFrameInfo().width, rgb->GetFrameInfo().width);
    ASSERT_EQ(direct->GetFrameInfo().height, rgb->GetFrameInfo().height);
    auto const from = rgb->GetPlane(0);
    auto const to = direct->GetPlane(0);
    // Mismatches are counted and checked once, so a wrong order gives one failure instead of one
    // for each sample.
    int mismatches = 0;
    for (int y = 0; y < from.rows; ++y)
        for (int x = 0; x < static_cast<int>(rgb->GetFrameInfo().width); ++x) {
            auto const* p = from.GetOffsetPtr(x, y);
            auto const* q = to.GetOffsetPtr(x, y);
            for (int c = 0; c < 3; ++c)
                mismatches += q[layout.at[c]] != p[c];
            // For PIX_FMT_ARGB, at is {1, 2, 3, 0}: red, p[0], is looked for in q[1], and q[0]
            // must be 255.
            mismatches += q[layout.at[3]] != 0xFF;
        }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, JpegDecodeFormatTest,
                         ::testing::Values(Layout{PIX_FMT_RGBA, {0, 1, 2, 3}}, Layout{PIX_FMT_BGRA, {2, 1, 0, 3}},
                                           Layout{PIX_FMT_ARGB, {1, 2, 3, 0}}, Layout{PIX_FMT_ABGR, {3, 2, 1, 0}}),
                         [](::testing::TestParamInfo<Layout> const& info) {
                             // Names each case by the number of its format; googletest needs these
                             // names to be unique and made of letters, digits or underscores.
                             return std::to_string(static_cast<int>(info.param.format));
                         });

// A grey JPEG stays grey and a format without a four-byte RGB order gets the three-byte decode.
TEST(JpegDecodeFormat, OtherFormatsGetTheDecodersOwn)
{
    auto const frames = Proc::IFactoryDataVideo::Default();
    EXPECT_EQ(Media::DecodeJpeg(JpegBytes(QImage::Format_Grayscale8), {400, 300, PIX_FMT_BGRA}, "image", *frames)
                  ->GetPixelFormat(),
              PIX_FMT_GRAY8);
    EXPECT_EQ(Media::DecodeJpeg(JpegBytes(QImage::Format_RGB888), {400, 300, PIX_FMT_YUV420P}, "image", *frames)
                  ->GetPixelFormat(),
              PIX_FMT_RGB24);
    EXPECT_EQ(Media::DecodeJpeg(JpegBytes(QImage::Format_RGB888), {400, 300, PIX_FMT_BGR24}, "image", *frames)
                  ->GetPixelFormat(),
              PIX_FMT_RGB24);
}

} // namespace
