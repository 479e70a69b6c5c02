#include "WorkspaceFixture.h"

#include "BriskenUI/UI/Notices/FailureNotice.h"

#include "SorventUtil/Uuid.h"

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

// The tag search's title follows the grids shown under it while it lives; a later search replaces it.
TEST_F(WorkspaceFailureTest, LeavingATagSearchForAnotherScreenLeavesAWorkingWindow)
{
    ClickTree(SystemID::AllPhotos);
    chosen = {Photo("a.png"), Photo("b.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto; }, 5000));
    DataModel const tag = controller->OnCreateNewTag(LaunchMode::TreeItemLabelButton, Sorvent::GenerateUuid(),
                                                     "Holidays", ":/BriskenUI/IconTag/art/%1.png");
    controller->AddDataToTag(LaunchMode::ContextMenu, tag.id,
                             {Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false)[0].id});
    auto const records = Catalogue()->SearchTags(SystemID::Tags, "holi");
    ASSERT_EQ(records.size(), 1u);

    auto const names = Catalogue()->SearchPhotos("a");
    ASSERT_EQ(names.size(), 1u);

    // A tag search, another search (which makes a new title), each left for All photos.
    for (auto const& [record, state] : {std::pair{records[0], S::SearchTags}, std::pair{names[0], S::SearchPhotos}}) {
        BriskenEvent pick(BriskenEvent::SearchRecordClicked, {{BriskenEvent::KEY_SEARCH, QVariant::fromValue(record)}});
        emit emitter->notify(pick);
        ASSERT_TRUE(QTest::qWaitFor([&, state = state] { return ui->GetCurrentState() == state; }, 5000));
        ClickTree(SystemID::AllPhotos);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto && GridCount() == 2; }, 5000));
    }
    ClickTree(SystemID::AllAlbums);
    EXPECT_NE(ui->GetCurrentState(), S::ViewAllPhoto);
}

} // namespace
} // namespace Kelvor::Brisken::Test
