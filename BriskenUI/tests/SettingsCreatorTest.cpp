/*
 * Checks how an action name becomes a creator, and how a creator, given a photo's drawer, becomes
 * a package of effect settings with a statistic record. Flips, turns, alignment and auto-enhance
 * are looked up by name and their packages inspected; the alignment also has a reason for being
 * unavailable that depends on its model files. For resizing, the target size is calculated on its
 * own first, then through a creator with a drawer that knows just a size, and last through the
 * dialog that GetSettingsCreator opens. A creator can be called repeatedly and may refuse a photo
 * by throwing.
 */
#include "BriskenUI/UI/Batch/SettingsCreator.h"
#include "BriskenUI/UI/Batch/ResizeSettingsCreator.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Crestal/AutoEnhanceSettings.h"
#include "Crestal/DeepAlignerSettings.h"
#include "Crestal/FlipSettings.h"
#include "Crestal/IStatisticsEventHandler.h"
#include "Crestal/ResizeSettings.h"
#include "Crestal/TransposeSettings.h"
#include "Fenwarp/IFormatCodecVideo.h"
#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"
#include "Velmora/Exception.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

using Stats = Crestal::IStatisticsEventHandler;

struct FlipCase {
    QString action;
    bool horizontal;
    bool vertical;
    int angle; // -1 for a flip
    std::string statName;
};

class SettingsCreatorTableTest : public ::testing::TestWithParam<FlipCase> {};

} // namespace

TEST_P(SettingsCreatorTableTest, ActionNameGivesItsOnePackage)
{
    auto const& c = GetParam();
    auto const creator = GetSettingsCreator(c.action, UnsetFrameInfo());
    ASSERT_TRUE(creator);

    // These actions do not depend on the photo, so a null drawer is enough.
    auto const package = creator(nullptr);
    auto const second = creator(nullptr);

    ASSERT_EQ(package.settings.size(), 1u);
    EXPECT_NE(package.settings.front(), second.settings.front()); // a new package each call
    // Distinct objects with equal values: two calls share no settings object, yet describe the
    // same effect.
    EXPECT_TRUE(package.settings.front()->GetSettings().IsEqualTo(second.settings.front()->GetSettings()));
    EXPECT_EQ(package.statistic.name, c.statName);
    EXPECT_TRUE(package.statistic.settings.empty());
    EXPECT_FALSE(package.statistic.trackOnce);
    EXPECT_FALSE(package.statistic.accumulate);
    // The angle decides which settings type is expected. A flip has -1 and is checked by its two
    // flags; for a turn the flags in the table are not looked at.
    if (c.angle < 0) {
        auto const* flip = dynamic_cast<Crestal::FlipSettings const*>(package.settings.front().get());
        ASSERT_NE(flip, nullptr);
        EXPECT_EQ(flip->Value().horizontal, c.horizontal);
        EXPECT_EQ(flip->Value().vertical, c.vertical);
        return;
    }
    auto const* turn = dynamic_cast<Crestal::TransposeSettings const*>(package.settings.front().get());
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->Value().angle, c.angle);
}

// The last argument makes the action string the test's name suffix, so it has to be unique in this
// list and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, SettingsCreatorTableTest,
    ::testing::Values(FlipCase{ImageProcessingHelper::FLIP_HOR, true, false, -1, Stats::NAME_EFFECT_FLIP},
                      FlipCase{ImageProcessingHelper::FLIP_VERT, false, true, -1, Stats::NAME_EFFECT_FLIP},
                      // mode 3 of the transpose: three quarters clockwise
                      FlipCase{ImageProcessingHelper::TRANSPOSE_LEFT, false, false, 270, Stats::NAME_EFFECT_ROTATE},
                      FlipCase{ImageProcessingHelper::TRANSPOSE_RIGHT, false, false, 90, Stats::NAME_EFFECT_ROTATE}),
    [](auto const& info) { return info.param.action.toStdString(); });

// Names are matched exactly, case included, and an unknown or empty name gives an empty creator
// rather than an exception.
TEST(SettingsCreator, NamesDifferingInCaseGiveNoCreator)
{
    for (QString const name : {"FlipH", "FLIPV", "transposeleft", "", "rotate", "Align"})
        EXPECT_FALSE(GetSettingsCreator(name, UnsetFrameInfo())) << name.toStdString();
    // An empty reason means the action is available. These two have none even though this test
    // sets up no model files.
    EXPECT_TRUE(GetUnavailableReason(ImageProcessingHelper::FLIP_HOR).isEmpty());
    EXPECT_TRUE(GetUnavailableReason(ImageProcessingHelper::AUTO_ENHANCE).isEmpty());
}

