/*
 * Drives the photo core from end to end: a test writes a small photo with four coloured quadrants,
 * opens it, applies packages of effects through the drawer and saves through the core's IO.
 * Results are judged from the files on disk, by size, corner colours and tags, and from the
 * statuses and events the core gives. The fixture's photo path is shared state: Open reads
 * whatever file it names at that moment, so a test that needs another photo replaces the file or
 * the path first.
 */
#include "Crestal/CrestalException.h"
#include "Crestal/CropSettings.h"
#include "Crestal/FlipSettings.h"
#include "Crestal/ICoreEventHandler.h"
#include "Crestal/ICrestal.h"
#include "Crestal/IDrawerEventHandler.h"
#include "Crestal/IStatisticsEventHandler.h"
#include "Crestal/MetadataSettings.h"
#include "Crestal/ResizeSettings.h"
#include "Crestal/TransposeSettings.h"

#include "Wendrik/DecodeLimits.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/HeicMaker.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace Kelvor;
using namespace Kelvor::Crestal;
using M = Proc::IImageMetadata;

namespace {

// The quadrant colours of TestSupport::QuadrantImage.
enum Quadrant { Red, Green, Blue, Yellow };

// One coarse threshold per channel absorbs the small colour shifts of JPEG compression. Yellow has
// to be tested first, because it would also pass as red: (250, 240, 10) is yellow, (250, 10, 10)
// red. Whatever is neither red nor green counts as blue, black included.
Quadrant Classify(QColor const& c)
{
    if (c.red() > 128 && c.green() > 128)
        return Yellow;
    if (c.red() > 128)
        return Red;
    if (c.green() > 128)
        return Green;
    return Blue;
}

// The colours at the four corners of an image file as shown (top-left, top-right, bottom-left, bottom-right).
std::vector<Quadrant> Corners(QString const& path)
{
    QImage const image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    // The samples lie two pixels in from each edge: at a width of 80 the left one is at x = 2 and
    // the right one at 77, with 0 and 1, and 78 and 79, outside them.
    int const w = image.width() - 3;
    int const h = image.height() - 3;
    return {Classify(image.pixelColor(2, 2)), Classify(image.pixelColor(w, 2)), Classify(image.pixelColor(2, h)),
            Classify(image.pixelColor(w, h))};
}

// Wraps a single effect. The default event name is that of the flip whatever the effect is, so a
// test that checks the event of another effect must pass its name.
EffectsSettings Package(SP<IEffectSettings> settings,
                        std::string const& name = IStatisticsEventHandler::NAME_EFFECT_FLIP)
{
    EffectsSettings package;
    package.settings.push_back(std::move(settings));
    package.statistic.name = name;
    return package;
}

SP<IEffectSettings> Flip(bool h, bool v)
{
    return SP<IEffectSettings>(new FlipSettings(Proc::SettingsEffectFlip(h, v)));
}

SP<IEffectSettings> Turn(int mode)
{
    return SP<IEffectSettings>(new TransposeSettings(TransposeSettings::FromMode(mode)));
}

// Only the resizer's values are set; the unit and resolution keep the defaults of ResizeSettings,
// pixels and -1.
SP<IEffectSettings> Resize(int w, int h)
{
    Proc::SettingsResizer resizer;
    resizer.width = w;
    resizer.height = h;
    resizer.mode = 2;
    return SP<IEffectSettings>(new ResizeSettings(resizer));
}

SP<IEffectSettings> Crop(int x, int y, int w, int h)
{
    return SP<IEffectSettings>(new CropSettings(CropRegion(x, y, w, h)));
}

class PhotoCoreTest : public ::testing::Test {
protected:
    // The photo is twice as wide as high so that a quarter turn shows in its size as well as in
    // its corners. The tags are written second, into the finished JPEG.
    void SetUp() override
    {
        photo = dir.File("photo.jpg");
        TestSupport::WriteImage(TestSupport::QuadrantImage(80, 40), photo);
        TestSupport::WriteExif(photo, {{"Image", "Model", "K2"}, {"Photo", "DateTimeOriginal", "2021:01:02 03:04:05"}});
    }

    // The initializer is a copy, so filling in the path leaves the caller's own unchanged; a path
    // the caller had set is replaced by the fixture's photo.
    SP<ICrestal> Open(ICrestal::Initializer initializer = {})
    {
        initializer.filePath = ioPath(photo.toStdString());
        return ICrestal::Create(initializer);
    }

