#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectCutter.h"
#include "Dialmora/SettingsEffectStitcher.h"
#include "Trivane/EffectException.h"

#include <atomic>
#include <random>
#include <stdexcept>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

SP<IVarInputEffectVideo> VarInput(std::string const& classId, SP<IFactoryDataVideo const> const& frames = {})
{
    return Effects()->CreateVarInput(classId, ImplNames::KELVOR, frames);
}

SP<IVarInputEffectVideo> Cutter(int tile, int overlap)
{
    auto cutter = VarInput(SettingsEffectCutter::CLASS_ID);
    cutter->SetSettings(static_cast<Settings const&>(SettingsEffectCutter(tile, tile, overlap, overlap)));
    return cutter;
}

SP<IVarInputEffectVideo> Stitcher(SettingsEffectStitcher const& settings, SP<IFactoryDataVideo const> frames = {})
{
    auto stitcher = VarInput(SettingsEffectStitcher::CLASS_ID, frames);
    stitcher->SetSettings(static_cast<Settings const&>(settings));
    return stitcher;
}

// An RGB frame of random bytes.
SP<IDataVideo> RandomFrame(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 3);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return PackedFrame(PIX_FMT_RGB24, width, height, bytes);
}

// Cuts through ProcessData, as a caller chaining effects over IData lists does, and returns the list.
std::vector<SP<IData>> Cut(SP<IDataVideo> const& frame, int tile, int overlap)
{
    std::vector<SP<IData>> list{frame};
    Cutter(tile, overlap)->ProcessData(list);
    return list;
}

std::vector<SP<IDataVideo>> AsFrames(std::vector<SP<IData>> const& list)
{
    std::vector<SP<IDataVideo>> frames;
    for (auto const& item : list)
        frames.push_back(SP<IDataVideo>(dynamic_cast<IDataVideo*>(item.get())));
    return frames;
}

std::uint8_t Byte(SP<IDataVideo> const& frame, int x, int y, int c = 0)
{
    auto const plane = SP<IDataVideo const>(frame)->GetPlane(0);
    return plane.data[y * plane.stride + x * plane.bytesPerPixel + c];
}

TEST(CutterTest, PadsToTheGridAndCutsFifteenTilesRowByRow)
{
    auto const frame = RandomFrame(1000, 600, 1);
    auto const tiles = AsFrames(Cut(frame, 256, 32));
    ASSERT_EQ(tiles.size(), 15u);
    int const xs[] = {0, 224, 448, 672, 896};
    int const ys[] = {0, 224, 448};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        ASSERT_TRUE(tiles[i]);
        EXPECT_EQ(tiles[i]->GetFrameInfo().width, 256u);
        EXPECT_EQ(tiles[i]->GetFrameInfo().height, 256u);
        int const x = xs[i % 5], y = ys[i / 5];
        EXPECT_EQ(Byte(tiles[i], 10, 20, 1), Byte(frame, x + 10, y + 20, 1)) << i;
    }
    // The last tile ends at the padded edge 1152 x 704; its pixel (103, 151) is the frame's last one.
    EXPECT_EQ(Byte(tiles[14], 103, 151, 2), Byte(frame, 999, 599, 2));
}

TEST(CutterTest, EmptySettingsReturnNoFrameAndLeaveTheListAlone)
{
    auto cutter = VarInput(SettingsEffectCutter::CLASS_ID);
    auto const frame = RandomFrame(8, 8, 2);
    std::vector<SP<IDataVideo>> list{frame};
    EXPECT_FALSE(cutter->Process(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), frame);
    EXPECT_EQ(CallCount(*cutter), 0u);
}

TEST(CutterTest, AnEmptyListIsRefusedThroughProcessData)
{
    std::vector<SP<IData>> empty;
    try {
        Cutter(16, 4)->ProcessData(empty);
        FAIL() << "no exception";
    } catch (std::logic_error const& e) {
        EXPECT_STREQ(e.what(), "invalid data count");
    }
}

TEST(TilingTest, CutThenStitchGivesTheFrameBack)
{
    for (auto const& frame : {RandomFrame(1000, 600, 3),
                              PackedFrame(PIX_FMT_RGB24, 300, 200, std::vector<std::uint8_t>(300 * 200 * 3, 255))}) {
        auto const info = frame->GetFrameInfo();
        auto const tiles = AsFrames(Cut(frame, 256, 32));
        auto const joined = Stitcher(SettingsEffectStitcher(int(info.width), int(info.height), 32, 32))->Process(tiles);
        ASSERT_TRUE(joined);
        EXPECT_EQ(joined->GetFrameInfo().width, info.width);
        EXPECT_EQ(joined->GetFrameInfo().height, info.height);
        EXPECT_TRUE(PlaneBytes(joined) == PlaneBytes(frame));
    }
}

