/*
 * Runs image effects on small synthetic frames with results worked out by hand, and on a
 * photograph whose sharpness, flatness or likeness to the result is measured. Many tests go
 * through Applied, which makes a fresh effect for one frame; those about state kept between frames
 * hold on to one effect instead. The vignette's caching is observed through a counting shape mask
 * that stays registered once installed, so its counter is read as differences. Helpers build the
 * frames and read single bytes back.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectBlurBokeh.h"
#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Dialmora/SettingsEffectCharcoal.h"
#include "Dialmora/SettingsEffectColoredGlass.h"
#include "Dialmora/SettingsEffectCompose.h"
#include "Dialmora/SettingsEffectDirectionalAreaDeformation.h"
#include "Dialmora/SettingsEffectImplode.h"
#include "Dialmora/SettingsEffectPixelate.h"
#include "Dialmora/SettingsEffectShapeMask.h"
#include "Dialmora/SettingsEffectSketch.h"
#include "Dialmora/SettingsEffectTiltShift.h"
#include "Dialmora/SettingsEffectVignette.h"

#include "Trivane/EffectException.h"
#include "Trivane/FilterException.h"
#include "Zandry/SettingsEffectNoiseVideo.h"
#include "Zandry/SettingsEffectOilPaint.h"

#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cmath>
#include <set>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// The frame handle is taken by value, so an effect that puts a new frame in its place leaves the
// caller's handle alone. An effect with nothing to do hands back the same frame, which several
// tests check by comparing the result with their input.
SP<IDataVideo> Applied(Settings const& settings, SP<IDataVideo> frame)
{
    auto effect = OneInput(settings.GetClassId());
    effect->SetSettings(settings);
    effect->Process(frame);
    return frame;
}

// Counts c in memory order, so byte 0 is red in RGB24 and blue in BGR24. Coordinates are not
// checked against the frame.
std::uint8_t At(SP<IDataVideo> const& frame, int x, int y, int c = 0)
{
    auto const plane = SP<IDataVideo const>(frame)->GetPlane(0);
    return plane.data[y * plane.stride + x * plane.bytesPerPixel + c];
}

SP<IDataVideo> Blank(int width, int height)
{
    return PackedFrame(PIX_FMT_RGB24, width, height, {});
}

TEST(ShapeMaskTest, TheDefaultEllipseOn400x300)
{
    auto const mask = Applied(SettingsEffectShapeMask(), Blank(400, 300));
    ASSERT_EQ(mask->GetPixelFormat(), PIX_FMT_GRAY8);
    // The pixel at column 350 lies 150 columns from the centre at radius 1.5, so one unit of
    // radius is 100 columns. The corners are about two units away by columns alone and lie further
    // out by rows.
    EXPECT_EQ(At(mask, 200, 150), 255);
    for (auto const& corner : {std::pair{0, 0}, std::pair{399, 0}, std::pair{0, 299}, std::pair{399, 299}})
        EXPECT_EQ(At(mask, corner.first, corner.second), 0);
    // Normalised radius 1.5, halfway through the band: smoothstep 0.5 of 255, rounded half away from zero.
    EXPECT_EQ(At(mask, 350, 150), 128);
}

TEST(ShapeMaskTest, AReducedMaskComesBackAtTheFramesOddSize)
{
    // Both sides are odd because halving in integers and doubling again would give 1000 x 800,
    // which the size checks would catch.
    auto const mask = Applied(SettingsEffectShapeMask(), Blank(1001, 801));
    EXPECT_EQ(mask->GetFrameInfo().width, 1001u);
    EXPECT_EQ(mask->GetFrameInfo().height, 801u);
    EXPECT_EQ(At(mask, 500, 400), 255);
    EXPECT_EQ(At(mask, 0, 0), 0);
}

TEST(ShapeMaskTest, ConstantMasksAndHardEdges)
{
    SettingsEffectShapeMask same;
    // With equal levels inside and outside, the shape cannot show: all 40 * 30 = 1200 bytes must
    // be 77.
    same.background = same.foreground = 77;
    EXPECT_EQ(PlaneBytes(Applied(same, Blank(40, 30))), std::vector<std::uint8_t>(1200, 77));
    SettingsEffectShapeMask thin;
    // An ellipse without width encloses nothing, so the background level 0 is left everywhere.
    thin.width = 0;
    EXPECT_EQ(PlaneBytes(Applied(thin, Blank(40, 30))), std::vector<std::uint8_t>(1200, 0));
    SettingsEffectShapeMask hard;
    // No soft band remains at this feather, so a level between the two ends would be an error.
    hard.feather = 1;
    for (auto b : PlaneBytes(Applied(hard, Blank(400, 300))))
        ASSERT_TRUE(b == 0 || b == 255);
}

// The four expected bytes are in the RGBA order of the frame under test.
struct GlassCase {
    int opacity;
    std::vector<std::uint8_t> expected;
};

TEST(ColoredGlassTest, BlendsEveryByteTowardTheColour)
{
    SettingsEffectColoredGlass settings;
    settings.color = Color(10, 20, 30, 255);
    // The values at opacity 50 fit a weight of 127 / 255 with fractions dropped: 10 * 127 / 255 =
    // 4.98 gives 4, and 30 gives 14. Opacity 150 must match 100, so the upper end is held.
    for (auto const& c :
         {GlassCase{50, {4, 9, 14, 127}}, GlassCase{100, {10, 20, 30, 255}}, GlassCase{150, {10, 20, 30, 255}}}) {
        settings.opacity = c.opacity;
        auto const out = Applied(settings, PackedFrame(PIX_FMT_RGBA, 3, 2, std::vector<std::uint8_t>(24, 0)));
        ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGBA);
        // Reads the second row, so a mistake in stepping from row to row would show as well.
        for (int x = 0; x < 3; ++x)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(At(out, x, 1, k), c.expected[k]) << c.opacity;
    }
    // Black with full alpha at opacity 50 over a byte of 200 and a fourth byte of 0 halves the colour and the alpha.
    settings.color = Color(0, 0, 0, 255);
    settings.opacity = 50;
    auto const out = Applied(settings, PackedFrame(PIX_FMT_RGBA, 1, 1, {200, 200, 200, 0}));
    EXPECT_EQ(PlaneBytes(out), (std::vector<std::uint8_t>{100, 100, 100, 127}));
    settings.opacity = 0;
    auto const frame = PackedFrame(PIX_FMT_RGB24, 1, 1, {1, 2, 3});
    // Compares the frames themselves, not their bytes: at opacity 0 the input must come back
    // without a copy.
    EXPECT_EQ(Applied(settings, frame), frame);
}

// Gives an empty handle when the image cannot be loaded, so callers assert on it before use. Rows
// are copied one at a time because the image and the frame may each pad their rows to a different
// stride.
SP<IDataVideo> Portrait()
{
    QImage const image =
        QImage("/usr/lib/python3/dist-packages/skimage/data/astronaut.png").convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return {};
    auto frame = Blank(image.width(), image.height());
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < plane.rows; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + plane.rowBytes, plane.data + y * plane.stride);
    return frame;
}

TEST(PixelateTest, TheFullStrengthMakesThirtyTwoUniformBlocksAlongTheShorterSide)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    SettingsEffectPixelate settings;
    settings.scale = 100;
    auto const out = Applied(settings, photo);
    ASSERT_EQ(out->GetFrameInfo().width, 512u);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
    // 512 / 32 = 16 pixels a block.
    int uneven = 0;
    std::set<int> distinct;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // Integer division finds the block's top-left pixel: column 37 gives 37 / 16 * 16 =
            // 32. Each pixel is compared with that one.
            uneven += At(out, x, y, 1) != At(out, x / 16 * 16, y / 16 * 16, 1);
            distinct.insert(At(out, x, y, 1));
        }
    EXPECT_EQ(uneven, 0);
    // A frame of one flat colour would also have even blocks, so a spread of levels is required
    // too.
    EXPECT_GT(distinct.size(), 20u);
}

TEST(VignetteTest, LeavesTheCentreAndDarkensTheCorners)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    auto const out = Applied(SettingsEffectVignette(), photo);
    ASSERT_EQ(out->GetFrameInfo().width, 512u);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
    for (int c = 0; c < 3; ++c) {
        // The clear zone has to be exact, not merely close: where the mask leaves the colour out,
        // blending may not alter a byte.
        EXPECT_EQ(At(out, 256, 256, c), At(photo, 256, 256, c));
        EXPECT_EQ(At(out, 200, 230, c), At(photo, 200, 230, c));
        EXPECT_EQ(At(out, 0, 0, c), 0);
        EXPECT_EQ(At(out, 511, 511, c), 0);
    }
    // In the band the photo is mixed with black: darker, but not black.
    int darker = 0;
    for (int x = 400; x < 440; ++x)
        darker += At(out, x, 256, 1) < At(photo, x, 256, 1);
    // A column whose green is already 0 cannot get darker, so just over half of the 40 columns are
    // asked for.
    EXPECT_GT(darker, 20);
}

// Passes every call on to the plug-in's shape mask and counts the masks it makes. Registered as the
// default implementation, it is what the vignette creates; every other effect sees the plug-in's own.
class CountingShapeMask final : public RefCounted<IOneInputEffectVideo> {
public:
    explicit CountingShapeMask(SP<IOneInputEffectVideo> inner) : m_inner(std::move(inner)) {}

    void Process(SP<IDataVideo>& frame) override
    {
        // Counted before the call is passed on, so a mask that fails with an exception is counted
        // too.
        ++masks;
        m_inner->Process(frame);
    }
    void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>& format) override { m_inner->UpdateFormatCodec(format); }
    Core::Property GetSettings() const override { return m_inner->GetSettings(); }
    void SetSettings(Core::Property const& settings) override { m_inner->SetSettings(settings); }
    void SetSettings(Settings const& settings) override { m_inner->SetSettings(settings); }
    void Reset() override { m_inner->Reset(); }
    Core::Property GetStatistic() const override { return m_inner->GetStatistic(); }
    Settings const& GetSettingsBase() const override { return m_inner->GetSettingsBase(); }

    // Static because the vignette creates the mask through the factory and a test never holds the
    // instance. It is never set back to zero, so tests note its value and subtract.
    static inline std::atomic<int> masks{0};

private:
    SP<IOneInputEffectVideo> m_inner;
};

// Installs the counting mask on the first call and returns a vignette with default settings that
// the test can feed frame after frame. The registration is not undone, so vignettes made later in
// the same process are counted as well.
SP<IOneInputEffectVideo> CountedVignette()
{
    static bool const registered = [] {
        Effects();
        Core::CoreManager::Instance().GetEffectRegistrar().RegisterOneInput(
            &SettingsEffectShapeMask::CLASS_ID, ImplNames::DEFAULT,
            [](SP<IEffectFactory const> const& factory, SP<IFactoryDataVideo const> const& frames) {
                // The inner mask is asked for by the KELVOR name. Asking for the default would
                // lead back to this lambda and recurse without end.
                return SP<IOneInputEffectVideo>(new CountingShapeMask(
                    factory->CreateOneInput(SettingsEffectShapeMask::CLASS_ID, ImplNames::KELVOR, frames)));
            },
            nullptr);
        return true;
    }();
    static_cast<void>(registered);
    auto effect = OneInput(SettingsEffectVignette::CLASS_ID);
    effect->SetSettings(static_cast<Settings const&>(SettingsEffectVignette()));
    return effect;
}

// A grey frame of three bytes a pixel.
SP<IDataVideo> Grey(PixFmt format, int width = 64, int height = 48)
{
    // Three bytes are supplied for each pixel, so the format passed in must be a three-byte one.
    return PackedFrame(format, width, height, std::vector<std::uint8_t>(width * height * 3, 200));
}

TEST(VignetteTest, TheMaskIsMadeOnceForFramesOfOneSizeAndKeptAcrossAChangeOfFormat)
{
    auto effect = CountedVignette();
    int const before = CountingShapeMask::masks;
    // The first frame builds everything and the second reuses it. The third differs only in
    // format, so the alpha and colour frames are rebuilt from the mask already held, and the count
    // stays at 1.
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_RGB24, PIX_FMT_BGR24}) {
        SP<IDataVideo> frame = Grey(format);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixelFormat(), format);
        EXPECT_EQ(At(frame, 0, 0), 0) << "the corner takes the colour";
        EXPECT_EQ(At(frame, 32, 24), 200) << "the centre keeps the photo";
    }
    EXPECT_EQ(CountingShapeMask::masks - before, 1);
    SP<IDataVideo> other = Grey(PIX_FMT_RGB24, 80, 48);
    effect->Process(other);
    EXPECT_EQ(CountingShapeMask::masks - before, 2) << "another size makes another mask";
}

TEST(VignetteTest, ResetKeepsTheSettingsAndASettingsChangeRebuildsTheMaskForTheNextFrame)
{
    auto effect = CountedVignette();
    SettingsEffectVignette white;
    white.color = Color(255, 255, 255, 255);
    effect->SetSettings(static_cast<Settings const&>(white));
    SP<IDataVideo> frame = Grey(PIX_FMT_RGB24);
    effect->Process(frame);
    // Noted after the first frame, so the mask made for it is not part of the differences below.
    int const before = CountingShapeMask::masks;

    effect->Reset();
    EXPECT_TRUE(effect->GetSettingsBase().IsEqualTo(white));
    frame = Grey(PIX_FMT_RGB24);
    effect->Process(frame);
    EXPECT_EQ(CountingShapeMask::masks - before, 1) << "Reset drops the mask";
    EXPECT_EQ(At(frame, 0, 0), 255) << "and keeps the white";

    SettingsEffectVignette red = white;
    // A new colour by itself would only need a new colour frame. A second mask therefore shows
    // that SetSettings dropped the cached mask as Reset does.
    red.color = Color(255, 0, 0, 255);
    effect->SetSettings(static_cast<Settings const&>(red));
    frame = Grey(PIX_FMT_RGB24);
    effect->Process(frame);
    EXPECT_EQ(CountingShapeMask::masks - before, 2) << "a change of the colour alone passes through Reset";
    EXPECT_EQ(At(frame, 0, 0, 0), 255);
    // Red is 255 in both colours, so green is the byte that tells the new red from the earlier
    // white.
    EXPECT_EQ(At(frame, 0, 0, 1), 0);
}

// One pixel to look up and the source column expected there, read from the ramp's green byte.
struct ImplodeCase {
    double strength;
    int mode;
    int x, y;
    int expectedX;
};

// A frame whose green byte holds the column, so a remapped pixel tells which column it was sampled from.
SP<IDataVideo> ColumnRamp(int width, int height)
{
    // Columns have to stay below 256 to be told apart, which holds for the widths used here, 250
    // at most.
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes.insert(bytes.end(), {0, static_cast<std::uint8_t>(x), 0});
    return PackedFrame(PIX_FMT_RGB24, width, height, bytes);
}

TEST(ImplodeTest, PixelsSampleWhereTheWarpSends)
{
    // 200 x 100, strength 100: the pixel (150, 50) samples column 175 in mode 0 and 137.5 in mode 1; the centre
    // and the corner (outside the inscribed ellipse) stay.
    for (auto const& c :
         {ImplodeCase{100, 0, 150, 50, 175}, ImplodeCase{100, 1, 150, 50, 137}, ImplodeCase{100, 0, 100, 50, 100},
          ImplodeCase{100, 0, 0, 0, 0}, ImplodeCase{100, 0, 199, 50, 199}}) {
        auto const out =
            Applied(SettingsEffectImplode(c.strength, SettingsEffectImplode::Mode(c.mode)), ColumnRamp(200, 100));
        // The tolerance of 1 allows for the sample at 137.5, which falls between two columns and
        // may round either way.
        EXPECT_NEAR(At(out, c.x, c.y, 1), c.expectedX, 1) << c.mode << " " << c.x;
    }
    auto const frame = ColumnRamp(20, 10);
    // A strength this close to zero counts as no warp, and the very same frame must come back.
    EXPECT_EQ(Applied(SettingsEffectImplode(0.000001, SettingsEffectImplode::Mode(0)), frame), frame);
}

TEST(ImplodeTest, AFrameOfNoPixelsIsRefused)
{
    EXPECT_THROW(Applied(SettingsEffectImplode(50, SettingsEffectImplode::Mode(0)), Blank(0, 0)), FilterException);
}

TEST(DirectionalAreaDeformationTest, AStrokePushesByItsPeakAndARepeatDoesNotAddUp)
{
    SettingsEffectDirectionalAreaDeformation stroke(100);
    stroke.x0 = 100;
    stroke.y0 = 100;
    stroke.x1 = 200;
    stroke.y1 = 100;
    stroke.size = 40;
    auto effect = OneInput(SettingsEffectDirectionalAreaDeformation::CLASS_ID);
    effect->SetSettings(static_cast<Settings const&>(stroke));
    auto const source = ColumnRamp(250, 200);
    SP<IDataVideo> frame = source;
    effect->Process(frame);
    // D = 40 * 0.2 = 8: the pixel (150, 100) shows the source pixel (142, 100); outside the box nothing moves.
    EXPECT_EQ(At(frame, 150, 100, 1), 142);
    EXPECT_EQ(At(frame, 150, 10, 1), 150);
    EXPECT_EQ(At(frame, 230, 100, 1), 230);
    // This call receives the output of the first. If the shifts added up, the pixel would show a
    // column left of 142.
    effect->Process(frame);
    EXPECT_EQ(At(frame, 150, 100, 1), 142);
}

// Measures sharpness: the Laplacian responds to edges, so its variance falls as an image is
// blurred. The frame must be RGB24. The matrix only wraps the frame's memory, hence the stride and
// the cast away from const, and nothing writes to it. The signed CV_64F result keeps negative
// responses, which a byte result would cut to 0.
double LaplacianVariance(SP<IDataVideo> const& frame)
{
    auto const plane = SP<IDataVideo const>(frame)->GetPlane(0);
    cv::Mat const rgb(plane.rows, plane.Width(), CV_8UC3, const_cast<std::uint8_t*>(plane.data),
                      static_cast<std::size_t>(plane.stride));
    cv::Mat grey, laplacian;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    cv::Laplacian(grey, laplacian, CV_64F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(laplacian, mean, deviation);
    return deviation[0] * deviation[0];
}

SettingsEffectBlurRadial Radial(int mode, double strength, double angle)
{
    SettingsEffectBlurRadial s;
    s.mode = mode;
    s.strength = strength;
    s.angle = angle;
    return s;
}

TEST(BlurRadialTest, EveryModeBlursThePortraitAndKeepsItsSizeAndFormat)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    double const sharp = LaplacianVariance(photo);
    // Zoom, spin, motion, and strengths far beyond the copy's samples (one beyond the int range too), which are
    // held to them.
    for (auto const& s :
         {Radial(0, 0.1, 0), Radial(0, 0.1, 30), Radial(1, 0.05, 135), Radial(0, 50, 0), Radial(1, 1e300, 10)}) {
        auto const out = Applied(s, photo);
        ASSERT_EQ(out->GetFrameInfo().width, 512u);
        ASSERT_EQ(out->GetFrameInfo().height, 512u);
        ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
        // Half the photo's own variance is the limit, so a mode that returned the photo unchanged
        // would fail.
        EXPECT_LT(LaplacianVariance(out), sharp * 0.5) << s.mode << " " << s.strength << " " << s.angle;
    }
}

// The region is set on a shared clone, so the caller's frame keeps its full size and can be
// measured again elsewhere. The deep clone then turns the region into a frame of its own.
double RegionVariance(SP<IDataVideo> const& frame, cv::Rect const& rect)
{
    auto copy = SP<IDataVideo const>(frame)->Clone(IDataVideo::CloneShared);
    copy->SetRegion(rect.x, rect.y, rect.width, rect.height);
    return LaplacianVariance(copy->Clone(IDataVideo::CloneDeep));
}

TEST(TiltShiftTest, TheSharpZoneStaysSharpAndTheRestIsBlurred)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    SettingsEffectTiltShift settings;
    settings.blurA = 60;
    auto const out = Applied(settings, photo);
    ASSERT_EQ(out->GetFrameInfo().width, 512u);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
    // The sharp zone: the inner half of the default ellipse; outside: the four corner blocks.
    cv::Rect const band(192, 200, 128, 112);
    double const sharpBefore = RegionVariance(photo, band);
    // Measured from both sides, so added sharpness fails just as blur does; the corners below need
    // only lose a tenth.
    EXPECT_NEAR(RegionVariance(out, band), sharpBefore, sharpBefore * 0.1);
    for (auto const& corner :
         {cv::Rect(0, 0, 96, 96), cv::Rect(416, 0, 96, 96), cv::Rect(0, 416, 96, 96), cv::Rect(416, 416, 96, 96)})
        EXPECT_LT(RegionVariance(out, corner), RegionVariance(photo, corner) * 0.9);
}

TEST(TiltShiftTest, AFrameNarrowerThanFivePixelsIsBlurredFromACopy)
{
    std::vector<std::uint8_t> bytes;
    // Red alternates between 0 and 255 along each row. The width of 4 is even, so the stripes
    // stand in straight columns that a blur in place would visibly change.
    for (int i = 0; i < 4 * 40; ++i)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(i % 2 * 255), 0, 0});
    auto const frame = PackedFrame(PIX_FMT_RGB24, 4, 40, bytes);
    // The bytes are saved before the call so the input can be compared afterwards.
    auto const before = PlaneBytes(frame);
    auto const out = Applied(SettingsEffectTiltShift(), frame);
    EXPECT_EQ(PlaneBytes(frame), before);
    EXPECT_EQ(out->GetFrameInfo().width, 4u);
}

TEST(OilPaintTest, PaintsThePortraitInFlatterPatchesAndKeepsItsSizeAndFormat)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    auto const out = Applied(SettingsEffectOilPaint(), photo);
    ASSERT_EQ(out->GetFrameInfo().width, 512u);
    ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
    // Patches of one colour: many more pixels equal their right neighbour.
    auto flat = [](SP<IDataVideo> const& f) {
        // Counts horizontal neighbours equal in all three bytes, at most 511 in a row. Doubling
        // the photo's own count allows for areas that were flat from the start.
        int count = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x + 1 < 512; ++x)
                count += At(f, x, y, 0) == At(f, x + 1, y, 0) && At(f, x, y, 1) == At(f, x + 1, y, 1) &&
                         At(f, x, y, 2) == At(f, x + 1, y, 2);
        return count;
    };
    EXPECT_GT(flat(out), 2 * flat(photo));
    SettingsEffectOilPaint none;
    none.radius = 0;
    // With radius 0 the bytes must match; unlike the tests that compare frames, this one accepts a
    // copy.
    EXPECT_EQ(PlaneBytes(Applied(none, photo)), PlaneBytes(photo));
}

TEST(BlurRadialTest, AnUnknownModeIsRefused)
{
    auto effect = OneInput(SettingsEffectBlurRadial::CLASS_ID);
    // The refusal comes from SetSettings, before a frame is involved.
    EXPECT_THROW(effect->SetSettings(static_cast<Settings const&>(Radial(3, 0.1, 0))), std::logic_error);
}

// The size is text of the form "64x64"; among the shapes used here, 0 is a disc, 1 a square and 2
// a hexagon.
SettingsEffectBlurBokeh Bokeh(int shape, std::string const& size, double shapeSize, double blend)
{
    SettingsEffectBlurBokeh s;
    s.generator.shape = shape;
    s.generator.string1 = size;
    s.shapeSize = shapeSize;
    s.blend = blend;
    return s;
}

TEST(BlurBokehTest, BlursThePortraitAndKeepsItsSizeAndFormat)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    double const sharp = LaplacianVariance(photo);
    // A disc, a hexagon, and a half blend with the photo.
    for (auto const& s : {Bokeh(0, "64x64", 0.05, 1.0), Bokeh(2, "64x64", 0.03, 1.0), Bokeh(0, "48x48", 0.05, 0.5)}) {
        auto const out = Applied(s, photo);
        ASSERT_EQ(out->GetFrameInfo().width, 512u);
        ASSERT_EQ(out->GetFrameInfo().height, 512u);
        ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_RGB24);
        EXPECT_LT(LaplacianVariance(out), sharp * 0.5) << s.generator.shape << " " << s.shapeSize << " " << s.blend;
    }
    // An odd size comes back as it was, in the photo's format.
    auto odd = SP<IDataVideo const>(photo)->Clone(IDataVideo::CloneShared);
    // Cropping the shared clone leaves the photo whole; the deep clone passed on below is a frame
    // of exactly 301 x 199.
    odd->SetRegion(0, 0, 301, 199);
    auto const out = Applied(Bokeh(0, "64x64", 0.05, 1.0), odd->Clone(IDataVideo::CloneDeep));
    EXPECT_EQ(out->GetFrameInfo().width, 301u);
    EXPECT_EQ(out->GetFrameInfo().height, 199u);
}

TEST(BlurBokehTest, SettingsWithoutShapeSizeOrBlendLeaveTheFrame)
{
    auto const frame = PackedFrame(PIX_FMT_RGB24, 40, 30, std::vector<std::uint8_t>(3600, 77));
    for (auto const& s :
         {SettingsEffectBlurBokeh(), Bokeh(0, "", 0.05, 1.0), Bokeh(0, "64x64", 0, 1.0), Bokeh(0, "64x64", 0.05, 0)})
        EXPECT_EQ(Applied(s, frame), frame);
}

TEST(BlurBokehTest, AShapeWithoutWeightAndAShapeTooLargeAreRefused)
{
    auto const frame = PackedFrame(PIX_FMT_RGB24, 40, 30, std::vector<std::uint8_t>(3600, 77));
    // A gain of 0 or below on a full square leaves its weights summing to 0 or less.
    for (double gain : {0.0, -1.0}) {
        auto s = Bokeh(1, "8x8", 0.2, 1.0);
        s.shapeThreshold = 0.5;
        s.shapeGain = gain;
        EXPECT_THROW(Applied(s, frame), FilterException) << gain;
    }
    EXPECT_THROW(Applied(Bokeh(0, "eight", 0.2, 1.0), frame), ProcException);
    // Written as try and catch because the error code inside the exception matters, not just its
    // type. ADD_FAILURE is reached only when nothing is thrown.
    try {
        Applied(Bokeh(0, "8x8", 1.0, 1.0), frame);
        ADD_FAILURE() << "a kernel as high as the frame was accepted";
    } catch (EffectException const& e) {
        EXPECT_EQ(GetTranscodingError(e), TranscodingErrors::FrameSmallerThanKernel);
    }
}

TEST(BlurBokehTest, AMaskLevelBelowZeroPutsTheKneeAtTheDarkestLevel)
{
    // Stripes growing brighter to the right, so the mask has dark and bright points well apart.
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            bytes.insert(bytes.end(), 3, static_cast<std::uint8_t>(x / 4 % 2 ? x * 4 : 0));
    // Stripes are 4 columns wide: column 5 holds 20, column 9 holds 0 and column 63 holds 252, so
    // no level wraps past 255.
    auto const frame = PackedFrame(PIX_FMT_RGB24, 64, 64, bytes);
    auto at = [&](double level) {
        auto s = Bokeh(0, "16x16", 0.1, 0.5);
        s.maskLevel = level;
        return PlaneBytes(Applied(s, frame));
    };
    // Levels of -50, -5 and -1e300 must all give the same bytes, so a negative level is held at
    // the bottom instead of moving the knee further.
    auto const far = at(-50);
    EXPECT_EQ(at(-5), far);
    EXPECT_EQ(at(-1e300), far);
    EXPECT_NE(at(0.5), far);
    // A knee beyond the brightest level leaves the whole mask at 255, whatever the level's size.
    EXPECT_EQ(at(1e300), at(3));
    // NaN fails every ordinary comparison, so it needs a defined outcome: the same picture as
    // level 0.
    EXPECT_EQ(at(std::nan("")), at(0));
}

// The conversion writes to memory owned by the returned matrix, so the result stays valid after
// the frame is gone.
cv::Mat GreyOf(SP<IDataVideo> const& frame)
{
    auto const plane = SP<IDataVideo const>(frame)->GetPlane(0);
    cv::Mat const rgb(plane.rows, plane.Width(), CV_8UC3, const_cast<std::uint8_t*>(plane.data),
                      static_cast<std::size_t>(plane.stride));
    cv::Mat grey;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    return grey;
}

TEST(SketchTest, DrawsThePortraitInGreyAtItsSize)
{
    auto const photo = Portrait();
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png cannot be read";
    // The portrait itself, and a wide strip whose texture is extended to its width.
    auto strip = SP<IDataVideo const>(photo)->Clone(IDataVideo::CloneShared);
    strip->SetRegion(0, 100, 512, 120);
    auto wide = IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo{700, 120, 1, 1});
    // This matrix wraps the pixels of the wide frame. Its size and type match what cv::resize
    // produces, so the resize writes straight into the frame; a mismatch would make OpenCV
    // allocate other memory and leave the frame unfilled.
    cv::Mat wideRgb(120, 700, CV_8UC3, wide->GetPlane(0).data, static_cast<std::size_t>(wide->GetPlane(0).stride));
    auto const stripPlane = SP<IDataVideo const>(strip)->GetPlane(0);
    cv::resize(cv::Mat(120, 512, CV_8UC3, const_cast<std::uint8_t*>(stripPlane.data),
                       static_cast<std::size_t>(stripPlane.stride)),
               wideRgb, wideRgb.size());
    for (auto const& frame : {photo, wide}) {
        auto const out = Applied(SettingsEffectSketch(), frame);
        auto const info = frame->GetFrameInfo();
        ASSERT_EQ(out->GetFrameInfo().width, info.width);
        ASSERT_EQ(out->GetFrameInfo().height, info.height);
        ASSERT_EQ(out->GetPixelFormat(), PIX_FMT_GRAY8);
        auto const plane = SP<IDataVideo const>(out)->GetPlane(0);
        cv::Mat const drawing(plane.rows, plane.Width(), CV_8UC1, const_cast<std::uint8_t*>(plane.data),
                              static_cast<std::size_t>(plane.stride));
        cv::Mat difference;
        cv::absdiff(drawing, GreyOf(frame), difference);
        // A plain grey conversion would differ by nothing, so a mean difference above 5 shows that
        // something was drawn.
        EXPECT_GT(cv::mean(difference)[0], 5.0) << info.width;
        // Still a picture of the photo: the drawing follows its brightness.
        cv::Mat a, b;
        GreyOf(frame).convertTo(a, CV_32F);
        drawing.convertTo(b, CV_32F);
        cv::Mat correlation;
        // Image and template have the same size, so the result is a single value between -1 and 1,
        // read at (0, 0).
        cv::matchTemplate(a, b, correlation, cv::TM_CCOEFF_NORMED);
        EXPECT_GT(correlation.at<float>(0, 0), 0.5) << info.width;
    }
}

TEST(SketchLayerTest, ComposeOperatorsCombineByteByByte)
{
    // Base 200 and blend 100 (0.784 and 0.392), worked out by hand.
    struct Case {
        SettingsEffectCompose::Operator op;
        int expected;
    };
    // Multiply gives 200 * 100 / 255 = 78.4, so 78. Screen gives 255 - 55 * 155 / 255 = 221.6, so
    // 222. ColorBurn gives 255 - 55 * 255 / 100 = 114.75, so 115. ColorDodge passes 1 and is held
    // at 255.
    for (auto const& c : {Case{SettingsEffectCompose::Over, 100}, Case{SettingsEffectCompose::Multiply, 78},
                          Case{SettingsEffectCompose::Screen, 222}, Case{SettingsEffectCompose::Overlay, 188},
                          Case{SettingsEffectCompose::ColorDodge, 255}, Case{SettingsEffectCompose::ColorBurn, 115},
                          Case{SettingsEffectCompose::Darken, 100}, Case{SettingsEffectCompose::Lighten, 200},
                          Case{SettingsEffectCompose::SoftLight, 191}}) {
        auto compose = TwoInput(SettingsEffectCompose::CLASS_ID, ImplNames::DEFAULT);
        compose->SetSettings(static_cast<Settings const&>(SettingsEffectCompose(c.op)));
        auto frame = PackedFrame(PIX_FMT_GRAY8, 2, 1, {200, 200});
        compose->Process(frame, PackedFrame(PIX_FMT_GRAY8, 2, 1, {100, 100}));
        EXPECT_EQ(PlaneBytes(frame), (std::vector<std::uint8_t>(2, std::uint8_t(c.expected)))) << int(c.op);
    }
    auto compose = TwoInput(SettingsEffectCompose::CLASS_ID, ImplNames::DEFAULT);
    // An unknown operator is accepted here and refused only by Process, unlike the radial blur's
    // unknown mode.
    compose->SetSettings(static_cast<Settings const&>(SettingsEffectCompose(SettingsEffectCompose::Operator(9))));
    auto frame = PackedFrame(PIX_FMT_GRAY8, 1, 1, {1});
    EXPECT_THROW(compose->Process(frame, frame), ProcException);
}

TEST(SketchLayerTest, NoiseMovesBytesAndCharcoalDrawsEdgesDarkOnWhite)
{
    auto noise = OneInput(SettingsEffectNoiseVideo::CLASS_ID, ImplNames::DEFAULT);
    noise->SetSettings(static_cast<Settings const&>(SettingsEffectNoiseVideo(40, SettingsEffectNoiseVideo::Uniform)));
    // Starting from mid grey leaves room for the noise to move a byte either way.
    auto noisy = PackedFrame(PIX_FMT_RGB24, 32, 32, std::vector<std::uint8_t>(32 * 32 * 3, 128));
    noise->Process(noisy);
    auto const bytes = PlaneBytes(noisy);
    EXPECT_GT(std::set<std::uint8_t>(bytes.begin(), bytes.end()).size(), 50u);
    // Grey noise moves the three bytes of a pixel alike.
    EXPECT_EQ(bytes[0], bytes[1]);
    EXPECT_EQ(bytes[1], bytes[2]);

    // A black square on white: strokes along its edges, white far from them.
    std::vector<std::uint8_t> square(40 * 40, 255);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            square[static_cast<std::size_t>(y * 40 + x)] = 0;
    auto charcoal = OneInput(SettingsEffectCharcoal::CLASS_ID, ImplNames::DEFAULT);
    SettingsEffectCharcoal s;
    s.value1 = 3;
    s.value2 = 1.0;
    charcoal->SetSettings(static_cast<Settings const&>(s));
    auto frame = PackedFrame(PIX_FMT_GRAY8, 40, 40, square);
    charcoal->Process(frame);
    EXPECT_EQ(At(frame, 2, 2), 255);
    // The middle of the black square must turn white: only edges are drawn, and this point is
    // about 10 pixels from the nearest one.
    EXPECT_EQ(At(frame, 20, 20), 255);
    EXPECT_LT(At(frame, 10, 20), 128);
}

} // namespace
} // namespace Kelvor::Proc