// The data folder of a test, with the aligner's two model files written into its resource folder.
class AlignerFilesTest : public ::testing::Test {
protected:
    // m_dir is ready here although it is declared last, because members are constructed before the
    // constructor body runs. The variable is process-wide, so the destructor clears it, and does
    // so before m_dir is destroyed.
    AlignerFilesTest() { qputenv("BRISKEN_DATA_DIR", m_dir.Path().toUtf8()); }
    ~AlignerFilesTest() override { qunsetenv("BRISKEN_DATA_DIR"); }

    // Only builds the path. The folder and the model files do not exist until a test makes them.
    std::string Libraries() const { return m_dir.File("resources/libraries").toStdString(); }

    TestSupport::TempDir m_dir;
};

TEST_F(AlignerFilesTest, TheAlignmentRunsTheTiltModelAtTwoHundredFiftySixSquareGreyWithTheHorizonModel)
{
    auto const creator = GetSettingsCreator(ImageProcessingHelper::AUTO_ALIGN, UnsetFrameInfo());
    ASSERT_TRUE(creator);
    // No model file exists in this test, and the package is still built with both paths filled in:
    // looking for the files is left to GetUnavailableReason.
    auto const package = creator({});
    ASSERT_EQ(package.settings.size(), 1u);
    auto const* aligner = dynamic_cast<Crestal::DeepAlignerSettings const*>(package.settings.front().get());
    ASSERT_NE(aligner, nullptr);
    EXPECT_EQ(aligner->GetClassId(), "EFFECT_DEEP_ALIGNER");
    auto const& value = aligner->Value();
    EXPECT_EQ(value.width, 256);
    EXPECT_EQ(value.height, 256);
    EXPECT_EQ(value.channels, 1);
    EXPECT_TRUE(value.modelFlag);
    EXPECT_EQ(value.modelPath, Libraries() + "/DeepAligner.dat");
    EXPECT_EQ(value.horizonModelPath, Libraries() + "/DeepHorizonDetector.dat");
    EXPECT_TRUE(value.outputs.empty());
    EXPECT_EQ(package.statistic.name, Stats::NAME_ALIGNMENT_HORIZON);
    EXPECT_FALSE(package.statistic.accumulate);
}

