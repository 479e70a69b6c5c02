/*
 * Drives the UI controller through bus signals, BriskenEvent notifications and direct calls, then
 * checks what comes out: screen state, back stack, visible page, menu actions, alerts and log.
 * Many tests are tables, where a case struct holds the inputs and the expected result, one TEST_P
 * body runs them, and the instantiation lists the rows. The small QObject helpers play the far end
 * of the bus and register themselves in their constructors, so they have to exist before the
 * signal or question they deal with is sent. Tests built on WorkspaceFixture share its ui,
 * catalogue, recorder and alerts, while the search-title and delete-key tests run without it and
 * reset the bus before and after themselves.
 */
#include "WorkspaceFixture.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/ContextMenu/ContextActions.h"
#include "BriskenUI/UI/ContextMenu/ShortcutedActionProvider.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Notices/EmptyDataWidget.h"
#include "BriskenUI/UI/Search/SearchSubTitleTextSource.h"
#include "BriskenUI/UI/Workspace/ImportProgressBar.h"

#include "Crestal/CrestalException.h"
#include "Crestal/FlipSettings.h"
#include "Crestal/ICoreEventHandler.h"
#include "Crestal/IStatisticsEventHandler.h"

#include "Velmora/Exception.h"

#include "BriskenUI/UI/BriskenUiController/UiControllerHelper.h"
#include "TestUIController.h"

#include "SorventUtil/CoreEventHandlerUI.h"
#include "SorventUtil/IObjectsConnectorID.h"
#include "SorventUtil/IWorkspaceController.h"

#include "TestSupport/LogCapture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QShortcutEvent>
#include <QSignalSpy>

#include "Brisken/Engine/Application/IPCController.h"
#include "Brisken/tests/EditorInstall.h"

#include <QUuid>

#include <algorithm>

namespace Kelvor::Brisken::Test {
namespace {

using S = BriskenState;
namespace CM = ContextMenu;

// The shell's announcement that the main window is up.
class ApplicationStart : public QObject {
    Q_OBJECT
public:
    // Putting the signal on the bus under an identifier means a test never names the receiver: it
    // builds this object and emits. The tests on core failures depend on that to make the
    // controller create its core event handler.
    ApplicationStart()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::APPLICATION_STARTED, this,
                                                SIGNAL(applicationStarted()), false);
    }

signals:
    void applicationStarted();
};

// Sends files back as the photo editor does, over the bus, and answers which paths it handed out.
class EditorLink : public QObject {
    Q_OBJECT
public:
    explicit EditorLink(QStringList handed) : m_handed(std::move(handed))
    {
        // The two registrations face opposite ways: this object emits SEND_FILE and answers
        // IS_HANDED_TO_EDITOR. SIGNAL and SLOT turn the signatures into text that Qt matches at
        // run time, so a changed parameter list still compiles while the connection fails.
        Util::ObjectsConnector::registerEmitter(Sorvent::IPC::IObjectsConnectorID::SEND_FILE, this,
                                                SIGNAL(sendFile(const QString&, const QString&)), false);
        Util::ObjectsConnector::registerReceiver(Sorvent::IPC::IObjectsConnectorID::IS_HANDED_TO_EDITOR, this,
                                                 SLOT(OnIsHandedToEditor(const QString&, bool&)), false);
    }

signals:
    void sendFile(QString const& sourcePath, QString const& newPath);

public slots:
    // The answer travels back through the reference. It is combined with the value already there,
    // so a yes given by an earlier receiver survives. Paths are compared as exact strings, so
    // another spelling of the same file counts as not handed out.
    void OnIsHandedToEditor(const QString& path, bool& handed) { handed = handed || m_handed.contains(path); }

private:
    QStringList m_handed;
};

class UiControllerTablesTest : public WorkspaceFixture {
protected:
    // One photo in the catalogue, the all-photos grid on screen.
    void OnePhoto()
    {
        // Filled before the click, because the click itself is given no path.
        chosen = {Photo("first.png")};
        ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
        // The import finishes later, in the event loop, so the grid is opened only after the photo
        // has arrived. The helper has to return void because the ASSERT macros leave with a plain
        // return; a failure here therefore ends the helper, not the test that called it.
        ASSERT_TRUE(WaitForPhotos(1));
        ClickTree(SystemID::AllPhotos);
        ASSERT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
    }
};

// A row gives the number of dropped files and what the bar should then report. In the row with a
// hidden bar the maximum is 0, not the number of files.
struct ThresholdCase {
    int files;
    int maximum;
    bool shown;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base, since the fixture already has one.
class ProgressThresholdTest : public UiControllerTablesTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ProgressThresholdTest, OnlyImportsOfTwentyOneFilesOrMoreShowACountedProgress)
{
    OnePhoto();
    auto files = std::make_shared<QList<QString>>();
    // The index keeps the names distinct, drop0.png to drop19.png for 20 files, so that they
    // arrive as separate photos.
    for (int i = 0; i < GetParam().files; ++i)
        files->append(Photo(QString("drop%1.png").arg(i)));

    emit Central()->openFiles(files);
    // Delivers the queued slot calls that are waiting, without turning the whole event loop. The
    // bar is thus examined just after the import was requested, not after it has run to its end
    // and may have changed the bar again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

    auto* bar = workspace->findChild<ImportProgressBar*>("importProgressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Maximum(), GetParam().maximum);
    // isVisibleTo asks whether the bar would show if the workspace did, so the answer doesn't
    // depend on the test window being on screen.
    EXPECT_EQ(bar->isVisibleTo(workspace.get()), GetParam().shown);
    // The photo from OnePhoto() counts too: 20 dropped files make 21 photos and 21 make 22.
    // Waiting also lets the import finish before the fixture is torn down.
    ASSERT_TRUE(WaitForPhotos(1 + static_cast<std::size_t>(GetParam().files)));
}

// The rows sit on both sides of the limit: 20 files leave the bar hidden, 21 show it with a
// maximum of 21.
INSTANTIATE_TEST_SUITE_P(Files, ProgressThresholdTest,
                         ::testing::Values(ThresholdCase{20, 0, false}, ThresholdCase{21, 21, true}));

// Describes one file sent back by the editor through three independent conditions: the original is
// catalogued, the original was handed out, and the received path is an image. An empty logged text
// marks the row in which the file is accepted.
struct RefusalCase {
    char const* name;
    bool sourceInCatalogue;
    bool sourceHanded;
    char const* received; // "missing", "folder", "text" or "image"
    char const* logged;
};

class ReceivedFileTest : public UiControllerTablesTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ReceivedFileTest, AFileFromTheEditorIsAddedOnlyForAKnownOriginalAndAnImage)
{
    OnePhoto();
    // The stranger gets a file of its own but is never imported, so membership of the catalogue is
    // the one thing it lacks.
    QString const source = GetParam().sourceInCatalogue ? m_dir.File("photos/first.png") : Photo("stranger.png");
    QString received = m_dir.File("edited/missing.png");
    // The folder is created for every row. "missing" is then an absent file inside an existing
    // folder, and "folder" is a path that exists without being a file.
    QDir().mkpath(m_dir.File("edited"));
    QString const kind = GetParam().received;
    if (kind == "folder")
        received = m_dir.File("edited");
    // The name ends in .png while the content is plain text, so a check of the extension alone
    // would let it through. The QFile closes at the end of this block, which puts the bytes on
    // disk before the path is sent.
    if (kind == "text") {
        received = m_dir.File("edited/notes.png");
        QFile file(received);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an image");
    }
    if (kind == "image")
        received = Photo("edited.png");
    // Capturing starts before the emit, since a refusal is looked for in the log straight
    // afterwards, with no wait in between.
    TestSupport::LogCapture log(google::GLOG_WARNING);
    EditorLink link(GetParam().sourceHanded ? QStringList{source} : QStringList{});

    emit link.sendFile(source, received);

    // Wrapped in std::string because comparing two char pointers would compare addresses. In the
    // accepted row first.png and edited.png make two photos; in a refused row the count has to
    // stay at one.
    if (std::string(GetParam().logged).empty()) {
        ASSERT_TRUE(WaitForPhotos(2));
        return;
    }
    EXPECT_TRUE(log.Contains(GetParam().logged));
    EXPECT_EQ(PhotoRows(), 1u);
}

// Each refused row breaks one condition and meets the other two, so the logged text shows which
// check turned the file away. The lambda supplies the test names, which GoogleTest requires to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, ReceivedFileTest,
    ::testing::Values(RefusalCase{"Missing", true, true, "missing", "is not an existing image file"},
                      RefusalCase{"Folder", true, true, "folder", "is not an existing image file"},
                      RefusalCase{"NotAnImage", true, true, "text", "is not an existing image file"},
                      RefusalCase{"NotHanded", true, false, "image", "was not handed to the editor"},
                      RefusalCase{"UnknownOriginal", false, true, "image", "is not in the catalogue"},
                      RefusalCase{"Accepted", true, true, "image", ""}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(UiControllerTablesTest, OpeningAPhotoWithNothingSelectedLeavesScreenStateAndBackStack)
{
    OnePhoto();
    controller->UnselectAll({});
    // The number of states announced so far is the baseline. Comparing against it later also
    // catches a switch away and back, which the current state alone would hide.
    std::size_t const announced = recorder.states.size();
    QString const id = Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false).front().id;

    // Both events carry the ID of a real photo, so the empty selection is what makes them
    // ineffective.
    for (auto type : {BriskenEvent::PreviewItemClicked, BriskenEvent::OpenPhotoInFullScreen}) {
        BriskenEvent event(type, {{BriskenEvent::KEY_ID, id}});
        emit emitter->notify(event);
    }

    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_EQ(recorder.states.size(), announced);
    EXPECT_TRUE(ui->GetBackStack().IsEmpty());
    EXPECT_EQ(CurrentTopPanelName(), "topPanelWidget");
}

TEST_F(UiControllerTablesTest, AnOpenedPhotoReplacesTheWorkspacePageAndBackReturnsToItsGrid)
{
    OnePhoto();
    QString const id = Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false).front().id;
    // Selecting first is required: the same event with nothing selected leaves the grid where it
    // is, as the test above shows.
    controller->SelectItems({id}, false);
    auto* main = workspace->findChild<QStackedWidget*>("mainStackedWidget");

    BriskenEvent open(BriskenEvent::OpenPhotoInFullScreen, {{BriskenEvent::KEY_ID, id}});
    emit emitter->notify(open);

    ASSERT_EQ(ui->GetCurrentState(), S::ViewPhotoInFullScreen);
    EXPECT_NE(main->currentWidget()->objectName(), "briskenPage");
    EXPECT_FALSE(workspace->findChild<QWidget*>("titlewidget")->isVisibleTo(workspace.get()));
    // No delete action is offered while the photo fills the screen. The matching check after
    // OnBack() proves that it returns with the grid.
    EXPECT_EQ(ui->GetShortcutedAction(CM::Delete), nullptr);
    EXPECT_EQ(ui->GetPreviousState(), S::ViewAllPhoto);

    ui->OnBack();

    // Going back may complete in a later turn of the event loop, hence a wait of up to five
    // seconds instead of a direct comparison.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto; }, 5000));
    EXPECT_EQ(main->currentWidget()->objectName(), "briskenPage");
    EXPECT_TRUE(workspace->findChild<QWidget*>("titlewidget")->isVisibleTo(workspace.get()));
    EXPECT_EQ(ui->GetSelectedCount(), 1);
    EXPECT_NE(ui->GetShortcutedAction(CM::Delete), nullptr);
}

TEST_F(UiControllerTablesTest, ATileWithoutAScreenIsALoggedNoOp)
{
    OnePhoto();
    TestSupport::LogCapture log(google::GLOG_WARNING);

    // The event type is the one that opens a photo, but the ID names a system item instead. The
    // controller has to stay on the grid, push nothing on the back stack and leave a warning.
    BriskenEvent event(BriskenEvent::PreviewItemClicked, {{BriskenEvent::KEY_ID, SystemID::Tags}});
    emit emitter->notify(event);

    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_TRUE(ui->GetBackStack().IsEmpty());
    EXPECT_TRUE(log.Contains("opens no screen"));
}

TEST_F(UiControllerTablesTest, ASearchScreenNamesItsRecordAndBackReturnsToTheGrid)
{
    OnePhoto();
    SearchInfoRecord record("first", SearchInfoRecord::Photo, 1, {}, 0, {});
    BriskenEvent search(BriskenEvent::SearchRecordClicked, {{BriskenEvent::KEY_SEARCH, QVariant::fromValue(record)}});
    emit emitter->notify(search);
    ASSERT_EQ(ui->GetCurrentState(), S::SearchPhotos);
    // The grid's ID is the search text followed by the fixed search ID, so searches for different
    // words get different grids.
    EXPECT_EQ(GridId(), QString("first") + SystemID::SearchPhotos);
    auto* title = ui->GetPreviewPage()->GetUnderSubTopStackedWidget()->findChild<QLabel*>("searchLabel");
    ASSERT_NE(title, nullptr);
    // The label reads its source once the event loop turns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return FullText(title).contains("<b>first</b>"); }, 5000));

    ui->OnBack();

    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAllPhoto; }, 5000));
    EXPECT_EQ(GridId(), SystemID::AllPhotos);
}

// The count is handed to the text source separately from the record, and expected is the whole
// title including its markup.
struct TitleCase {
    char const* name;
    SearchInfoRecord record;
    int count;
    char const* expected;
};

class SearchTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SearchTitleTest, TheTitleNamesTheSearchAndItsCount)
{
    // Resetting on both sides keeps registrations left by an earlier test out of this one, and
    // those made here out of the next.
    Util::ObjectsConnector::Reset();
    SearchSubTitleTextSource source(GetParam().record, GetParam().count);
    EXPECT_EQ(source.GetText(), QString::fromUtf8(GetParam().expected));
    Util::ObjectsConnector::Reset();
}

// The tag row passes a count of 4 and still expects no "found" part. The "%1 off" row guards
// against text substitution: if the search words were inserted first and the count afterwards, the
// count would replace the user's own "%1". A default record reads as a photo search with empty
// words.
INSTANTIATE_TEST_SUITE_P(
    Records, SearchTitleTest,
    ::testing::Values(TitleCase{"Photos", SearchInfoRecord("sea", SearchInfoRecord::Photo, 3, {}, 0, {}), 3,
                                "Search result by photoSearch by \"<b>sea</b>\": found 3 photos"},
                      TitleCase{"Albums", SearchInfoRecord("trip", SearchInfoRecord::Album, 2, {}, 0, {}), 2,
                                "Search result by albumSearch by \"<b>trip</b>\": found 2 albums"},
                      TitleCase{"TagsHaveNoCount", SearchInfoRecord("red", SearchInfoRecord::Tag, 4, "t", 0, {}), 4,
                                "Search result by tagSearch by \"<b>red</b>\""},
                      TitleCase{"PercentIsLiteral", SearchInfoRecord("%1 off", SearchInfoRecord::Place, 1, {}, 7, {}),
                                1, "Search result by placeSearch by \"<b>%1 off</b>\": found 1 photos"},
                      TitleCase{"EmptyHistory", SearchInfoRecord(), 0,
                                "Search result by photoSearch by \"<b></b>\": found 0 photos"}),
    [](auto const& info) { return std::string(info.param.name); });

// Counts the delete commands that reach the bus.
class DeleteListener : public QObject {
    Q_OBJECT
public:
    DeleteListener()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DELETE_SELECTED_DATA, this,
                                                 SLOT(OnDelete(LaunchMode)), false);
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DELETE_SELECTED_DATA_PERMANENTLY, this,
                                                 SLOT(OnDeletePermanently(LaunchMode)), false);
    }

    // Both commands go into one list in order of arrival, so a size of one also proves that the
    // other command was not sent.
    std::vector<std::pair<std::string, LaunchMode>> heard;

public slots:
    void OnDelete(LaunchMode mode) { heard.emplace_back("delete", mode); }
    void OnDeletePermanently(LaunchMode mode) { heard.emplace_back("permanently", mode); }
};

// Pairs a screen with the command the key should send there, using the words the listener records.
struct ShortcutCase {
    S state;
    char const* heard; // empty: nothing
};

class DeleteShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(DeleteShortcutTest, TheDeleteKeyDeletesByTheScreen)
{
    Util::ObjectsConnector::Reset();
    Brisken::Test::TestUIController ui;
    // Set before the provider is created, so the screen is right whether the provider reads it at
    // creation or at the key press.
    ui.state = GetParam().state;
    QWidget host;
    auto provider = ShortcutedActionProvider::Create(&host, ui);
    DeleteListener listener;
    ASSERT_EQ(provider->GetAction(CM::Rename), nullptr);
    QAction* action = provider->GetAction(CM::Delete);
    ASSERT_NE(action, nullptr);

    // Sending the shortcut event straight to the action triggers it without a key press, keyboard
    // focus or a visible window. The event carries the action's own key sequence, which is what
    // QAction expects to receive.
    QShortcutEvent shortcut(action->shortcut(), 0);
    QCoreApplication::sendEvent(action, &shortcut);

    if (std::string(GetParam().heard).empty()) {
        EXPECT_TRUE(listener.heard.empty());
    } else {
        ASSERT_EQ(listener.heard.size(), 1u);
        EXPECT_EQ(listener.heard.front().first, GetParam().heard);
        EXPECT_EQ(listener.heard.front().second, LaunchMode::Shortcut);
    }
    // Released by hand so that the provider is gone before the bus is reset; left to the end of
    // the scope, it would outlive the reset.
    provider.reset();
    Util::ObjectsConnector::Reset();
}

// Ordinary grids delete and archive screens delete permanently. Place screens send nothing, which
// agrees with the context menus below, where ViewPlace and SearchPlaces lack Delete.
INSTANTIATE_TEST_SUITE_P(States, DeleteShortcutTest,
                         ::testing::Values(ShortcutCase{S::ViewAlbum, "delete"},
                                           ShortcutCase{S::ViewAllPhoto, "delete"},
                                           ShortcutCase{S::ViewArchive, "permanently"},
                                           ShortcutCase{S::ViewArchivePhoto, "permanently"},
                                           ShortcutCase{S::ViewAllPlaces, ""}, ShortcutCase{S::ViewPlace, ""},
                                           ShortcutCase{S::SearchPlaces, ""}));

// A statistics sink that tells when it is gone.
class CountingSink : public Crestal::IStatisticsEventHandler {
public:
    void Event(std::string const& name, std::map<std::string, std::string> const&) override { names.push_back(name); }
    std::vector<std::string> names;
};

TEST_F(UiControllerTablesTest, ANewStatisticsSinkReleasesTheOneItReplaces)
{
    auto first = std::make_shared<CountingSink>();
    // The weak pointer watches the sink without keeping it alive. Once first is reset, the check
    // that it hasn't expired proves that the controller holds an owning reference.
    std::weak_ptr<CountingSink> watched = first;
    ui->SetStatisticsEventHandler(first);
    first.reset();
    ASSERT_FALSE(watched.expired());

    auto second = std::make_shared<CountingSink>();
    ui->SetStatisticsEventHandler(second);

    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(ui->GetStatisticsEventHandler(), second.get());
}

TEST_F(UiControllerTablesTest, PhotoCoreEventsAreShownOnlyOnceTheApplicationHasStarted)
{
    TestSupport::LogCapture log(google::GLOG_WARNING);
    Crestal::ICoreEventHandler& core = *ui;
    // Before the start there is no handler, so the failure that follows must end up in the log and
    // raise no alert.
    ASSERT_EQ(ui->GetCoreEventHandler(), nullptr);
    core.Throw({boost::copy_exception(Exception() << TagDescription("too early")), {}, {}});
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(log.Contains("too early"));

    ApplicationStart start;
    emit start.applicationStarted();
    // Kept for its address alone. The second start replaces the handler, so this pointer must not
    // be dereferenced after that.
    auto* handler = ui->GetCoreEventHandler();
    ASSERT_NE(handler, nullptr);
    emit start.applicationStarted();
    // The new handler is made before the old one goes, so a replacement has another address.
    EXPECT_NE(ui->GetCoreEventHandler(), nullptr);
    EXPECT_NE(ui->GetCoreEventHandler(), handler) << "a second start replaces the handler";

    core.Throw({boost::copy_exception(Exception() << TagDescription("disk full")), {}, {}});
    // Exactly one alert shows two things: the early failure was not stored and shown later, and
    // two starts don't make one failure appear twice.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], "disk full");
}

// The error is held as a function, so the exception is created when the test runs instead of when
// the table is built. The message is the text that comes with the event; shown is the alert the
// user should get.
struct CoreFailureCase {
    char const* name;
    std::function<boost::exception_ptr()> error;
    std::string message;
    QString shown;
};

class CoreFailureTest : public UiControllerTablesTest, public ::testing::WithParamInterface<CoreFailureCase> {};

// Attaches the error code and the file name to the exception, the two details from which the alert
// for a damaged photo can be worded.
Crestal::CrestalException CoreFailure(Crestal::CrestalError code)
{
    Crestal::CrestalException error;
    error << Crestal::TagCrestalErrorCode(code) << TagFilename("/photos/a.jpg");
    return error;
}

TEST_P(CoreFailureTest, TheUserSeesWhatTheFailureMeans)
{
    TestSupport::LogCapture log(google::GLOG_ERROR);
    ApplicationStart start;
    // Without a start there would be no handler, and the failure would not reach the alerts.
    emit start.applicationStarted();

    static_cast<Crestal::ICoreEventHandler&>(*ui).Throw({GetParam().error(), GetParam().message, {}});

    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], GetParam().shown);
}

// The rows set out an order of precedence. A text carried by the event wins: the same DecodeFile
// error gives the damaged-file sentence when the message is empty, and "The photo was not saved."
// when that text is supplied. A writing failure keeps its own wording, while the text of a
// std::runtime_error is withheld in favour of a general sentence.
INSTANTIATE_TEST_SUITE_P(
    Failures, CoreFailureTest,
    ::testing::Values(
        CoreFailureCase{"DecodingFailureIsAPhotoThatCannotBeOpened",
                        [] { return boost::copy_exception(CoreFailure(Crestal::CrestalError::DecodeFile)); }, "",
                        "The file \"/photos/a.jpg\" cannot be opened: it is damaged or not a photo Brisken can read."},
        CoreFailureCase{"OtherCodesPassUnchanged",
                        [] { return boost::copy_exception(Crestal::SaveFileExceptionSorvent(ioPath("/ro"))); }, "",
                        "The folder \"/ro\" cannot be written to."},
        CoreFailureCase{"TheEventsMessageIsKept",
                        [] { return boost::copy_exception(CoreFailure(Crestal::CrestalError::DecodeFile)); },
                        "The photo was not saved.", "The photo was not saved."},
        CoreFailureCase{"AForeignFailureGetsAGenericMessage",
                        [] { return boost::copy_exception(std::runtime_error("bad_alloc in a plug-in")); }, "",
                        "The operation could not be completed."}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(UiControllerTablesTest, TheOpenPhotosSaveReachesTheCoreEventHandlerThroughTheViewer)
{
    // Comes first because the handler spied on below exists only after the start.
    ApplicationStart start;
    emit start.applicationStarted();
    OnePhoto();
    QString const id = Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false).front().id;
    controller->SelectItems({id}, false);
    BriskenEvent open(BriskenEvent::PreviewItemClicked, {{BriskenEvent::KEY_ID, id}});
    emit emitter->notify(open);
    ASSERT_EQ(ui->GetCurrentState(), S::ViewPhoto);
    auto& asUi = ui->AsUIController();
    // The photo opens in the background. Until then the workspace or its document may be null, so
    // the condition tests both before anything is applied.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto workspace = asUi.GetWorkspaceController(false);
            return workspace && workspace->GetDocument();
        },
        5000));

    Crestal::EffectsSettings flip;
    flip.settings.push_back(
        SP<Crestal::IEffectSettings>(new Crestal::FlipSettings(Proc::SettingsEffectFlip(true, false))));
    auto workspace = asUi.GetWorkspaceController(true);
    workspace->GetDrawer()->Apply(flip, {});
    // The spy is attached after the flip and just before the save, so its count covers this save
    // alone. It is bound to the current handler; another start would replace that object.
    QSignalSpy saved(ui->GetCoreEventHandler(), &Sorvent::CoreEventHandlerUI::photoSaved);
    ioPath written;
    boost::exception_ptr error;
    ASSERT_EQ(workspace->GetDocument()->Save(written, error), Crestal::ICrestalIO::SAVE_OK);
    // Save() reports through written where it put the file. The file can go at once, since the
    // checks below compare its path and never open it.
    std::remove(written.utf8string().c_str());

    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved[0][1].toString(), written.toQString());
    // A depth of zero means that any wait begun during the save has also been ended.
    EXPECT_EQ(ui->GetCoreEventHandler()->GetWaitDepth(), 0);
}