    // For saves that must succeed. Tests of a refused or needless save call the IO themselves,
    // because they need the status and the error that this helper drops.
    static QString Save(ICrestal& core)
    {
        ioPath written;
        boost::exception_ptr error;
        EXPECT_EQ(core.GetIO()->Save(written, error), ICrestalIO::SAVE_OK);
        return written.toQString();
    }

    TestSupport::TempDir dir;
    QString photo;
};

// One effect with the size and corners expected in the saved file. The effect is held as a
// function, so that it is created when the test runs and not while the list of cases is built.
struct EffectCase {
    char const* name;
    std::function<SP<IEffectSettings>()> settings;
    QSize size;
    std::vector<Quadrant> corners;
};

class PhotoCoreEffectTest : public PhotoCoreTest, public ::testing::WithParamInterface<EffectCase> {};

} // namespace

TEST_P(PhotoCoreEffectTest, AppliesThePackageAndWritesTheResultBesideThePhoto)
{
    auto const core = Open();
    auto const drawer = core->GetDrawer();
    auto const before = drawer->GetChangeCounter();

    drawer->Apply(Package(GetParam().settings()), {});

    EXPECT_NE(drawer->GetChangeCounter(), before);
    auto const written = Save(*core);
    EXPECT_EQ(QFileInfo(written).absolutePath(), QFileInfo(photo).absolutePath());
    EXPECT_EQ(QImage(written).size(), GetParam().size);
    EXPECT_EQ(Corners(written), GetParam().corners);
    EXPECT_EQ(Corners(photo), (std::vector<Quadrant>{Red, Green, Blue, Yellow})); // the photo is untouched
}

// The corners follow from red, green / blue, yellow. A quarter turn clockwise brings the
// bottom-left corner to the top left, giving blue, red / yellow, green, and 80 x 40 becomes 40 x
// 80. The crop starts at (40, 20), so only 40 of its 500 columns and 20 of its 500 rows lie inside
// the image, all of them in the yellow quadrant.
INSTANTIATE_TEST_SUITE_P(
    Effects, PhotoCoreEffectTest,
    ::testing::Values(
        EffectCase{"FlipH", [] { return Flip(true, false); }, {80, 40}, {Green, Red, Yellow, Blue}},
        EffectCase{"FlipV", [] { return Flip(false, true); }, {80, 40}, {Blue, Yellow, Red, Green}},
        EffectCase{"TurnRight", [] { return Turn(1); }, {40, 80}, {Blue, Red, Yellow, Green}},
        EffectCase{"TurnLeft", [] { return Turn(3); }, {40, 80}, {Green, Yellow, Red, Blue}},
        EffectCase{"Resize", [] { return Resize(40, 20); }, {40, 20}, {Red, Green, Blue, Yellow}},
        // A crop that reaches past the image keeps only what lies inside it.
        EffectCase{"Crop", [] { return Crop(40, 20, 500, 500); }, {40, 20}, {Yellow, Yellow, Yellow, Yellow}}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(PhotoCoreTest, SavedFileKeepsTheTagsAndIsUprightWithOrientationNormal)
{
    TestSupport::WriteExif(photo, {{"Image", "Orientation", "6"}}); // shown turned a quarter clockwise
    auto const core = Open();
    // The stored image is 80 wide, so a width of 40 shows that the orientation was already applied
    // on opening.
    EXPECT_EQ(core->GetDrawer()->GetFrameInfo(-1).width, 40u);
    // The pixels are upright by now; with the old value 6 left in the saved file, a viewer would
    // turn them a second time.
    core->GetIO()->GetMetadata()->Set(M::EXIF, M::BLOCK_IMAGE, M::TAG_ORIENTATION, M::VAL_ORIENTATION_NORMAL);
    core->GetDrawer()->Apply(Package(Flip(true, false)), {});

    auto const written = Save(*core);

    MetadataSettings settings;
    settings.CreateMetadata(ioPath(written.toStdString()), {});
    auto const metadata = settings.GetMetadata();
    EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_IMAGE, M::TAG_ORIENTATION)), "1");
    EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_IMAGE, "Model")), "K2");
    EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_PHOTO, "DateTimeOriginal")), "2021:01:02 03:04:05");
    // Upright 40 x 80 was blue, red / yellow, green; the flip mirrors it.
    EXPECT_EQ(Corners(written), (std::vector<Quadrant>{Red, Blue, Green, Yellow}));
}