TEST_F(AlignerFilesTest, TheAlignmentHasAReasonUntilBothModelFilesAreListedAndUnchanged)
{
    QDir().mkpath(QString::fromStdString(Libraries()));
    TestSupport::TestModels models(Libraries());
    EXPECT_FALSE(GetUnavailableReason(ImageProcessingHelper::AUTO_ALIGN).isEmpty()) << "no files";
    models.Write("DeepAligner.dat", "tilt");
    EXPECT_FALSE(GetUnavailableReason(ImageProcessingHelper::AUTO_ALIGN).isEmpty()) << "one file";
    models.Write("DeepHorizonDetector.dat", "horizon");
    EXPECT_TRUE(GetUnavailableReason(ImageProcessingHelper::AUTO_ALIGN).isEmpty());
    // Overwrites the file without going through models, so its listing still describes the old
    // content. "altered" is as long as "horizon", 7 bytes, so a comparison of sizes alone would
    // miss the change.
    QFile file(QString::fromStdString(Libraries() + "/DeepHorizonDetector.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("altered");
    // Closing flushes the buffered bytes, so that the check below reads the new content from disk.
    file.close();
    EXPECT_FALSE(GetUnavailableReason(ImageProcessingHelper::AUTO_ALIGN).isEmpty()) << "altered";
}

TEST(SettingsCreator, AutoEnhanceEnhancesAtHalfStrength)
{
    auto const creator = GetSettingsCreator(ImageProcessingHelper::AUTO_ENHANCE, UnsetFrameInfo());
    ASSERT_TRUE(creator);
    auto const package = creator({});
    ASSERT_EQ(package.settings.size(), 1u);
    auto const* enhance = dynamic_cast<Crestal::AutoEnhanceSettings const*>(package.settings.front().get());
    ASSERT_NE(enhance, nullptr);
    EXPECT_EQ(enhance->GetClassId(), "EFFECT_AUTO_ENHANCE");
    // Equality has a tolerance: a strength 0.000005 away from 50 still counts as equal, one
    // 0.00002 away does not.
    EXPECT_TRUE(enhance->Value() == Proc::SettingsEffectAutoEnhance(50.000005));
    EXPECT_FALSE(enhance->Value() == Proc::SettingsEffectAutoEnhance(50.00002));
    EXPECT_EQ(package.statistic.name, Stats::NAME_MAGIC_ENHANCE);
}

namespace {

using Side = std::pair<bool, unsigned int>;
using U = Crestal::ResizeSettings;

// Each side is a pair of whether it was entered and its value in the given unit. The photo's size
// is in pixels, as is the expected result.
struct SizeCase {
    char const* name;
    Side width;
    Side height;
    U::SizeUOM unit;
    bool keepRatio;
    bool keepOrientation;
    std::uint32_t photoWidth;
    std::uint32_t photoHeight;
    std::uint64_t expectedWidth;
    std::uint64_t expectedHeight;
};

class ResizeSizeTest : public ::testing::TestWithParam<SizeCase> {};

BriskenResize::ResizeParam Param(SizeCase const& c)
{
    return BriskenResize::ResizeParam(c.width, c.height, c.unit, c.keepRatio, c.keepOrientation);
}

// A side left blank. The flag is what marks it, not the 0: Set(0) is a side that was entered as
// zero.
Side const OPEN{false, 0};

Side Set(unsigned int value)
{
    return {true, value};
}

} // namespace

TEST_P(ResizeSizeTest, GivesTheTargetSize)
{
    auto const& c = GetParam();
    auto const size = ResizeSettingsCreator::CalculateDstSize(c.photoWidth, c.photoHeight, Param(c));
    EXPECT_EQ(size.first, c.expectedWidth);
    EXPECT_EQ(size.second, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ResizeSizeTest,
    ::testing::Values(
        SizeCase{"PixelsBoxHeightFollows", Set(800), Set(600), U::UOM_PIXELS, true, false, 4000, 2000, 800, 400},
        SizeCase{"PixelsBoxTurnedForPortrait", Set(800), Set(600), U::UOM_PIXELS, true, true, 2000, 4000, 400, 800},
        SizeCase{"PercentWidthKeepRatio", Set(50), OPEN, U::UOM_PERCENT, true, false, 3000, 2000, 1500, 1000},
        SizeCase{"PercentWidthFree", Set(50), OPEN, U::UOM_PERCENT, false, false, 3000, 2000, 1500, 2000},
        SizeCase{"CentimetresWidthOnly", Set(10), OPEN, U::UOM_CM, false, false, 4000, 3000, 1181, 2952},
        SizeCase{"InchesBoth", Set(10), Set(10), U::UOM_INCHES, false, false, 1234, 567, 3000, 3000},
        SizeCase{"HeightOnlyWidthFollows", OPEN, Set(5000), U::UOM_PIXELS, true, false, 3000, 2000, 7500, 5000},
        SizeCase{"HeightOnlyTurned", OPEN, Set(5000), U::UOM_PIXELS, true, true, 3000, 2000, 5000, 3333},
        // A panorama whose products no longer fit in 32 bits: 60000 x 300000 and 200000 x 9000.
        SizeCase{"PanoramaBox", Set(60000), Set(300000), U::UOM_PIXELS, true, false, 200000, 9000, 60000, 2700},
        SizeCase{"PanoramaHalf", Set(50), OPEN, U::UOM_PERCENT, true, false, 200000, 9000, 100000, 4500}),
    [](auto const& info) { return std::string(info.param.name); });

namespace {

// The drawer of a photo of a fixed size, for the creator.
class SizedDrawer : public RefCounted<Crestal::ICrestalDrawer>, public Crestal::ICrestalUndoBase {
public:
    SizedDrawer(std::uint32_t w, std::uint32_t h) : m_info{w, h, 1, 1} {}
    // The size is the one useful answer this drawer gives; GetFrame returns an empty pointer, so a
    // creator that needed pixels could not work with it.
    Conf::FrameInfo GetFrameInfo(int) const override { return m_info; }
    SP<Proc::IDataVideo const> GetFrame(int) const override { return {}; }
    void Apply(Crestal::EffectsSettings const&, std::map<std::string, int> const&) override {}
    std::uint32_t GetChangeCounter() const override { return 0; }
    Statistics GetStatistics() const override { return {}; }
    Crestal::EffectSettingsList GetSettings(int) const override { return {}; }
    // The drawer is its own undo history, and an empty one: nothing can be undone or redone.
    Crestal::ICrestalUndoBase& GetUndo() override { return *this; }
    void RegisterEventHandler(Crestal::IDrawerEventHandler*) override {}
    void UnregisterEventHandler(Crestal::IDrawerEventHandler*) override {}
    bool CanUndo() const override { return false; }
    bool CanRedo() const override { return false; }
    void Undo() override {}
    void Redo() override {}
    std::size_t GetUndoCount() const override { return 0; }
    std::size_t GetRedoCount() const override { return 0; }

private:
    Conf::FrameInfo m_info;
};

SP<Crestal::ICrestalDrawer> Drawer(std::uint32_t w, std::uint32_t h)
{
    return SP<Crestal::ICrestalDrawer>(new SizedDrawer(w, h));
}

} // namespace

TEST(ResizeSettingsCreator, PackageHoldsTheResizerAndTheSidesAsEntered)
{
    // Half of 3000 x 2000 gives the 1500 x 1000 checked below, while the unit stays percent, so
    // the settings hold both the pixels and how they were asked for.
    BriskenResize::ResizeParam const param(Set(50), OPEN, U::UOM_PERCENT, true, false);

    auto const package = ResizeSettingsCreator::FromParam(param)(Drawer(3000, 2000));

    ASSERT_EQ(package.settings.size(), 1u);
    auto const* resize = dynamic_cast<Crestal::ResizeSettings const*>(package.settings.front().get());
    ASSERT_NE(resize, nullptr);
    EXPECT_EQ(resize->Value().width, 1500);
    EXPECT_EQ(resize->Value().height, 1000);
    EXPECT_EQ(resize->Value().mode, 2);
    EXPECT_EQ(resize->unit, U::UOM_PERCENT);
    EXPECT_DOUBLE_EQ(resize->resolution, 300.0);
    EXPECT_EQ(package.statistic.name, Stats::NAME_RESIZE);
    EXPECT_FALSE(package.statistic.accumulate);
    // The statistic records what was entered, not the resulting pixels: "50" for the width and an
    // empty string for the blank height.
    EXPECT_EQ(package.statistic.settings,
              (std::map<std::string, std::string>{{Conf::IFormatCodecVideo::TAG_WIDTH, "50"},
                                                  {Conf::IFormatCodecVideo::TAG_HEIGHT, ""}}));
}

TEST(ResizeSettingsCreator, PhotoWithoutSizeOrEmptyTargetIsRefused)
{
    // Building the creator succeeds, as the photo is not known yet; the refusal comes when it is
    // called with a drawer. One zero side is enough for that.
    auto const creator = ResizeSettingsCreator::FromParam({Set(50), OPEN, U::UOM_PERCENT, true, false});
    EXPECT_ANY_THROW(creator(Drawer(0, 2000)));
    EXPECT_ANY_THROW(creator(Drawer(3000, 0)));
    // Here the photo has a size but the target has none: first a width entered as 0, then neither
    // side entered.
    EXPECT_ANY_THROW(ResizeSettingsCreator::FromParam({Set(0), OPEN, U::UOM_PIXELS, true, false})(Drawer(30, 20)));
    EXPECT_ANY_THROW(ResizeSettingsCreator::FromParam({OPEN, OPEN, U::UOM_PIXELS, true, false})(Drawer(30, 20)));
}

// A target whose pixels would take more memory than one image may is refused before any pixel is
// made: a photo of 1 x 20000 pixels resized to a width of 160 would be 160 x 3200000 pixels.
TEST(ResizeSettingsCreator, ATargetOverTheMemoryBudgetIsRefusedUpFront)
{
    auto const creator = ResizeSettingsCreator::FromParam({Set(160), OPEN, U::UOM_PIXELS, true, false});
    try {
        creator(Drawer(1, 20000));
        FAIL() << "a resize to 160 x 3200000 pixels was accepted";
    } catch (Exception const& e) {
        // The message has to name the calculated size, so an exception thrown for some other
        // reason does not pass. The height comes from the kept ratio: 20000 x 160 / 1 = 3200000.
        EXPECT_NE(GetDescription(e).find("The resized photo would be 160 x 3200000 pixels"), std::string::npos)
            << GetDescription(e);
    }
    // The same creator accepts a photo of equal height that is 1000 wide: its target is 160 x
    // 3200, a thousandth of the pixels refused above.
    EXPECT_NO_THROW(creator(Drawer(1000, 20000)));
}

namespace {

// Answers the resize dialog once it is shown: accepts it or rejects it.
void AnswerDialog(bool accept)
{
    // The dialog blocks its caller while it is open, so the answer is queued beforehand and runs
    // in the dialog's own event loop. One call answers one dialog, so it has to be made again
    // before the next. With no modal dialog open, the cast gives null and the test fails.
    QTimer::singleShot(0, [accept] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

TEST(ResizeSettingsCreator, CancelledDialogGivesNoCreatorAcceptedOneACreator)
{
    TestSupport::TempDir dir;
    // The settings manager is shared by the whole application. The test gives it a file in its own
    // folder and takes it away again at the end, before dir is destroyed.
    App::Application::SetSettingsManager(App::SettingsManager::Create(dir.File("settings.ini")));
    AnswerDialog(false);
    // Cancelling is no error: the result is an empty creator, the same as for an unknown name.
    EXPECT_FALSE(GetSettingsCreator(ImageProcessingHelper::RESIZE, Conf::FrameInfo{4000, 3000, 1, 1}));

    AnswerDialog(true);
    auto const creator = GetSettingsCreator(ImageProcessingHelper::RESIZE, Conf::FrameInfo{4000, 3000, 1, 1});
    EXPECT_TRUE(creator);
    App::Application::SetSettingsManager(nullptr);
}

} // namespace Kelvor::Brisken::Test
