/*
 * Runs face detection on sample photos and checks the count, position and scale of what it finds.
 * The effect reports through its settings: Detect sets them, processes the frame and then reads
 * the faces from the effect's own settings object. The photo itself must come out unchanged, and a
 * landmark model with a single altered bit must be refused.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Fetchwell/FaceLayerEffects.h"
#include "Velmora/Exception.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

std::vector<Face> Detect(SP<IDataVideo> frame, std::string const& source = {})
{
    auto effect = OneInput(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT);
    effect->SetSettings(SettingsEffectFaceDetection(source));
    effect->Process(frame);
    // The faces are copied out before the effect is released. The reference cast throws
    // std::bad_cast if the effect held settings of another class.
    return dynamic_cast<SettingsEffectFaceDetection const&>(effect->GetSettingsBase()).faces;
}

TEST(FaceDetectionTest, ThePortraitHasOneFaceWithItsSixtyEightLandmarksInsideItsRectangle)
{
    auto photo = SkimagePhoto("astronaut.png");
    ASSERT_TRUE(photo) << "astronaut.png (python3-skimage) cannot be read";
    // Detect gets its own pointer to this same frame, so comparing the bytes afterwards reveals
    // any writing into the caller's picture.
    auto const before = PlaneBytes(photo);
    auto const faces = Detect(photo);
    ASSERT_EQ(faces.size(), 1u);
    auto const& face = faces[0];
    auto const points = face.GetAllPoints();
    // GetAllPoints returns two points more than the landmarks, 70 in all.
    EXPECT_EQ(points.size() - 2, 68u);
    auto const [p, q] = face.rect;
    for (auto const& point : points) {
        // Landmarks may lie up to 20 pixels outside the rectangle on each side; p is its upper
        // left corner and q its lower right.
        EXPECT_GE(point.x, p.x - 20);
        EXPECT_LE(point.x, q.x + 20);
        EXPECT_GE(point.y, p.y - 20);
        EXPECT_LE(point.y, q.y + 20);
    }
    // The eyes lie above the mouth, the first eye on the left of the picture.
    EXPECT_LT(face.eyes.first.center.x, face.eyes.second.center.x);
    EXPECT_LT(face.eyes.first.center.y, face.mouth.first[3].y);
    EXPECT_EQ(PlaneBytes(photo), before);
}

TEST(FaceDetectionTest, ALargePhotoIsSearchedSmallerAndItsLandmarksComeBackInItsOwnPixels)
{
    auto const small = Detect(SkimagePhoto("astronaut.png"));
    auto const large = Detect(SkimagePhoto("astronaut.png", 4));
    ASSERT_EQ(small.size(), 1u);
    ASSERT_EQ(large.size(), 1u);
    auto const a = small[0].GetAllPoints();
    auto const b = large[0].GetAllPoints();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The photo is four times as large, so a landmark at 100 is expected at 400, give or take
        // 12. That margin equals three pixels of the small photo.
        EXPECT_NEAR(b[i].x, 4 * a[i].x, 12) << i;
        EXPECT_NEAR(b[i].y, 4 * a[i].y, 12) << i;
    }
}

TEST(FaceDetectionTest, APhotoWithoutAFaceGivesNoFaceAndStaysAsItWas)
{
    auto photo = SkimagePhoto("coffee.png");
    ASSERT_TRUE(photo);
    auto const before = PlaneBytes(photo);
    EXPECT_TRUE(Detect(photo).empty());
    EXPECT_EQ(PlaneBytes(photo), before);
}

TEST(FaceDetectionTest, AnAlteredLandmarkModelIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    QString const copy = dir.filePath("shape_predictor_68_face_landmarks.dat");
    // Works on a copy in a temporary directory, so the installed model stays intact for the other
    // tests.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(DefaultFaceLandmarksPath()), copy));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 2);
    char byte = 0;
    file.getChar(&byte);
    // Reading the byte moved the position on by one, so it has to go back before writing. Flipping
    // the lowest bit always changes the byte and keeps the file size.
    file.seek(file.size() / 2);
    file.putChar(static_cast<char>(byte ^ 1));
    // Closing writes out the buffered byte; without it, Detect could still read the unaltered
    // model.
    file.close();
    EXPECT_THROW(Detect(SkimagePhoto("astronaut.png"), copy.toStdString()), Exception);
}

} // namespace
} // namespace Kelvor::Proc
