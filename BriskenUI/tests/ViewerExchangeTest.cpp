/*
 * Checks what passes between the viewer, the editor and the export over the signal bus, with
 * ExchangePeer standing at the other end. The peer emits the editor's notices and records each
 * export request. Folder choice and file explorer are replaced by handlers, so the export runs
 * without a dialog and its end can be seen in a flag. Results are judged by the files on disk, the
 * workspace's pixels and the questions recorded in asked.
 */
#include "ViewerFixture.h"

#include "BriskenUI/Engine/Application/FileExplorer.h"

#include "Oskelt/StandardDialogs.h"

#include <QImage>
#include <QToolButton>

#include <string>

namespace Kelvor::Brisken::Test {
namespace {

// Reads the file from disk, so it sees what was saved and not what the workspace shows. Pixel (2,
// 2) lies well inside the top left quadrant, and the wide limits allow for JPEG loss. A file that
// cannot be read gives an invalid colour with no green, hence false.
bool TopLeftIsGreen(QString const& path)
{
    QColor const pixel = QImage(path).pixelColor(2, 2);
    return pixel.green() > 150 && pixel.red() < 100;
}

// The editor's notices and the controller's export, as they reach the bus.
class ExchangePeer : public QObject {
    Q_OBJECT
public:
    ExchangePeer()
    {
        using Util::ObjectsConnector;
        // Signals and slots are passed as text here, so the parameter types must match the
        // declarations below; a mismatch shows up at run time, not when compiling.
        ObjectsConnector::registerEmitter(Sorvent::SorventInt::IObjectsConnectorID::SAVE_FILE_AFTER, this,
                                          SIGNAL(fileSaved(const QString&)), false);
        ObjectsConnector::registerEmitter(IObjectsConnectorID::OPENED_WITH_EDITOR, this,
                                          SIGNAL(openFile(const QString&)), false);
        ObjectsConnector::registerReceiver(IObjectsConnectorID::EXPORT_DATA, this,
                                           SLOT(OnExportData(LaunchMode, const std::vector<QString>&)), false);
    }

    std::vector<std::vector<QString>> exports;

signals:
    void fileSaved(const QString& path);
    void openFile(const QString& path);

public slots:
    // Each request adds one entry, even with an empty list, so the size of exports is the number
    // of requests.
    void OnExportData(LaunchMode, const std::vector<QString>& ids) { exports.push_back(ids); }
};

class ViewerExchangeTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        peer = std::make_unique<ExchangePeer>();
        destination = m_dir.File("out");
        QDir().mkpath(destination);
        Gui::StandardDialogs::SetDirectoryAnswerProvider([this](auto const&) { return destination; });
        // The assignment is also the handler's return value: it notes the call and answers true.
        FileExplorer::SetHandler([this](QString const&, QStringList const&) { return revealed = true; });
    }

    void TearDown() override
    {
        // Both handlers capture this fixture, so they are taken out before it is destroyed.
        FileExplorer::SetHandler({});
        Gui::StandardDialogs::SetDirectoryAnswerProvider({});
        peer.reset();
        ViewerTest::TearDown();
    }

    std::unique_ptr<ExchangePeer> peer;
    QString destination;
    bool revealed = false;
};

struct ExportCase {
    std::string name;
    QMessageBox::StandardButton answer;
    bool exported;
    bool editSaved;
};

class ExportEditedTest : public ViewerExchangeTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportEditedTest, UnsavedEditsAreOfferedForSavingBeforeTheExport)
{
    Open();
    Find<QToolButton>("flipH")->click();
    answer = GetParam().answer;
    Find<QToolButton>("btnExport")->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), "Would you like to save changes?");
    // The request is counted right after the click, while the exported file is waited for further
    // down.
    EXPECT_EQ(peer->exports.size(), GetParam().exported ? 1u : 0u);
    EXPECT_EQ(TopLeftIsGreen(photos[0].path.toQString()), GetParam().editSaved);
    EXPECT_EQ(Undo()->IsUndoEnabled(), GetParam().editSaved) << "a save before the export is one undo step";
    if (!GetParam().exported)
        return;
    // Writing the copy takes time; the explorer being asked to show the result is the sign to look
    // at it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return revealed; }, 10000));
    EXPECT_EQ(TopLeftIsGreen(QDir(destination).filePath("photo0.jpg")), GetParam().editSaved);
}

// Yes writes the flip to the photo and its copy, No exports the photo as it was on disk, and
// Cancel leaves the disk alone and requests no export.
INSTANTIATE_TEST_SUITE_P(Viewer, ExportEditedTest,
                         ::testing::Values(ExportCase{"Yes", QMessageBox::Yes, true, true},
                                           ExportCase{"No", QMessageBox::No, true, false},
                                           ExportCase{"Cancel", QMessageBox::Cancel, false, false}),
                         [](auto const& info) { return info.param.name; });

TEST_F(ViewerExchangeTest, AFailedSaveBeforeTheExportIsReportedAndNothingIsExported)
{
    Open();
    Find<QToolButton>("flipH")->click();
    // Renaming the folder takes away the path the open photo would be saved to, so the save has to
    // fail.
    ASSERT_TRUE(QDir().rename(m_dir.File("photos"), m_dir.File("moved")));
    answer = QMessageBox::Yes;
    Find<QToolButton>("btnExport")->click();
    // The first box is the question about saving, the second the report of the failure.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked.back().contains("could not be saved"));
    EXPECT_TRUE(peer->exports.empty());
    EXPECT_FALSE(Undo()->IsUndoEnabled());
}

TEST_F(ViewerExchangeTest, TheEditorSavingTheShownPhotoReopensItAndAnotherPhotoChangesNothing)
{
    Open();
    // The controller's address serves as its identity: if it is unchanged after the notice, the
    // photo was not opened again.
    auto const* before = Workspace().get();
    emit peer->fileSaved(photos[1].path.toQString());
    Settle();
    EXPECT_EQ(Workspace().get(), before) << "another photo of the list was saved";

    TestSupport::WriteImage(TestSupport::QuadrantImage(WIDTH, HEIGHT).mirrored(true, false),
                            photos[0].path.toQString());
    ASSERT_TRUE(TopLeftIsGreen(photos[0].path.toQString()));
    emit peer->fileSaved(photos[0].path.toQString());
    Settle();
    ASSERT_EQ(OpenName(), "photo0.jpg");
    auto const frame = Workspace()->GetDrawer()->GetFrame(-1);
    auto const plane = frame->GetPlane(0);
    EXPECT_GT(plane.data[1], 150) << "the workspace shows the editor's result";
    EXPECT_LT(plane.data[0], 100);
}

TEST_F(ViewerExchangeTest, TheEditorOpeningAPhotoOfTheListMovesTheRibbonToIt)
{
    Open();
    // This name is not in the viewer's list, so the notice must leave photo0 open.
    emit peer->openFile(m_dir.File("elsewhere.jpg"));
    Settle();
    EXPECT_EQ(OpenName(), "photo0.jpg");
    emit peer->openFile(photos[2].path.toQString());
    Settle();
    EXPECT_EQ(OpenName(), "photo2.jpg");
    EXPECT_EQ(Ribbon()->currentIndex().row(), 2);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ViewerExchangeTest.moc"
