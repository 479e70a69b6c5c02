/*
 * Drives a Brisken::IPCController against a scripted editor process and checks where its work
 * shows: frames the editor received, signals emitted, message boxes raised and warnings logged.
 * The fixture prepares the shared application state, a few real photos and an automatic answer for
 * message boxes. A test that needs an editor installs it and sets its script before creating the
 * controller, then asks to open a photo. Several scripts end in a step whose effect the test
 * awaits, so that the checks on earlier steps run after those steps have been handled.
 */
#include "BusPeer.h"
#include "EditorInstall.h"
#include "StatisticsAnswerer.h"

#include "Brisken/Engine/Application/IPCController.h"
#include "Brisken/PhotoIPC/PhotoProtocol.h"

#include "Lusko/DefaultProtocol.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "TestSupport/LogCapture.h"

#include <QImage>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

using namespace Kelvor;

namespace {

class IPCControllerTest : public ::testing::Test {
protected:
    // The connector and the main window are global state, so both are set before a test can create
    // its controller, and the destructor puts them back.
    IPCControllerTest()
    {
        Util::ObjectsConnector::Reset();
        App::Application::SetMainWindow(&window);
        window.show();
        // A box is recorded and answered at once, so no test blocks on a dialog. The lambda reads
        // answer at the time of the call, which lets a test change the reply after setup.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            boxes << box.GetText();
            return answer;
        });
        // The editor is given A, B or both. It is never given outside, and made plays the new file
        // that an edit of A produces.
        photoA = MakePhoto("a.jpg");
        photoB = MakePhoto("b.jpg");
        outside = MakePhoto("outside.jpg");
        made = MakePhoto("a-edited.jpg");
    }

    ~IPCControllerTest() override
    {
        // The controller goes first, while the connector, the main window and the answer provider
        // are still in place. Left to member destruction, it would outlive all three.
        controller.reset();
        // The provider holds a pointer to this fixture, so it must be gone before the members are
        // destroyed.
        Util::AlertBox::SetAnswerProvider({});
        App::Application::SetMainWindow(nullptr);
        Util::ObjectsConnector::Reset();
    }

    QString MakePhoto(QString const& name)
    {
        QString const path = photos.File(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    // The executable is installed first, because the result of that call goes into the preference
    // file. The default 0755 leaves write access to the owner alone.
    void InstallEditor(mode_t mode = 0755)
    {
        install.WritePreferenceFile("com.kelvor.marbleo.conf", install.InstallExecutable("editor", 5, mode), "5.0");
    }

    // The zero delay lets the request to minimise the main window follow without a pause that
    // tests would have to sit through.
    void MakeController()
    {
        controller = std::make_unique<Brisken::IPCController>(nullptr);
        controller->SetMinimizeDelay(0);
    }

    // Installs the editor, asks to open photo A among A and B and waits until the editor has it.
    void OpenWithEditor(QStringList const& script)
    {
        // The two frames awaited below are the locale and the file list, which is why scripts
        // passed here begin with two wait steps. Tests that depend on the connection state or on
        // later signals wait for those themselves.
        InstallEditor();
        install.SetScript(script);
        MakeController();
        controller->OnOpenWithEditor(2, {photoA, photoB}, photoA, true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return install.Frames().size() >= 2; }, 15000));
    }

    static QString Locale() { return QString::fromStdString(App::Application::GetLookAndFeel()->locale()); }

    // Frames are compared as text, so the bytes built by the protocol classes are converted before
    // they serve as expected values.
    static QString Text(QByteArray const& message) { return QString::fromUtf8(message); }

    QWidget window;
    TestSupport::TempDir photos;
    QString photoA, photoB, outside, made;
    BriskenTests::EditorInstall install;
    TestSupport::LogCapture log{google::GLOG_WARNING};
    QStringList boxes;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Stays null until MakeController runs, so a test must call that, directly or through
    // OpenWithEditor, before using it.
    std::unique_ptr<Brisken::IPCController> controller;
};