TEST_F(PhotoCoreTest, UndoReplaysFromTheOriginalAndRedoReappliesTheStep)
{
    auto const core = Open();
    auto const drawer = core->GetDrawer();
    auto& undo = drawer->GetUndo();
    drawer->Apply(Package(Turn(1)), {});
    drawer->Apply(Package(Flip(true, false)), {});
    // The frame after both steps is held on to, to be compared with the one that redo produces.
    auto const edited = drawer->GetFrame(-1);

    undo.Undo();
    undo.Undo();

    EXPECT_FALSE(undo.CanUndo());
    EXPECT_EQ(undo.GetRedoCount(), 2u);
    EXPECT_TRUE(core->GetDocument()->IsUnmodified());
    // The turn had made the image 40 wide, so 80 means that both steps are gone and not just the
    // flip.
    EXPECT_EQ(drawer->GetFrameInfo(-1).width, 80u);
    EXPECT_TRUE(drawer->GetSettings(-1).empty());

    undo.Redo();
    undo.Redo();

    EXPECT_EQ(drawer->GetSettings(-1).size(), 2u);
    EXPECT_NE(IEffectSettings::Find(drawer->GetSettings(-1), Proc::SettingsEffectFlip::CLASS_ID), nullptr);
    auto const again = drawer->GetFrame(-1);
    auto const a = edited->GetPlane(0);
    auto const b = again->GetPlane(0);
    ASSERT_EQ(a.rows, b.rows);
    // Comparing the first row is enough to notice a lost flip: after the turn alone it runs from
    // blue to red, after both steps from red to blue. A lost turn would already have failed on the
    // number of rows, 40 against 80.
    EXPECT_EQ(std::memcmp(a.data, b.data, static_cast<std::size_t>(a.rowBytes)), 0);
}

TEST_F(PhotoCoreTest, PackageThatChangesNoPixelLeavesTheCounterAndSavesNothing)
{
    // An image of one colour looks the same after a flip in both directions, so the effect runs
    // but yields equal pixels.
    QImage plain(32, 32, QImage::Format_RGB888);
    plain.fill(QColor(10, 200, 30));
    TestSupport::WriteImage(plain, photo);
    auto const core = Open();
    auto const drawer = core->GetDrawer();
    auto const before = drawer->GetChangeCounter();

    drawer->Apply(Package(Flip(true, true)), {});

    EXPECT_EQ(drawer->GetChangeCounter(), before);
    EXPECT_FALSE(drawer->GetUndo().CanUndo());
    // The package's event name is recorded even though there is nothing to undo or save.
    EXPECT_EQ(drawer->GetStatistics().first, IStatisticsEventHandler::NAME_EFFECT_FLIP);
    ioPath written;
    boost::exception_ptr error;
    EXPECT_EQ(core->GetIO()->Save(written, error), ICrestalIO::SAVE_UNCHANGED);
    EXPECT_TRUE(written.empty());
}

TEST_F(PhotoCoreTest, CropOutsideTheImageIsRefusedAndChangesNothing)
{
    auto const core = Open();
    auto const drawer = core->GetDrawer();

    // The first crop begins at x = 100, beyond the 80 columns of the photo; the second lies inside
    // it but has no width.
    EXPECT_THROW(drawer->Apply(Package(Crop(100, 0, 20, 20)), {}), CrestalException);
    EXPECT_THROW(drawer->Apply(Package(Crop(0, 0, 0, 20)), {}), CrestalException);

    EXPECT_TRUE(core->GetDocument()->IsUnmodified());
    EXPECT_EQ(drawer->GetFrameInfo(-1).width, 80u);
}

TEST_F(PhotoCoreTest, MissingFolderAtSaveGivesFolderNotWritableAndLeavesNoFile)
{
    auto const core = Open();
    core->GetDrawer()->Apply(Package(Flip(true, false)), {});
    // The folder goes only after the photo was opened and edited, so the failure belongs to the
    // save. The flip matters too, since an unedited photo would give SAVE_UNCHANGED instead.
    ASSERT_TRUE(QDir(dir.Path()).removeRecursively());

    ioPath written;
    boost::exception_ptr error;
    EXPECT_EQ(core->GetIO()->Save(written, error), ICrestalIO::SAVE_FOLDER_NOT_WRITABLE);
    EXPECT_TRUE(written.empty());
}

TEST_F(PhotoCoreTest, WriteFailureGivesTheExceptionAndLeavesNoFile)
{
    auto const core = Open();
    // Wider than a JPEG can be: the encoder refuses it.
    core->GetDrawer()->Apply(Package(Resize(70000, 1)), {});
    // Hidden files are listed as well, so that a temporary file left behind by the failed save
    // would show in the comparison.
    auto const files = QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden);

    ioPath written;
    boost::exception_ptr error;
    EXPECT_EQ(core->GetIO()->Save(written, error), ICrestalIO::SAVE_EXCEPTION);

    EXPECT_TRUE(error);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), files);
}