TEST(EmptyScreenTextsTest, TheArchiveNamesItsConfiguredStorageDuration)
{
    auto const archive = UiControllerHelper::GetEmptyDataParameters(SystemID::Archive, 45);
    EXPECT_EQ(archive.count, 45);
    // The page counts the days in the text it shows; its source, which the catalogues word, keeps "%n".
    EmptyDataWidget page(nullptr);
    // The page turns "for %n** days" into "for 45** days" in its label alone, which is why the
    // label and archive.mainText are checked separately.
    page.SetMainLabelText(archive.mainText, archive.count);
    QLabel const* shown = page.findChild<QLabel*>("textLabel");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().contains("for 45** days")) << shown->text().toStdString();
    EXPECT_TRUE(archive.mainText.contains("for %n** days")) << archive.mainText.toStdString();
    EXPECT_FALSE(archive.footnoteText.isEmpty());
    EXPECT_TRUE(archive.addButtonText.isEmpty());
    EXPECT_EQ(UiControllerHelper::GetEmptyDataParameters(SystemID::AllPhotos).addButtonText, "LoadPhotos");
    EXPECT_EQ(UiControllerHelper::GetEmptyDataParameters(SystemID::Unordered).addButtonText, "Load photos");
    // An unknown ID yields empty texts instead of a failure.
    EXPECT_TRUE(UiControllerHelper::GetEmptyDataParameters("no such item").mainText.isEmpty());
}

// expected is compared as a vector, so the order of the menu entries matters as much as their
// presence.
struct ActionsCase {
    char const* name;
    S state;
    ItemType type;
    bool lost;
    std::vector<CM::ContextAction> expected;
};

class ContextActionsTest : public ::testing::TestWithParam<ActionsCase> {};

TEST_P(ContextActionsTest, TheMenuFollowsTheScreenAndTheItem)
{
    TestSupport::TempDir dir;
    DataModel item("x", "id", GetParam().type);
    // gone.jpg is never created, which makes the item lost. Otherwise the path is the temporary
    // directory itself, which exists, so no image file is needed.
    item.path = FromQString(dir.File(GetParam().lost ? "gone.jpg" : ""));
    EXPECT_EQ(GetContextActions(GetParam().state, item), GetParam().expected);
}

// The full menu of a photo, in display order. Other rows are derived from it, so an action added
// here is expected on those screens too.
std::vector<CM::ContextAction> const PhotoAll = {CM::ViewPhoto,      CM::ViewPhotoInFullscreen,
                                                 CM::RotateLeft,     CM::RotateRight,
                                                 CM::FlipVertically, CM::FlipHorizontally,
                                                 CM::Resize,         CM::AutoAlign,
                                                 CM::AutoEnhance,    CM::OpenWithMarbleo,
                                                 CM::AddToAlbum,     CM::Clusterize,
                                                 CM::AddTags,        CM::RemoveTags,
                                                 CM::AddToFavorite,  CM::RemoveFromFavorite,
                                                 CM::Duplicate,      CM::Export,
                                                 CM::Rename,         CM::Explore,
                                                 CM::Delete,         CM::Properties};

// Takes the list by value, so PhotoAll stays intact, and keeps the order of the remaining actions.
// Removing Delete from the 22 entries leaves 21; an action that isn't in the list changes nothing.
std::vector<CM::ContextAction> Without(std::vector<CM::ContextAction> actions, CM::ContextAction action)
{
    actions.erase(std::remove(actions.begin(), actions.end(), action), actions.end());
    return actions;
}