TEST(TilingTest, MarginsAreDroppedFromEveryTileAndTheRestComesBack)
{
    auto const frame = RandomFrame(200, 120, 4);
    auto const tiles = AsFrames(Cut(frame, 64, 16));
    SettingsEffectStitcher settings(200, 120, 8, 8);
    settings.marginLeft = settings.marginRight = settings.marginTop = settings.marginBottom = 4;
    auto const joined = Stitcher(settings)->Process(tiles);
    ASSERT_TRUE(joined);
    int mismatches = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            std::uint8_t const expected = x < 4 || y < 4 ? 0 : Byte(frame, x, y, 1);
            mismatches += Byte(joined, x, y, 1) != expected;
        }
    EXPECT_EQ(mismatches, 0);
}

// Counts the one-byte frames (the masks) made through it.
class CountingFrames : public RefCounted<IFactoryDataVideo> {
public:
    SP<IDataVideo> CreateFrame(PixFmt format, Conf::FrameInfo const& info) const override
    {
        if (format == PIX_FMT_GRAY8)
            ++masks;
        return IFactoryDataVideo::Default()->CreateFrame(format, info);
    }
    mutable std::atomic<int> masks{0};
};

TEST(StitcherTest, ATwoByTwoGridBuildsThreeMasks)
{
    SP<CountingFrames> frames(new CountingFrames);
    auto const tiles = AsFrames(Cut(RandomFrame(48, 48, 5), 32, 16));
    ASSERT_EQ(tiles.size(), 4u);
    auto const joined = Stitcher(SettingsEffectStitcher(48, 48, 16, 16), frames)->Process(tiles);
    ASSERT_TRUE(joined);
    EXPECT_EQ(frames->masks.load(), 3);
}

TEST(StitcherTest, AnOverlapOfFourRowsRampsBy63_93_159_225)
{
    auto const black = PackedFrame(PIX_FMT_GRAY8, 16, 16, std::vector<std::uint8_t>(256, 0));
    auto const white = PackedFrame(PIX_FMT_GRAY8, 16, 16, std::vector<std::uint8_t>(256, 255));
    auto const joined = Stitcher(SettingsEffectStitcher(16, 28, 4, 4))->Process({black, white});
    ASSERT_TRUE(joined);
    std::vector<int> column;
    for (int y = 0; y < 28; ++y)
        column.push_back(Byte(joined, 5, y));
    std::vector<int> expected(12, 0);
    for (int v : {63, 93, 159, 225})
        expected.push_back(v);
    expected.resize(28, 255);
    EXPECT_EQ(column, expected);
}

class NotAFrame : public RefCounted<IData> {};

TEST(StitcherTest, NonFrameEntriesArriveAsNullTilesAndAreRefused)
{
    auto const tile = RandomFrame(16, 16, 6);
    std::vector<SP<IData>> list{tile, SP<IData>(new NotAFrame)};
    EXPECT_THROW(Stitcher(SettingsEffectStitcher(28, 16, 4, 4))->ProcessData(list), EffectException);
}

struct LayoutCase {
    char const* what;
    int tile, overlapX, overlapY;
};

TEST(TilingTest, LayoutsThatCannotBeWalkedAreRefused)
{
    auto const frame = RandomFrame(40, 40, 7);
    for (auto const& c :
         {LayoutCase{"overlap as large as the tile", 16, 16, 16}, LayoutCase{"overlap on one axis only", 16, 4, 0},
          LayoutCase{"negative overlap", 16, -2, -2}, LayoutCase{"negative tile", -16, 4, 4}}) {
        SCOPED_TRACE(c.what);
        auto cutter = VarInput(SettingsEffectCutter::CLASS_ID);
        cutter->SetSettings(static_cast<Settings const&>(SettingsEffectCutter(c.tile, c.tile, c.overlapX, c.overlapY)));
        std::vector<SP<IDataVideo>> list{frame};
        EXPECT_THROW(cutter->Process(list), EffectException);
        if (c.tile < 0)
            continue;
        auto const tiles = std::vector<SP<IDataVideo>>(9, RandomFrame(16, 16, 8));
        EXPECT_THROW(Stitcher(SettingsEffectStitcher(40, 40, c.overlapX, c.overlapY))->Process(tiles), EffectException);
    }
    // Tiles short of the layout, and a frame of no pixels.
    auto const tiles = AsFrames(Cut(frame, 16, 4));
    EXPECT_THROW(Stitcher(SettingsEffectStitcher(40, 40, 4, 4))->Process({tiles.begin(), tiles.end() - 1}),
                 EffectException);
    std::vector<SP<IDataVideo>> empty{PackedFrame(PIX_FMT_RGB24, 0, 0, {})};
    EXPECT_THROW(Cutter(16, 4)->Process(empty), EffectException);
}

} // namespace
} // namespace Kelvor::Proc