TEST_F(PhotoCoreTest, UnreadablePhotoIsRefused)
{
    // Two different failures: a file that exists but holds no image, then no file at all.
    TestSupport::WriteAll(photo, "not a photo");
    EXPECT_ANY_THROW(Open());
    QFile::remove(photo);
    EXPECT_ANY_THROW(Open());
}

namespace {

// Queues events and runs them when asked, as an event loop of another thread would.
struct QueueExecutor {
    std::vector<std::function<void()>> queued;
    void Run()
    {
        // The batch is taken out before it runs, so an event queued by one of the functions waits
        // for the next Run and does not change the vector being walked. The clear gives the
        // moved-from vector a known, empty state.
        auto batch = std::move(queued);
        queued.clear();
        for (auto& f : batch)
            f();
    }
};

// The plain counters need no lock as long as the handler runs on one thread, here the test's own
// inside Run.
struct CountingHandler : IDrawerEventHandler {
    void HandleUndo() override { ++undo; }
    void HandleFrame() override { ++frames; }
    void HandleChangeToSave(bool changes) override { lastChanges = changes; }
    int undo = 0;
    int frames = 0;
    bool lastChanges = false;
};

} // namespace

TEST_F(PhotoCoreTest, DrawerEventsTravelThroughTheExecutorAndSkipHandlersThatLeft)
{
    QueueExecutor executor;
    ICrestal::Initializer initializer;
    initializer.eventExecutor = [&](std::function<void()> f) { executor.queued.push_back(std::move(f)); };
    auto const core = Open(initializer);
    CountingHandler stays;
    CountingHandler leaves;
    core->GetDrawer()->RegisterEventHandler(&stays);
    core->GetDrawer()->RegisterEventHandler(&leaves);

    // The join comes before the queue is looked at, because the executor pushes into it from the
    // applying thread without a lock.
    std::thread([&] { core->GetDrawer()->Apply(Package(Flip(true, false)), {}); }).join();
    EXPECT_EQ(stays.frames, 0); // nothing ran on the applying thread
    // The events for this handler are already queued here, so unregistering has to hold back those
    // as well as later ones.
    core->GetDrawer()->UnregisterEventHandler(&leaves);
    executor.Run();

    EXPECT_EQ(stays.frames, 1);
    EXPECT_EQ(stays.undo, 1);
    EXPECT_TRUE(stays.lastChanges);
    EXPECT_EQ(leaves.frames, 0);
}

namespace {

struct RecordingStatistics : IStatisticsEventHandler {
    void Event(std::string const& name, std::map<std::string, std::string> const&) override { names.push_back(name); }
    std::vector<std::string> names;
};

} // namespace

TEST_F(PhotoCoreTest, AppliedPackageReportsItsStatisticsEvent)
{
    // Declared before the core, and so destroyed after it, because the core is given only a
    // pointer.
    RecordingStatistics statistics;
    ICrestal::Initializer initializer;
    initializer.statistics = &statistics;
    auto const core = Open(initializer);

    // The name differs from the default of Package, so the check cannot pass on the flip's name.
    core->GetDrawer()->Apply(Package(Turn(1), IStatisticsEventHandler::NAME_EFFECT_ROTATE), {});

    EXPECT_EQ(statistics.names, std::vector<std::string>{IStatisticsEventHandler::NAME_EFFECT_ROTATE});
}

TEST_F(PhotoCoreTest, FormatThatIsNotWrittenBackBecomesANewJpegBesideThePhotoWithItsTags)
{
    // The fixture's path now names the HEIC, and Open uses it; the JPEG from SetUp stays in the
    // folder unused.
    photo = dir.File("phone.heic");
    TestSupport::WriteHeic(TestSupport::QuadrantImage(64, 32), photo, 1, {{"Image", "Model", "K2"}});
    auto const before = TestSupport::ReadAll(photo);
    auto const core = Open();
    ASSERT_TRUE(core->GetIO()->IsSaveAsNew());
    core->GetDrawer()->Apply(Package(Flip(true, false)), {});

    auto const written = Save(*core);

    EXPECT_EQ(QFileInfo(written).fileName(), "phone (edited).jpg");
    EXPECT_EQ(Corners(written), (std::vector<Quadrant>{Green, Red, Yellow, Blue}));
    MetadataSettings settings;
    settings.CreateMetadata(ioPath(written.toStdString()), {});
    EXPECT_EQ(M::TextOf(settings.GetMetadata()->Get(M::EXIF, M::BLOCK_IMAGE, "Model")), "K2");
    EXPECT_EQ(TestSupport::ReadAll(photo), before);
}

