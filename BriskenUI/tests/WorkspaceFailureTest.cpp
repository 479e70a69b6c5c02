#include "WorkspaceFixture.h"

#include "BriskenUI/UI/FailureNotice.h"

#include "TestSupport/LogCapture.h"

namespace Kelvor::Brisken::Test {
namespace {

using S = BriskenState;

class WorkspaceFailureTest : public WorkspaceFixture {};

// A tile whose id belongs to the search (no item of the catalogue tree) opens a screen whose title
// the search cannot name: the catalogue call fails half-way through building it.
TEST_F(WorkspaceFailureTest, AScreenChangeThatFailsIsToldAndLeavesAWorkingScreen)
{
    ClickTree(SystemID::AllPhotos);
    chosen = {Photo("a.png"), Photo("b.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto; }, 5000));
    alerts.clear();
    TestSupport::LogCapture log(google::GLOG_ERROR);

    BriskenEvent click(BriskenEvent::PreviewItemClicked,
                       {{BriskenEvent::KEY_ID, QStringLiteral("x") + SystemID::SearchTags},
                        {BriskenEvent::KEY_LAUNCH_MODE, static_cast<int>(LaunchMode::TileDoubleClick)}});
    ASSERT_NO_THROW(emit emitter->notify(click));

    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts.contains(FailureNotice::Text()); }, 5000))
        << alerts.join('\n').toStdString();
    EXPECT_TRUE(log.Contains("A screen change failed: ")) << "logged with the failure's text";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto && GridCount() == 2; }, 5000));
    EXPECT_EQ(GridId(), SystemID::AllPhotos);
    // The window goes on as before.
    ClickTree(SystemID::AllAlbums);
    EXPECT_NE(ui->GetCurrentState(), S::ViewAllPhoto);
}

} // namespace
} // namespace Kelvor::Brisken::Test
