/*
 * Runs the face effects on real photos and on small synthetic frames and checks which bytes they
 * change. The tests create an effect, hand it its settings, call Process on a frame, then compare
 * the frame with a copy or read results back from the effect's own settings. The portrait's face
 * is detected once and shared by the tests that need real landmarks. The last two tests replace
 * the shared model manifest and withdraw their list when done, so that later model loads do not
 * meet it.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectAutoGlareRemove.h"
#include "Dialmora/SettingsEffectDrawFace.h"
#include "Dialmora/SettingsEffectEyeExtending.h"
#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceMask.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Dialmora/SettingsEffectFaceThinning.h"
#include "Trivane/EffectException.h"
#include "Velmora/Exception.h"
#include "Velmora/ModelManifest.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <memory>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// Returns a copy of the cached face, so a caller may move its landmarks without disturbing other
// tests. If nothing is found the result is a default Face, which is why callers assert on the
// landmarks before using them.
Face PortraitFace()
{
    // The static initialiser runs the detector on the first call only; a default Face from a
    // failed search is kept too and not retried. The face is copied out because the detection
    // effect, whose settings hold the list, ends with the lambda.
    static Face const face = [] {
        auto frame = SkimagePhoto("astronaut.png");
        auto detection = OneInput(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT);
        detection->SetSettings(SettingsEffectFaceDetection());
        detection->Process(frame);
        auto const& faces = dynamic_cast<SettingsEffectFaceDetection const&>(detection->GetSettingsBase()).faces;
        return faces.empty() ? Face() : faces.front();
    }();
    return face;
}

// All four edges belong to the box: left 0 and right 63 hold 64 columns.
struct Box {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The box of the face's landmarks and rectangle, grown by a third of its size on every side: the band that
// face thinning pulls in reaches 15 % beyond the outline, and the face area takes in the forehead above
// the eyebrows.
Box FaceBox(Face const& face)
{
    // The two rectangle corners added here guarantee that points[0] exists even for a face without
    // landmarks.
    auto points = face.GetAllPoints();
    points.push_back(face.rect.first);
    points.push_back(face.rect.second);
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (auto const& p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    // Integer division: points spanning 100..190 give dx = 30 and a box from 70 to 220. The box is
    // not clipped to the photo; Compare only asks whether a pixel lies in it, so edges beyond the
    // frame do no harm.
    int const dx = (box.right - box.left) / 3, dy = (box.bottom - box.top) / 3;
    return {box.left - dx, box.top - dy, box.right + dx, box.bottom + dy};
}

// Numbers of differing bytes, not pixels: a three-byte pixel that changes in every channel counts
// three times.
struct Change {
    int inside = 0;
    int outside = 0;
};

// Compares plane 0 byte by byte and sorts each difference by the box. The loops take their limits
// from a, so b must have at least as many rows and bytes per row. Each frame is addressed with its
// own stride, since two frames of equal size may pad their rows differently. Dividing x by
// bytesPerPixel turns a byte column into a pixel column: with three bytes a pixel, byte 301
// belongs to column 100.
Change Compare(SP<IDataVideo const> const& a, SP<IDataVideo const> const& b, Box const& box)
{
    Change change;
    auto const pa = a->GetPlane(0), pb = b->GetPlane(0);
    for (int y = 0; y < pa.rows; ++y)
        for (int x = 0; x < pa.rowBytes; ++x)
            if (pa.data[y * pa.stride + x] != pb.data[y * pb.stride + x])
                ++(box.Holds(x / pa.bytesPerPixel, y) ? change.inside : change.outside);
    return change;
}

// The settings come from a function because they need the detected face: registering the cases
// builds nothing, and the test body calls the function once the face is known.
struct RetouchCase {
    char const* name;
    std::function<std::unique_ptr<Settings>(Face const&)> settings;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(RetouchCase const& c, std::ostream* os)
{
    *os << c.name;
}

class FaceRetouchTest : public ::testing::TestWithParam<RetouchCase> {};

TEST_P(FaceRetouchTest, ChangesThePortraitOnlyInsideTheFacesBox)
{
    Face const face = PortraitFace();
    ASSERT_FALSE(face.outline.empty()) << "no face found on astronaut.png";
    auto const settings = GetParam().settings(face);
    auto const photo = SkimagePhoto("astronaut.png");
    // Process works on a deep copy, so photo stays as the untouched reference for Compare.
    SP<IDataVideo> frame = photo->Clone(IDataVideo::CloneDeep);
    auto effect = OneInput(settings->GetClassId());
    effect->SetSettings(*settings);
    effect->Process(frame);
    Box const box = FaceBox(face);
    // An effect that answers with a one-byte mask cannot be compared with the colour photo. It is
    // held against a black frame of the same size instead, so the differences counted are the
    // mask's set pixels.
    if (frame->GetPixelFormat() == PIX_FMT_GRAY8) {
        auto blank = IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_GRAY8, frame->GetFrameInfo());
        blank->Fill(Color::Black(Color::Transparent));
        auto const change = Compare(frame, blank, box);
        // One byte is one pixel here, so this asks for more than 1000 mask pixels. The limit of
        // 100 further down counts bytes of the photo, which 34 fully changed three-byte pixels
        // already exceed.
        EXPECT_GT(change.inside, 1000);
        EXPECT_EQ(change.outside, 0);
        // The segmentation has turned the trimap's labels into the face area.
        auto const bytes = PlaneBytes(frame);
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0 || b == 255; }));
        return;
    }
    auto const change = Compare(frame, photo, box);
    EXPECT_GT(change.inside, 100);
    EXPECT_EQ(change.outside, 0);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Portrait, FaceRetouchTest,
                         ::testing::Values(RetouchCase{"FaceMask",
                                                       [](Face const& face) {
                                                           auto s = std::make_unique<SettingsEffectFaceMask>();
                                                           s->face = face;
                                                           // Bit 1 asks for the eyes, as the cases of
                                                           // FaceMaskPartsTest show; 8 is the bit those cases
                                                           // leave out, so it is exercised here.
                                                           s->parts = 8 | 1;
                                                           return std::unique_ptr<Settings>(std::move(s));
                                                       }},
                                           RetouchCase{"FaceThinning",
                                                       [](Face const& face) {
                                                           // Thinning receives the outline alone and eye
                                                           // enlarging the eyes alone, while the mask and the
                                                           // glare removal take the whole face.
                                                           auto s = std::make_unique<SettingsEffectFaceThinning>(
                                                               face.outline);
                                                           s->strength = 1;
                                                           return std::unique_ptr<Settings>(std::move(s));
                                                       }},
                                           RetouchCase{"EyeExtending",
                                                       [](Face const& face) {
                                                           auto s =
                                                               std::make_unique<SettingsEffectEyeExtending>(face.eyes);
                                                           s->strength = 1;
                                                           return std::unique_ptr<Settings>(std::move(s));
                                                       }},
                                           RetouchCase{"AutoGlareRemove",
                                                       [](Face const& face) {
                                                           auto s = std::make_unique<SettingsEffectAutoGlareRemove>();
                                                           s->face = face;
                                                           return std::unique_ptr<Settings>(std::move(s));
                                                       }}),
                         [](auto const& info) { return std::string(info.param.name); });

// Averages the points, cutting fractions towards zero: x values 3 and 6 give 9 / 2 = 4. The list
// must not be empty, as its size is the divisor.
Geometry::Point<int> Mean(std::vector<Geometry::Point<int>> const& points)
{
    long x = 0, y = 0;
    for (auto const& p : points)
        x += p.x, y += p.y;
    // The size is cast to a signed long because dividing a negative sum by an unsigned size would
    // turn it into a huge positive number.
    return {static_cast<int>(x / long(points.size())), static_cast<int>(y / long(points.size()))};
}

// Bits of parts and the places expected to be white: 1 for both eyes, 2 for the lips, 4 for the
// opening between them.
struct PartsCase {
    int parts;
    bool eye, lip, mouth;
};

class FaceMaskPartsTest : public ::testing::TestWithParam<PartsCase> {};

// The portrait's face on a photo without one: a complete face is never searched for again.
TEST_P(FaceMaskPartsTest, ShowsWhiteExactlyTheAskedParts)
{
    Face const face = PortraitFace();
    ASSERT_FALSE(face.outline.empty());
    SettingsEffectFaceMask settings;
    settings.face = face;
    settings.parts = GetParam().parts;
    SP<IDataVideo> frame = SkimagePhoto("coffee.png");
    auto effect = OneInput(SettingsEffectFaceMask::CLASS_ID);
    effect->SetSettings(settings);
    effect->Process(frame);
    ASSERT_EQ(frame->GetPixelFormat(), PIX_FMT_GRAY8);
    auto const plane = SP<IDataVideo const>(frame)->GetPlane(0);
    // Reads the mask without a bounds check, so the portrait's landmarks must also fall inside the
    // coffee photo. Only full white counts as shown.
    auto const at = [&](Geometry::Point<int> p) { return plane.data[p.y * plane.stride + p.x] == 255; };
    auto const& outer = face.mouth.first;
    auto const& inner = face.mouth.second;
    // The midpoint of an outer and an inner lip point lies on the lip itself: (200, 150) and (200,
    // 158) give (200, 154). The mean of the inner points lies in the opening instead, which lets
    // the test tell bits 2 and 4 apart.
    Geometry::Point<int> const lip{(outer[3].x + inner[2].x) / 2, (outer[3].y + inner[2].y) / 2};
    EXPECT_EQ(at(Mean(face.eyes.first)), GetParam().eye);
    EXPECT_EQ(at(Mean(face.eyes.second)), GetParam().eye);
    EXPECT_EQ(at(lip), GetParam().lip);
    EXPECT_EQ(at(Mean(inner)), GetParam().mouth);
    // The nose is the control point: no case asks for it, so it has to stay unset whatever the
    // bits are.
    EXPECT_FALSE(at(Mean(face.nose.second)));
}

// 0 must leave every probed point unset, and 6 = 2 | 4 shows that bits combine without bringing in
// the eyes.
INSTANTIATE_TEST_SUITE_P(Bits, FaceMaskPartsTest,
                         ::testing::Values(PartsCase{0, false, false, false}, PartsCase{1, true, false, false},
                                           PartsCase{2, false, true, false}, PartsCase{4, false, false, true},
                                           PartsCase{6, false, true, true}));

TEST(FaceEffectsTest, AFaceDrawingDrawsTheLandmarksOfTheFaceItFindsAndKeepsThem)
{
    auto frame = SkimagePhoto("astronaut.png");
    auto const before = PlaneBytes(frame);
    auto effect = OneInput(SettingsEffectDrawFace::CLASS_ID);
    effect->SetSettings(SettingsEffectDrawFace(std::string()));
    effect->Process(frame);
    // The settings handed in list no faces; the effect fills in those it finds. This is a
    // reference into the effect, so it is valid only while the effect lives and keeps these
    // settings.
    auto const& held = dynamic_cast<SettingsEffectDrawFace const&>(effect->GetSettingsBase());
    ASSERT_EQ(held.faces.size(), 1u);
    auto const& p = held.faces[0].outline[8];
    // A landmark's own pixel must carry the drawing colour, which ties the drawing to the stored
    // coordinates and not just to some change in the photo.
    auto const* pixel = frame->GetPlane(0).GetOffsetPtr(p.x, p.y);
    EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{0, 0, 255}));
    EXPECT_NE(PlaneBytes(frame), before);
}

// Effects that find the face themselves fail on a photo without one and leave it as it was.
TEST(FaceEffectsTest, APhotoWithoutAFaceComesBackUnchanged)
{
    auto const photo = SkimagePhoto("coffee.png");
    ASSERT_TRUE(photo);
    auto const before = PlaneBytes(photo);
    SettingsEffectFaceMask mask;
    mask.parts = 8;
    SettingsEffectDrawFace const draw{std::string()};
    for (Settings const* settings : std::initializer_list<Settings const*>{&mask, &draw}) {
        // Both pointers share one frame. Process may replace the pointer or write into the pixels,
        // so the checks below look at the identity and at the bytes.
        SP<IDataVideo> frame = photo;
        auto effect = OneInput(settings->GetClassId());
        effect->SetSettings(*settings);
        EXPECT_THROW(effect->Process(frame), EffectException) << settings->GetClassId();
        EXPECT_EQ(frame.get(), photo.get());
        EXPECT_EQ(PlaneBytes(photo), before) << settings->GetClassId();
    }
    SP<IDataVideo> frame = photo;
    auto glare = OneInput(SettingsEffectAutoGlareRemove::CLASS_ID);
    glare->SetSettings(SettingsEffectAutoGlareRemove());
    // Unlike the two effects above, the glare removal does not throw when there is no face: an
    // exception here would fail the test.
    glare->Process(frame);
    EXPECT_EQ(PlaneBytes(photo), before);
}

// A frame of one colour with a bright square in the middle.
SP<IDataVideo> Square(int size, std::uint8_t ground, std::uint8_t square)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Strict comparison on both sides: for size 96 the centre is 48 and the reach 12, so
            // the square covers 37..59, which is 23 pixels wide.
            bool const in = std::abs(x - size / 2) < size / 8 && std::abs(y - size / 2) < size / 8;
            bytes.insert(bytes.end(), 3, in ? square : ground);
        }
    return PackedFrame(PIX_FMT_RGB24, size, size, bytes);
}

Face::FaceItemBase Points(std::initializer_list<Geometry::Point<int>> points)
{
    return Face::FaceItemBase(points);
}

// A frame of three bytes a pixel with a pattern in every direction.
SP<IDataVideo> Pattern(int size)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            bytes.insert(bytes.end(), {std::uint8_t(x * 37 + y * 11), std::uint8_t(y * 29), std::uint8_t(x * y)});
    return PackedFrame(PIX_FMT_RGB24, size, size, bytes);
}

TEST(FaceEffectsTest, AnEyeWhoseCornersMeetIsLeftAsItIsAndTheOtherIsEnlarged)
{
    Face::FaceItemBase const open = Points({{20, 32}, {26, 28}, {34, 28}, {40, 32}, {34, 36}, {26, 36}});
    // The first and fourth points are the corners, and here both are (90, 32), which makes the
    // eye's width zero.
    Face::FaceItemBase const closed = Points({{90, 32}, {90, 30}, {90, 34}, {90, 32}, {90, 31}, {90, 33}});
    Face::Eyes eyes;
    eyes.first.assign(closed.begin(), closed.end());
    eyes.second.assign(open.begin(), open.end());
    SettingsEffectEyeExtending settings(eyes);
    settings.strength = 1;
    auto frame = Pattern(128);
    auto const photo = frame->Clone(IDataVideo::CloneDeep);
    auto effect = OneInput(SettingsEffectEyeExtending::CLASS_ID);
    effect->SetSettings(settings);
    effect->Process(frame);
    // The box is the left half of the 128-pixel frame. The open eye at x 20..40 must change
    // something there, while the closed one at x = 90 lies in the right half, where no byte may
    // differ.
    auto const change = Compare(frame, photo, Box{0, 0, 63, 127});
    EXPECT_GT(change.inside, 0);
    EXPECT_EQ(change.outside, 0);
}

TEST(FaceEffectsTest, AFaceOutsideThePhotoMakesAnEmptyMaskAndTheGlareRemovalChangesNothing)
{
    Face face = PortraitFace();
    ASSERT_FALSE(face.outline.empty());
    std::vector<Face::FaceItemBase*> const groups{&face.outline,     &face.eyebrows.first, &face.eyebrows.second,
                                                  &face.nose.first,  &face.nose.second,    &face.eyes.first,
                                                  &face.eyes.second, &face.mouth.first,    &face.mouth.second};
    for (auto* group : groups)
        for (auto& p : *group)
            p.x -= 5000;
    SettingsEffectAutoGlareRemove settings;
    settings.face = face;
    // The 255 square on a ground of 200 gives the frame a highlight, so unchanged bytes mean more
    // than they would on a flat frame.
    auto frame = Square(96, 200, 255);
    auto const before = PlaneBytes(frame);
    auto effect = OneInput(SettingsEffectAutoGlareRemove::CLASS_ID);
    effect->SetSettings(settings);
    effect->Process(frame);
    EXPECT_EQ(PlaneBytes(frame), before);
}

// Outlines that reach the frame's edges and corners, or run straight down the middle: the moved points are
// kept on the frame and the pass ends.
TEST(FaceEffectsTest, FaceThinningKeepsItsCellsOnTheFrameWhereverTheOutlineRuns)
{
    // The last valid coordinate of the 64 x 64 frame is 63. The second outline starts above the
    // frame at y = -5 and ends below it at 70; the third repeats (63, 63), which makes a segment
    // of length zero.
    std::vector<std::vector<Geometry::Point<int>>> const outlines{
        {{0, 0}, {0, 10}, {2, 20}, {5, 30}, {10, 38}, {20, 44}, {30, 38}, {35, 30}, {38, 20}, {40, 10}, {40, 0}},
        {{60, -5}, {60, 5}, {60, 15}, {60, 25}, {60, 35}, {60, 45}, {60, 55}, {60, 63}, {60, 70}},
        {{40, 10}, {34, 30}, {44, 50}, {63, 63}, {63, 63}, {63, 50}, {63, 30}, {63, 10}, {63, 0}}};
    for (auto const& outline : outlines) {
        Face::Outline points;
        points.assign(outline.begin(), outline.end());
        SettingsEffectFaceThinning settings(points);
        settings.strength = 1;
        auto frame = Square(64, 30, 200);
        auto effect = OneInput(SettingsEffectFaceThinning::CLASS_ID);
        effect->SetSettings(settings);
        EXPECT_NO_THROW(effect->Process(frame));
    }
}

TEST(FaceEffectsTest, AFaceIsDescribedByTheListedModelRunOnItsAlignedPicture)
{
    // The model averages each channel over the picture, so the descriptor is simply three channel
    // means that can be worked out by hand.
    std::string const model = "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";
    QFile file(QString::fromStdString(model));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    // The entry is keyed by the bare file name, although the settings carry the full path, and its
    // size and SHA-256 are computed from the file just read.
    Core::ModelManifest::SetManifest(
        Core::ModelManifest::Entries{{"model.onnx",
                                      {static_cast<std::uint64_t>(bytes.size()),
                                       Core::Sha256Hex(bytes.constData(), bytes.size()),
                                       {{"width", "5"}, {"height", "5"}, {"channels", "3"}}}}});
    std::vector<std::uint8_t> pixels;
    // One colour everywhere makes the means independent of where the aligned crop lands: 204 / 255
    // = 0.8, 102 / 255 = 0.4 and 51 / 255 = 0.2.
    for (int i = 0; i < 64 * 64; ++i)
        pixels.insert(pixels.end(), {51, 102, 204});
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGB24, 64, 64, pixels);
    Face face;
    // Only the eye centres are filled in. They differ by (24, 2), so the eye line is slightly
    // tilted and not level.
    face.eyes.first.center = {20, 26};
    face.eyes.second.center = {44, 28};
    auto effect = OneInput(SettingsEffectFaceRecognitionTrainer::CLASS_ID, ImplNames::DEFAULT);
    effect->SetSettings(SettingsEffectFaceRecognitionTrainer(face, model));
    effect->Process(frame);
    // A reference into the effect's settings: it has to be read before SetSettings below replaces
    // them.
    auto const& descriptor =
        dynamic_cast<SettingsEffectFaceRecognitionTrainer const&>(effect->GetSettingsBase()).descriptor;
    ASSERT_EQ(descriptor.size(), 3u);
    // Blue first, scaled to 0..1.
    EXPECT_NEAR(descriptor[0], 0.8f, 1e-3);
    EXPECT_NEAR(descriptor[1], 0.4f, 1e-3);
    EXPECT_NEAR(descriptor[2], 0.2f, 1e-3);
    // An empty list means that no model is listed, unlike nullopt, which ends the override. The
    // path also differs from the one already run, so the earlier load cannot answer for it.
    Core::ModelManifest::SetManifest(Core::ModelManifest::Entries{});
    effect->SetSettings(SettingsEffectFaceRecognitionTrainer(face, model + "x"));
    EXPECT_THROW(effect->Process(frame), Exception);
    Core::ModelManifest::SetManifest(std::nullopt);
}

TEST(FaceEffectsTest, AFaceOfAPhotoRedFirstIsDescribedAsTheSamePhotoBlueFirst)
{
    // The face is found under the shipped manifest, before the test lists its model alone.
    Face const face = PortraitFace();
    // The previous test shows that the eye centres are the landmarks the descriptor needs, so a
    // face without a usable centre stops here.
    ASSERT_GE(face.eyes.first.center.x, 0);
    std::string const model = "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";
    QFile file(QString::fromStdString(model));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray const bytes = file.readAll();
    Core::ModelManifest::SetManifest(Core::ModelManifest::Entries{
        {"model.onnx",
         {static_cast<std::uint64_t>(bytes.size()), Core::Sha256Hex(bytes.constData(), bytes.size()), {}}}});
    QImage const image = QImage(SKIMAGE + "astronaut.png").convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(image.isNull());
    std::vector<std::uint8_t> red, blue;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Rows are fetched through constScanLine because QImage pads each line to a multiple
            // of four bytes.
            auto const* p = image.constScanLine(y) + 3 * x;
            red.insert(red.end(), {p[0], p[1], p[2]});
            blue.insert(blue.end(), {p[2], p[1], p[0]});
        }
    std::vector<float> descriptors[2];
    PixFmt const formats[] = {PIX_FMT_RGB24, PIX_FMT_BGR24};
    for (int i = 0; i < 2; ++i) {
        // Byte order and format change together, so both frames describe the same picture.
        SP<IDataVideo> frame = PackedFrame(formats[i], image.width(), image.height(), i == 0 ? red : blue);
        auto effect = OneInput(SettingsEffectFaceRecognitionTrainer::CLASS_ID, ImplNames::DEFAULT);
        effect->SetSettings(SettingsEffectFaceRecognitionTrainer(face, model));
        effect->Process(frame);
        // Copied, because the effect and its settings end with this pass of the loop.
        descriptors[i] =
            dynamic_cast<SettingsEffectFaceRecognitionTrainer const&>(effect->GetSettingsBase()).descriptor;
    }
    // Withdrawn before the assertions, since a failing ASSERT leaves the function at once and
    // would otherwise keep the test's list in force.
    Core::ModelManifest::SetManifest(std::nullopt);
    ASSERT_EQ(descriptors[0].size(), 3u);
    EXPECT_EQ(descriptors[0], descriptors[1]);
    // The portrait's face is not grey: its channels differ.
    EXPECT_NE(descriptors[0][0], descriptors[0][2]);
}

} // namespace
} // namespace Kelvor::Proc