namespace {

// Writes each call down as a word, so that a test can compare the order of calls in one step. The
// saved event arrives by reference and is copied for reading after the save has returned.
struct RecordingCoreHandler : ICoreEventHandler {
    void Throw(ThrowEvent const&) override { events.push_back("throw"); }
    void Wait(bool waiting) override { events.push_back(waiting ? "wait" : "done"); }
    void Saved(SavedEvent const& event) override
    {
        events.push_back("saved");
        saved = event;
    }

    std::vector<std::string> events;
    SavedEvent saved;
};

} // namespace

TEST_F(PhotoCoreTest, SaveTellsTheCoreEventHandlersAboutTheWaitAndTheResult)
{
    auto const core = Open();
    RecordingCoreHandler handler;
    core->RegisterCoreEventHandler(&handler);
    core->GetDrawer()->Apply(Package(Flip(true, false)), {});

    QString const written = Save(*core);

    // The result is reported while the wait is still on, so a handler hears of the new file before
    // it is told that the wait is over.
    EXPECT_EQ(handler.events, (std::vector<std::string>{"wait", "saved", "done"}));
    EXPECT_EQ(QString::fromStdString(handler.saved.sourcePath), photo);
    EXPECT_EQ(QString::fromStdString(handler.saved.writtenPath), written);
}

TEST_F(PhotoCoreTest, FailedOrNeedlessSaveEndsTheWaitAndReportsNoResult)
{
    auto const core = Open();
    RecordingCoreHandler handler;
    core->RegisterCoreEventHandler(&handler);
    ioPath written;
    boost::exception_ptr error;

    // With no edit there is nothing to write, and the handlers do not even hear of a wait.
    EXPECT_EQ(core->GetIO()->Save(written, error), ICrestalIO::SAVE_UNCHANGED);
    EXPECT_TRUE(handler.events.empty());

    // A JPEG header holds the width in 16 bits, at most 65535, so 70000 makes the save fail after
    // the wait has begun.
    core->GetDrawer()->Apply(Package(Resize(70000, 1)), {});
    EXPECT_EQ(core->GetIO()->Save(written, error), ICrestalIO::SAVE_EXCEPTION);
    EXPECT_EQ(handler.events, (std::vector<std::string>{"wait", "done"}));

    core->UnregisterCoreEventHandler(&handler);
    core->GetDrawer()->Apply(Package(Resize(40, 30)), {});
    Save(*core);
    // The last save succeeded and would have added its events, so the count staying at two shows
    // that the handler was really removed.
    EXPECT_EQ(handler.events.size(), 2u);
}

// A photo too large for the decode budget is shown reduced; writing that back would shrink the photo,
// so the save is refused with its reason and the photo and its folder stay as they were.
TEST_F(PhotoCoreTest, APhotoShownReducedIsNeverSavedSmaller)
{
    TestSupport::WriteImage(TestSupport::QuadrantImage(800, 400), photo);
    auto const original = TestSupport::ReadAll(photo);
    auto const saved = Media::GetMaxDecodeBytes();
    // The limit lies outside the core and would affect other tests, so it is lowered to 1 MiB for
    // the opening alone and put back at once.
    Media::SetMaxDecodeBytes(1ull << 20);
    auto const core = Open();
    Media::SetMaxDecodeBytes(saved);
    // Confirms that the photo really was reduced; otherwise the refusal below would have no cause.
    EXPECT_LT(core->GetDrawer()->GetFrame(-1)->GetFrameInfo().width, 800u);
    core->GetDrawer()->Apply(Package(Flip(true, false)), {});
    auto const files = QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden);

    ioPath written;
    boost::exception_ptr error;
    EXPECT_EQ(core->GetIO()->Save(written, error), ICrestalIO::SAVE_EXCEPTION);

    // Rethrowing needs a stored exception, so the test stops here if there is none. An exception
    // of a type other than CrestalException would pass the catch and fail the test.
    ASSERT_TRUE(error);
    try {
        boost::rethrow_exception(error);
    } catch (CrestalException const& e) {
        EXPECT_NE(GetDescription(e).find("too large to edit"), std::string::npos) << GetDescription(e);
    }
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), files);
    EXPECT_EQ(TestSupport::ReadAll(photo), original);
}
