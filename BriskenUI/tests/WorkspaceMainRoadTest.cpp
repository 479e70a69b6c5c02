#include "WorkspaceFixture.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/Screenshot.h"

#include <QLabel>

#include <QMimeData>
#include <QUrl>

namespace Kelvor::Brisken::Test {
namespace {

using S = BriskenState;

// Deletes the selection as the delete button of the selection panel does, over the bus.
class DeleteCommand : public QObject {
    Q_OBJECT
public:
    DeleteCommand()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::DELETE_SELECTED_DATA, this,
                                                SIGNAL(deleteSelectedData(LaunchMode)), false);
    }

signals:
    void deleteSelectedData(LaunchMode mode);
};

class WorkspaceMainRoadTest : public WorkspaceFixture {
protected:
    void Drop(QStringList const& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (auto const& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        // A drop reaches the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Central(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Central(), &drop);
    }

    // Painting the page logs the first painted grid, so the page is grabbed only when pictures are kept.
    void Screenshot(QString const& name)
    {
        if (!qEnvironmentVariableIsSet("BRISKEN_SCREENSHOT_DIR"))
            return;
        EXPECT_TRUE(Brisken::TestSupport::SaveScreenshot(workspace->grab(), name));
    }

    void ExpectScreen(S state, QString const& topPanel)
    {
        EXPECT_EQ(ui->GetCurrentState(), state);
        ASSERT_FALSE(recorder.states.empty());
        EXPECT_EQ(recorder.states.back(), state);
        EXPECT_EQ(CurrentTopPanelName(), topPanel);
    }
};

TEST_F(WorkspaceMainRoadTest, AUserFillsTheEmptyCatalogueBrowsesItAndEmptiesItAgain)
{
    // Start-up: the unordered photos of an empty catalogue are the empty screen.
    EXPECT_EQ(ui->GetCurrentState(), S::EmptyState);
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewUnorderedPhoto);
    ClickTree(SystemID::AllPhotos);
    ExpectScreen(S::EmptyState, "topPanelWidget");
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewAllPhoto);
    EXPECT_EQ(ui->GetPreviewPage()->GetPreviewModel(), nullptr);
    Screenshot("workspace-empty-all-photos");
    EXPECT_TRUE(Central()->acceptDrops());

    // Photos loaded through the file chooser of the empty screen.
    chosen = {Photo("a.png"), Photo("b.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto; }, 5000));
    ExpectScreen(S::ViewAllPhoto, "topPanelWidget");
    EXPECT_EQ(GridId(), SystemID::AllPhotos);
    EXPECT_EQ(GridCount(), 2);
    auto* page = ui->GetPreviewPage();
    auto* dateLabel = page->GetUnderSubTopStackedWidget()->findChild<QLabel*>("dateLabel");
    ASSERT_NE(dateLabel, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FullText(dateLabel).isEmpty(); }, 5000));
    EXPECT_TRUE(page->GetUnderSubTopStackedWidget()->isVisibleTo(workspace.get()));
    Screenshot("workspace-all-photos");

    // A photo dropped on the all-photos grid.
    Drop({Photo("c.png")});
    ASSERT_TRUE(WaitForPhotos(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return GridCount() == 3; }, 5000));
    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);

    // Selecting tiles swaps in the selection panel; clearing the selection swaps it back.
    auto const photos = Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false);
    EXPECT_EQ(ui->GetSelectedCount(), 1) << "a drop on a grid that has photos selects what it added";
    controller->UnselectAll({});
    controller->SelectItems({photos.front().id}, false);
    EXPECT_EQ(CurrentTopPanelName(), "selectedTopPanelWidget");
    EXPECT_EQ(ui->GetSelectedCount(), 1);
    controller->UnselectAll({});
    controller->UpdateCurrentCount();
    EXPECT_EQ(CurrentTopPanelName(), "topPanelWidget");

    // Tree clicks: an empty favourites and archive show the empty screen, the others their grids.
    ClickTree(SystemID::Favorites);
    ExpectScreen(S::EmptyState, "topPanelWidget");
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewFavorites);
    ClickTree(SystemID::Archive);
    ExpectScreen(S::EmptyState, "topPanelWidget");
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewArchive);
    ClickTree(SystemID::Unordered);
    ExpectScreen(S::ViewUnorderedPhoto, "topPanelWidget");
    EXPECT_EQ(GridId(), SystemID::Unordered);
    EXPECT_EQ(GridCount(), 3);
    ClickTree(SystemID::SimilarPhotos);
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewSimilarPhotos);
    EXPECT_EQ(ui->GetCurrentState(), S::EmptyState);

    // A refusal on the bus leaves the screen as it was.
    ClickTree(SystemID::AllPhotos);
    ExpectScreen(S::ViewAllPhoto, "topPanelWidget");
    std::size_t const announced = recorder.states.size();
    vetoer->refuse = true;
    ClickTree(SystemID::Unordered);
    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_EQ(recorder.states.size(), announced);
    EXPECT_EQ(GridId(), SystemID::AllPhotos);
    EXPECT_EQ(CurrentTopPanelName(), "topPanelWidget");
    vetoer->refuse = false;

    // Deleting every photo returns to the empty screen.
    std::vector<QString> ids;
    for (auto const& photo : photos)
        ids.push_back(photo.id);
    controller->SelectItems(ids, false);
    DeleteCommand command;
    emit command.deleteSelectedData(LaunchMode::MultiplePanelButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::EmptyState; }, 5000));
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewAllPhoto);
    EXPECT_EQ(PhotoRows(), 0u);
    for (auto const& photo : photos)
        EXPECT_TRUE(QFileInfo::exists(photo.path.toQString()));
}

TEST_F(WorkspaceMainRoadTest, TheFirstGridWithRowsThatPaintsIsLoggedOnce)
{
    chosen = {Photo("a.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewUnorderedPhoto; }, 5000));
    int const level = FLAGS_minloglevel;
    FLAGS_minloglevel = google::GLOG_INFO;
    Kelvor::TestSupport::LogCapture log(google::GLOG_INFO);
    workspace->show();
    bool const painted = QTest::qWaitFor([&] { return log.Contains("First grid painted"); }, 5000);
    FLAGS_minloglevel = level;
    EXPECT_TRUE(painted);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "WorkspaceMainRoadTest.moc"
