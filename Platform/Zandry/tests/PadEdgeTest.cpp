#include "Zandry/FrameLayerEffects.h"
#include "Zandry/SettingsEffectPad.h"

#include "Fenwarp/PixFmt.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/IOneInputEffectVideo.h"

#include "FrameBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Kelvor;
using Kelvor::Test::Byte;
using Kelvor::Test::Frame;
using Kelvor::Test::Registrar;

namespace {

SP<Proc::IDataVideo> Padded(SP<Proc::IDataVideo> frame, Proc::CropInfo const& margins,
                            Proc::SettingsEffectPad::Mode mode, Proc::Color const& colour = Proc::Color::Black())
{
    Registrar registrar;
    Proc::RegisterFrameLayerEffects(registrar);
    auto pad = registrar.oneInput.at(Proc::SettingsEffectPad::CLASS_ID)(nullptr, Proc::IFactoryDataVideo::Default());
    Proc::SettingsEffectPad settings(margins, mode);
    settings.color = colour;
    pad->SetSettings(static_cast<Proc::Settings const&>(settings));
    pad->Process(frame);
    return frame;
}

// Byte k of row y of plane i of the 5 x 3 frames below: distinct in every plane.
int Sample(std::size_t i, int k, int y)
{
    return 10 * static_cast<int>(i) + k + 7 * y;
}

} // namespace

// A margin filled with a colour holds the bytes that converting the colour into the frame's format gives (the
// conversion's own BT.601 values, so that the margin converted back shows the colour): grey (50, 50, 50) is
// Y 16 + 0.859 * 50 = 58.95, U and V 128; red is Y 82, U 90, V 240; the alpha plane holds the colour's alpha.
TEST(PadEdges, AColourMarginHoldsTheColoursBytesInTheFramesFormat)
{
    struct Case {
        PixFmt format;
        Proc::Color colour;
        std::vector<int> margin;
    };
    std::vector<Case> const cases{
        {PIX_FMT_YUV444P, Proc::Color(50, 50, 50), {59, 128, 128}},
        {PIX_FMT_YUV420P, Proc::Color(255, 0, 0), {82, 90, 240}},
        {PIX_FMT_YUVA420P, Proc::Color(255, 0, 0, 77), {82, 90, 240, 77}},
        {PIX_FMT_RGBA, Proc::Color(1, 2, 3, 4), {1, 2, 3, 4}},
        {PIX_FMT_BGR24, Proc::Color(1, 2, 3), {3, 2, 1}},
    };
    for (auto const& c : cases) {
        auto const frame = Padded(Frame(c.format, 4, 2, Sample), Proc::CropInfo(2, 2, 2, 0),
                                  Proc::SettingsEffectPad::Constant, c.colour);
        std::vector<int> corner;
        for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i)
            corner.push_back(Byte(frame, i, 0, 0));
        if (c.format == PIX_FMT_RGBA || c.format == PIX_FMT_BGR24)
            corner = {Byte(frame, 0, 0, 0), Byte(frame, 0, 1, 0), Byte(frame, 0, 2, 0)};
        if (c.format == PIX_FMT_RGBA)
            corner.push_back(Byte(frame, 0, 3, 0));
        EXPECT_EQ(corner, c.margin) << c.format;
    }
}

// A 5 x 3 frame with 4:2:0 chroma (3 x 2) padded by 2 left, right and top: the chroma margins are halved. Repeated
// edges take the edge byte of the plane; a mirror about the edge takes the byte as far inside (index -2 is 2).
TEST(PadEdges, RepeatedAndMirroredEdgesOfAnOddSizedSubsampledFrame)
{
    auto const source = Frame(PIX_FMT_YUV420P, 5, 3, Sample);
    auto const repeated = Padded(source, Proc::CropInfo(2, 2, 2, 0), Proc::SettingsEffectPad::Replicate);
    ASSERT_EQ(repeated->GetFrameInfo().width, 9u);
    ASSERT_EQ(repeated->GetFrameInfo().height, 5u);
    // Luma (0, 0) is the source's (0, 0), 0; (8, 4) its (4, 2), 4 + 14; chroma (0, 0) its (0, 0), 10; (4, 2) its
    // (2, 1), 10 + 2 + 7; the V plane's (4, 0) its (2, 0), 20 + 2.
    EXPECT_EQ(Byte(repeated, 0, 0, 0), 0);
    EXPECT_EQ(Byte(repeated, 0, 8, 4), 18);
    EXPECT_EQ(Byte(repeated, 1, 0, 0), 10);
    EXPECT_EQ(Byte(repeated, 1, 4, 2), 19);
    EXPECT_EQ(Byte(repeated, 2, 4, 0), 22);
    auto const mirrored = Padded(source, Proc::CropInfo(2, 2, 2, 0), Proc::SettingsEffectPad::Reflect);
    // Luma (0, 0) is the source's (2, 2), 2 + 14; (1, 2) its (1, 0), 1; (8, 4) its (2, 2), 16; chroma (0, 0) its
    // (1, 1), 10 + 1 + 7; (4, 1) its (1, 0), 11.
    EXPECT_EQ(Byte(mirrored, 0, 0, 0), 16);
    EXPECT_EQ(Byte(mirrored, 0, 1, 2), 1);
    EXPECT_EQ(Byte(mirrored, 0, 8, 4), 16);
    EXPECT_EQ(Byte(mirrored, 1, 0, 0), 18);
    EXPECT_EQ(Byte(mirrored, 1, 4, 1), 11);
}