TEST_F(IPCControllerTest, OpeningStartsTheEditorWithTwoArgumentsThenSendsTheLocaleAndTheFiles)
{
    OpenWithEditor({"wait", "wait"});
    QSignalSpy minimise(controller.get(), &Brisken::IPCController::showMainWindow);
    // Only the requested photo is on the command line; the whole list follows in the AddFiles
    // frame.
    EXPECT_TRUE(install.LogLines().contains("ARGS\t[\"--started-from=" + App::AppManager::GetCurrentConnectId(nullptr) +
                                            "\",\"--i=" + photoA + "\"]"));
    EXPECT_EQ(install.Frames(), QStringList({Text(App::DefaultProtocol::ChangeLocale(Locale())),
                                             Text(App::DefaultProtocol::AddFiles({photoA, photoB}))}));
    // QSignalSpy::wait reports only signals that arrive during the wait, so the size covers one
    // that was caught just before it.
    ASSERT_TRUE(minimise.wait(15000) || minimise.size() == 1);
    EXPECT_EQ(minimise.at(0).at(0).toBool(), false);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(log.Contains("failed"));
}

TEST_F(IPCControllerTest, WhileConnectedTheFileListGoesBeforeTheOpenCommand)
{
    OpenWithEditor({"wait", "wait", "wait", "wait"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->IsEditorConnected(); }, 15000));
    // The list and the requested photo differ from the first request, so the new frames cannot be
    // mistaken for the old ones.
    controller->OnOpenWithEditor(3, {photoB, photoA}, photoB, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return install.Frames().size() == 4; }, 15000));
    PhotoIPC::PhotoProtocol protocol;
    // Skips the two frames of the first opening. The list has to arrive before the command that
    // names a photo from it.
    EXPECT_EQ(install.Frames().mid(2),
              QStringList({Text(App::DefaultProtocol::AddFiles({photoB, photoA})), Text(protocol.OpenFile(photoB))}));
    // A single ARGS line means that the second request reused the running editor instead of
    // starting another.
    EXPECT_EQ(install.LogLines().filter("ARGS").size(), 1);
}

TEST_F(IPCControllerTest, TheEditorsResultsLeaveAsSignalsOnlyForFilesItWasGiven)
{
    // The first three results name photo A and pass. The next three name files the editor was not
    // given, and the last files step names a result that does not exist on disk. The closing
    // opened step marks the end: once its signal is here, the refused ones have had their turn.
    OpenWithEditor({"wait", "wait", "saved:" + photoA, "gps:" + photoA, "files:" + photoA + "|" + made,
                    "saved:" + outside, "gps:relative.jpg", "files:" + outside + "|" + made,
                    "files:" + photoB + "|" + photos.File("missing.jpg"), "opened:" + photoB});
    QSignalSpy saved(controller.get(), &Brisken::IPCController::fileSaved);
    QSignalSpy gps(controller.get(), &Brisken::IPCController::removeGPSInfo);
    QSignalSpy sent(controller.get(), &Brisken::IPCController::sendFile);
    QSignalSpy opened(controller.get(), &Brisken::IPCController::openFile);
    ASSERT_TRUE(opened.wait(15000) || opened.size() == 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), photoB);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(0).toString(), photoA);
    ASSERT_EQ(gps.size(), 1);
    EXPECT_EQ(gps.at(0).at(0).value<QList<QString>>(), QList<QString>{photoA});
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), photoA);
    // The result file itself was not handed to the editor; it is accepted because its source,
    // photo A, was.
    EXPECT_EQ(sent.at(0).at(1).toString(), made);
    EXPECT_TRUE(log.Contains("Refused FILE_SAVED from Marbleo for a file it was not given: " + outside.toStdString()));
    EXPECT_TRUE(log.Contains("Refused REMOVE_GPS_INFO from Marbleo for a file it was not given: relative.jpg"));
}

TEST_F(IPCControllerTest, TheEditorLeavingRestoresTheMinimisedMainWindow)
{
    // The third wait holds the editor open until the test sends one more frame, so it quits only
    // after the window has been minimised.
    OpenWithEditor({"wait", "wait", "wait", "quit"});
    QSignalSpy show(controller.get(), &Brisken::IPCController::showMainWindow);
    // Applies the signal to the real window, as the controller only emits it. The spy is connected
    // first, so it already holds the minimise request at index 0 and the restore comes at index 1.
    QObject::connect(controller.get(), &Brisken::IPCController::showMainWindow, &window,
                     [this](bool visible) { visible ? window.showNormal() : window.showMinimized(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowState().testFlag(Qt::WindowMinimized); }, 15000));
    // Sends the third frame, which releases the script to its quit step.
    controller->OnLocaleChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return show.size() == 2; }, 15000));
    EXPECT_EQ(show.at(1).at(0).toBool(), true);
    EXPECT_FALSE(controller->IsEditorConnected());
}

TEST_F(IPCControllerTest, OnlyTheEditorsOwnNewLocaleIsPassedOn)
{
    // The first locale equals the current one and must cause no request; xx_YY differs and causes
    // the only one. The opened step shows that both have been handled.
    OpenWithEditor({"wait", "wait", "locale:" + Locale(), "locale:xx_YY", "opened:" + photoA});
    QSignalSpy request(controller.get(), &Brisken::IPCController::localeChangeRequest);
    QSignalSpy opened(controller.get(), &Brisken::IPCController::openFile);
    ASSERT_TRUE(opened.wait(15000) || opened.size() == 1);
    ASSERT_EQ(request.size(), 1);
    EXPECT_EQ(request.at(0).at(0).toString(), QString("xx_YY"));
}

TEST_F(IPCControllerTest, OpeningTheRequestedPhotoCountsOnceAndAnyOpenedPhotoEndsTheRequest)
{
    BriskenTests::StatisticsAnswerer ui;
    // Photo A was requested but B is reported first, which ends the request. When A follows, both
    // openings still leave as signals, yet no usage event is sent.
    OpenWithEditor({"wait", "wait", "opened:" + photoB, "opened:" + photoA});
    QSignalSpy opened(controller.get(), &Brisken::IPCController::openFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }, 15000));
    EXPECT_TRUE(ui.sink.events.isEmpty());
}

TEST_F(IPCControllerTest, TheRequestedPhotoOpenedSendsTheUsageEventWithTheLaunchMode)
{
    BriskenTests::StatisticsAnswerer ui;
    // Here the requested photo is the first one reported, so exactly one event is expected.
    OpenWithEditor({"wait", "wait", "opened:" + photoA});
    QSignalSpy opened(controller.get(), &Brisken::IPCController::openFile);
    ASSERT_TRUE(opened.wait(15000) || opened.size() == 1);
    ASSERT_EQ(ui.sink.events.size(), 1);
    EXPECT_TRUE(ui.sink.events.front().startsWith("open_in_marbleo")) << ui.sink.events.front().toStdString();
}

TEST_F(IPCControllerTest, AnEditorThatDoesNotIntroduceItselfIsClosedAndNothingOfItsIsActedUpon)
{
    InstallEditor();
    install.SetScript({"nohello", "files:" + photoA + "|" + made, "gps:" + photoA});
    MakeController();
    // The spies exist before the editor is started, so a signal at any moment of its run would be
    // counted.
    QSignalSpy sent(controller.get(), &Brisken::IPCController::sendFile);
    QSignalSpy gps(controller.get(), &Brisken::IPCController::removeGPSInfo);
    controller->OnOpenWithEditor(2, {photoA}, photoA, true);
    ASSERT_TRUE(install.WaitLogged("CLOSED\t"));
    EXPECT_TRUE(log.Contains("its first frame does not introduce it"));
    EXPECT_EQ(sent.size() + gps.size(), 0);
    EXPECT_FALSE(controller->IsEditorConnected());
}

TEST_F(IPCControllerTest, AnOversizedFrameEndsTheEditorsConnectionAndLeavesThePhotosAlone)
{
    QFile photo(photoA);
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    QByteArray const before = photo.readAll();
    // A QFile that is still open cannot be opened again, and the same object reads the photo once
    // more at the end.
    photo.close();
    // The gps step after the oversized frame must have no effect, because the connection has ended
    // by then.
    OpenWithEditor({"wait", "wait", "oversize", "gps:" + photoA});
    QSignalSpy gps(controller.get(), &Brisken::IPCController::removeGPSInfo);
    ASSERT_TRUE(install.WaitLogged("CLOSED\t"));
    EXPECT_TRUE(log.Contains("a frame larger than the limit"));
    EXPECT_FALSE(controller->IsEditorConnected());
    EXPECT_EQ(gps.size(), 0);
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    EXPECT_EQ(photo.readAll(), before);
}

struct GuardCase {
    char const* name;
    QMessageBox::StandardButton answer;
    bool accepted;
};

// GoogleTest finds this overload by the argument's type and prints the case by name rather than as
// raw bytes.
void PrintTo(GuardCase const& value, std::ostream* out)
{
    *out << value.name;
}

class IPCControllerGuardTest : public IPCControllerTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(IPCControllerGuardTest, ClosingWhileTheEditorIsConnectedAsksAndOnlyNoKeepsTheProgram)
{
    OpenWithEditor({"wait", "wait"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller->IsEditorConnected(); }, 15000));
    answer = GetParam().answer;
    // A change between two ordinary states must pass without a question, even with the editor
    // connected.
    Brisken::BriskenStateChangeRequest other(Brisken::BriskenState::ViewAllPhoto, Brisken::BriskenState::ViewAlbum);
    controller->OnBriskenStateChangeRequested(other);
    EXPECT_TRUE(other.accepted);
    EXPECT_TRUE(boxes.isEmpty());
    // The value -1 as the target state is how these tests express closing the program.
    Brisken::BriskenStateChangeRequest close(Brisken::BriskenState::ViewAllPhoto,
                                             static_cast<Brisken::BriskenState>(-1));
    controller->OnBriskenStateChangeRequested(close);
    EXPECT_EQ(close.accepted, GetParam().accepted);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith("You are currently editing a photo in Kelvor Marbleo."));
}

// Dismissed has NoButton as its answer and still closes, so only an explicit No holds the program
// open. The case names become test name suffixes and must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, IPCControllerGuardTest,
                         ::testing::Values(GuardCase{"No", QMessageBox::No, false},
                                           GuardCase{"Yes", QMessageBox::Yes, true},
                                           GuardCase{"Dismissed", QMessageBox::NoButton, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(IPCControllerTest, ClosingWithoutAConnectedEditorAsksNothing)
{
    MakeController();
    Brisken::BriskenStateChangeRequest close(Brisken::BriskenState::ViewAllPhoto,
                                             static_cast<Brisken::BriskenState>(-1));
    controller->OnBriskenStateChangeRequested(close);
    EXPECT_TRUE(close.accepted);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(IPCControllerTest, WithoutAnInstalledEditorTheOpenRequestWarnsAndDoesNothingElse)
{
    MakeController();
    // With false as the last argument the failure is only logged; the same call with true also
    // shows the box.
    controller->OnOpenWithEditor(2, {photoA}, photoA, false);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(log.Contains("Check Marbleo Availability failed"));
    controller->OnOpenWithEditor(2, {photoA}, photoA, true);
    EXPECT_EQ(boxes, QStringList({"Cannot start Kelvor Marbleo!"}));
    EXPECT_TRUE(install.LogLines().isEmpty());
}

TEST_F(IPCControllerTest, AnEditorWritableByOthersIsNeitherOfferedNorStarted)
{
    // 0757 adds the write bit for others to the usual 0755, which is enough for the editor to be
    // refused.
    InstallEditor(0757);
    install.SetScript({"wait"});
    MakeController();
    controller->OnOpenWithEditor(2, {photoA}, photoA, true);
    EXPECT_EQ(boxes, QStringList({"Cannot start Kelvor Marbleo!"}));
    EXPECT_TRUE(log.Contains("is writable by group or others"));
    EXPECT_TRUE(install.LogLines().isEmpty());
}

TEST_F(IPCControllerTest, RequestsAndResultsTravelOverTheBus)
{
    InstallEditor();
    install.SetScript(
        {"wait", "wait", "saved:" + photoA, "gps:" + photoA, "files:" + photoA + "|" + made, "opened:" + photoA});
    MakeController();
    BriskenTests::BusPeer peer;
    ASSERT_TRUE(peer.ok);
    emit peer.openWithEditor(2, {photoA}, photoA, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.events.size() == 4; }, 15000));
    EXPECT_EQ(peer.events,
              QStringList({"saved " + photoA, "gps " + photoA, "received " + photoA + " " + made, "opened " + photoA}));
    // Starting from false means that only photo A, expected true, needs an answer to pass. The
    // slot writes through the reference, so the result is read straight after the emit.
    for (auto const& [path, expected] : {std::pair{photoA, true}, std::pair{outside, false}, std::pair{made, false}}) {
        bool handed = false;
        emit peer.isHandedToEditor(path, handed);
        EXPECT_EQ(handed, expected) << path.toStdString();
    }
    answer = QMessageBox::No;
    // The request also travels by reference: the No given to the box is visible in close.accepted
    // once the emit returns.
    Brisken::BriskenStateChangeRequest close(Brisken::BriskenState::ViewAllPhoto,
                                             static_cast<Brisken::BriskenState>(-1));
    emit peer.requestStateChange(close);
    EXPECT_FALSE(close.accepted);
}

TEST_F(IPCControllerTest, TheLinkRegistersEveryBusEndWithoutAComplaint)
{
    // Opened just before the controller is created, so it holds errors from that step and not from
    // the fixture's setup.
    TestSupport::LogCapture errors(google::GLOG_ERROR);
    MakeController();
    EXPECT_TRUE(errors.Lines().empty());
}

} // namespace