// A row built with Without() differs from the full menu by a single action, so a failure points at
// one rule. A lost photo on this path loses just the entry for the editor; the menu made for
// missing files comes from GetContextActionsLost().
INSTANTIATE_TEST_SUITE_P(
    Screens, ContextActionsTest,
    ::testing::Values(
        ActionsCase{"AllPhotos", S::ViewAllPhoto, ItemType::Photo, false, PhotoAll},
        ActionsCase{"Album", S::ViewAlbum, ItemType::Photo, false, Without(PhotoAll, CM::Clusterize)},
        ActionsCase{"Place", S::ViewPlace, ItemType::Photo, false, Without(PhotoAll, CM::Delete)},
        ActionsCase{"PlaceSearch", S::SearchPlaces, ItemType::Photo, false, Without(PhotoAll, CM::Delete)},
        ActionsCase{"LostFile", S::ViewAllPhoto, ItemType::Photo, true, Without(PhotoAll, CM::OpenWithMarbleo)},
        ActionsCase{"ArchivedAlbum",
                    S::ViewArchive,
                    ItemType::Album,
                    false,
                    {CM::Restore, CM::DeletePermanently, CM::AlbumProperties}},
        ActionsCase{"ChoosingPhotos", S::ChoosePhotoOrAlbum, ItemType::Photo, false, {CM::ViewPhoto}},
        ActionsCase{"ChoosingAlbums", S::ChoosePhotoOrAlbum, ItemType::Album, false, {}},
        ActionsCase{"PlaceTile", S::ViewAllPlaces, ItemType::Place, false, {CM::Export}},
        ActionsCase{"PersonTile", S::ViewAllPersons, ItemType::Person, false, {}}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(ContextActionsLostTest, MissingFilesGetTheirOwnMenu)
{
    EXPECT_EQ(GetContextActionsLost(S::ViewArchive),
              (std::vector<CM::ContextAction>{CM::Find, CM::DeletePermanently, CM::Properties}));
    EXPECT_EQ(GetContextActionsLost(S::ChoosePhotoOrAlbum), (std::vector<CM::ContextAction>{CM::Find}));
    EXPECT_EQ(GetContextActionsLost(S::ViewAllPhoto).size(), 8u);
    // Place screens offer one entry fewer than the all-photos grid, 7 against 8, and the count
    // confirms that Delete is absent.
    for (S const place : {S::ViewPlace, S::SearchPlaces}) {
        auto const actions = GetContextActionsLost(place);
        EXPECT_EQ(actions.size(), 7u);
        EXPECT_EQ(std::count(actions.begin(), actions.end(), CM::Delete), 0) << "the key does nothing there";
    }
}

// A file sent back by the real editor link (the stand-in editor as a second process) joins All photos
// and the albums of the photo it was made from.
TEST_F(UiControllerTablesTest, AFileTheEditorSendsBackIsImportedWithTheAlbumsOfItsOriginal)
{
    OnePhoto();
    QString const source = m_dir.File("photos/first.png");
    auto catalogue = Catalogue();
    auto const original = catalogue->GetDataByPath(DataModel::FromPath({FromQString(source)}));
    ASSERT_EQ(original.size(), 1u);
    DataModel const album("Trip", QUuid::createUuid().toString(QUuid::WithoutBraces), ItemType::Album);
    catalogue->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    // Puts the original into the album before the editor is involved, so the album is already
    // there to be passed on when the new file arrives.
    catalogue->AddChildrenToParents({{album.id, {original.front().id}}});
    QString const made = Photo("first-edited.png");
    BriskenTests::EditorInstall install;
    install.WritePreferenceFile("com.kelvor.marbleo.conf", install.InstallExecutable("editor", 5), "5.0");
    // The script has to be set before the editor is launched. Its third step sends back a pair,
    // the original and the file made from it, separated by a bar; that pairing is what links the
    // new photo to its album.
    install.SetScript({"wait", "wait", "files:" + source + "|" + made, "wait"});
    IPCController link(nullptr);
    link.SetMinimizeDelay(0);

    // Opening the photo is also what marks it as handed out. A file returned for an original that
    // was never handed out would be refused, as the table of received files shows.
    link.OnOpenWithEditor(static_cast<int>(LaunchMode::Automatic), {source}, source, false);

    ASSERT_TRUE(WaitForPhotos(2));
    auto const inAlbum = DataModel::ToIds(catalogue->GetChildDataSimple(album.id, false));
    auto const imported = catalogue->GetDataByPath(DataModel::FromPath({FromQString(made)}));
    ASSERT_EQ(imported.size(), 1u);
    // The album is searched for the ID of the imported photo, since an import that merely reached
    // All photos would already satisfy the count of two.
    EXPECT_NE(std::find(inAlbum.begin(), inAlbum.end(), imported.front().id), inAlbum.end());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "UiControllerTablesTest.moc"
