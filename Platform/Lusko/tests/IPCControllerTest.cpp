#include "StandInEditor.h"

#include "Lusko/DefaultProtocol.h"
#include "Lusko/FrameReader.h"
#include "Lusko/RuntimeFolder.h"

#include "TestSupport/LocalPeers.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/NoRuntimeFolder.h"

#include <QLocalSocket>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <pwd.h>

using namespace Kelvor;
using App::AppManager;
using App::DefaultProtocol;

namespace {

struct Recorder : App::DefaultProtocolEvents {
    // Only the part before the first dot is kept, so expected events need not know the rest of the
    // connect id.
    void OnNewApplication(QString const& id) override { events << "new " + id.section('.', 0, 0); }
    void OnApplicationQuit(QString const& id) override { events << "quit " + id.section('.', 0, 0); }
    void OnAddFiles(QStringList const& files) override { events << "files " + files.join('|'); }
    void OnChangedLocale(QString const& locale) override { events << "locale " + locale; }
    QStringList events;
};

class IPCControllerTest : public ::testing::Test {
protected:
    IPCControllerTest()
    {
        AppManager::UpdateExecutableBaseName(AppManager::MARBLEO, LuskoTests::StandInInstall::EXECUTABLE_NAME);
        protocol->RegisterEventHandler(&recorder);
    }

    // The protocol was given the recorder's address, and the recorder, declared after it, is
    // destroyed first.
    ~IPCControllerTest() override { protocol->UnregisterEventHandler(&recorder); }

    // Every controller shares the fixture's protocol, which is how its messages reach the
    // recorder.
    std::unique_ptr<App::IPCController> MakeController(QString const& folder)
    {
        return std::make_unique<App::IPCController>(nullptr, nullptr, QString(),
                                                    std::make_shared<LuskoTests::FixedAppList>(folder), protocol);
    }

    // True means that no failure was reported before Run returned, not that the editor has
    // connected; tests wait for "new marbleo" for that. The confirmation always agrees, so no
    // question holds up the start.
    bool RunEditor(App::IPCController& controller, QStringList const& arguments)
    {
        bool failed = false;
        controller.Run(
            AppManager::MARBLEO, arguments, {}, [&] { failed = true; },
            [](AppManager::AppID, auto const&) { return true; });
        return !failed;
    }

    // The first argument carries this program's connect id. The second has a space in its path,
    // which would show if the arguments were joined and split again.
    QStringList StartArguments() const
    {
        return {"--started-from=" + AppManager::GetCurrentConnectId(nullptr), "--i=/photos/a b.jpg"};
    }

    // The whole list is searched, so an event from earlier in the test counts as well. The 15
    // seconds are only an upper limit; the wait ends as soon as the event is there.
    bool WaitForEvent(QString const& event)
    {
        return QTest::qWaitFor([&] { return recorder.events.contains(event); }, 15000);
    }

    std::shared_ptr<DefaultProtocol> protocol = std::make_shared<DefaultProtocol>();
    Recorder recorder;
    LuskoTests::StandInInstall editor;
    TestSupport::LogCapture log{google::GLOG_WARNING};
};

TEST_F(IPCControllerTest, TheStartedEditorGetsExactlyItsArgumentsAndTalksBothWays)
{
    // The two waits pair with the two messages sent below: the locale change is answered with
    // files and a locale, the added file with quitting. This fixes the order of the events
    // compared at the end.
    editor.SetScript({"wait", "files:/p/1.jpg|/p/2.jpg", "locale:de_DE", "wait", "quit"});
    auto controller = MakeController(editor.Folder());
    ASSERT_TRUE(controller->IsAvailable(AppManager::MARBLEO));
    EXPECT_FALSE(controller->IsConnected(AppManager::MARBLEO));
    ASSERT_TRUE(RunEditor(*controller, StartArguments()));
    ASSERT_TRUE(WaitForEvent("new marbleo"));
    EXPECT_TRUE(controller->IsConnected(AppManager::MARBLEO));
    EXPECT_TRUE(editor.Logged("ARGS\t[\"--started-from=" + AppManager::GetCurrentConnectId(nullptr) +
                              "\",\"--i=/photos/a b.jpg\"]"));

    controller->SendIPCMessage(AppManager::MARBLEO, DefaultProtocol::ChangeLocale("en_US"), {}, {});
    ASSERT_TRUE(WaitForEvent("locale de_DE"));
    controller->SendIPCMessage(AppManager::MARBLEO, DefaultProtocol::AddFiles({"/x.jpg"}), {}, {});
    ASSERT_TRUE(WaitForEvent("quit marbleo"));

    // Comparing the whole list also shows that nothing was delivered twice or under another name.
    EXPECT_EQ(recorder.events, QStringList({"new marbleo", "files /p/1.jpg|/p/2.jpg", "locale de_DE", "quit marbleo"}));
    EXPECT_TRUE(editor.Logged("FRAME\t" + QString::fromUtf8(DefaultProtocol::ChangeLocale("en_US"))));
    EXPECT_TRUE(editor.Logged("FRAME\t" + QString::fromUtf8(DefaultProtocol::AddFiles({"/x.jpg"}))));
    EXPECT_FALSE(controller->IsConnected(AppManager::MARBLEO));
}

TEST_F(IPCControllerTest, APeerThatDoesNotIntroduceItselfIsClosedAndLogged)
{
    // The editor sends a valid message but skips its introduction, so the files must not reach the
    // recorder.
    editor.SetScript({"nohello", "files:/p/1.jpg"});
    auto controller = MakeController(editor.Folder());
    ASSERT_TRUE(RunEditor(*controller, StartArguments()));
    ASSERT_TRUE(editor.WaitLogged("CLOSED\t"));
    EXPECT_TRUE(log.Contains("its first frame does not introduce it"));
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_FALSE(controller->IsConnected(AppManager::MARBLEO));
}

TEST_F(IPCControllerTest, AnEditorThatThisProgramDidNotStartIsClosedUnlessItWasToldOf)
{
    editor.SetScript({"files:/p/1.jpg"});
    auto controller = MakeController(editor.Folder());
    QProcess stranger;
    // Started directly and not through Run, so the controller does not know this process.
    stranger.start(editor.Executable(), StartArguments());
    ASSERT_TRUE(editor.WaitLogged("CLOSED\t"));
    ASSERT_TRUE(stranger.waitForFinished());
    EXPECT_TRUE(log.Contains("it was not started by this program"));
    EXPECT_TRUE(recorder.events.isEmpty());

    QProcess known;
    known.start(editor.Executable(), StartArguments());
    // The process id exists only once the process has started. This wait does not run the test's
    // event loop, so the controller learns of the id before it handles the connection, even if the
    // editor is quick.
    ASSERT_TRUE(known.waitForStarted());
    controller->AcceptProcess(known.processId());
    ASSERT_TRUE(WaitForEvent("files /p/1.jpg"));
    // Destroying the controller ends the connection, after which the editor is expected to finish
    // by itself.
    controller.reset();
    EXPECT_TRUE(known.waitForFinished());
}

TEST_F(IPCControllerTest, AnOversizedFrameClosesOnlyItsOwnConnection)
{
    // The wait keeps the editor connected and quiet while the second connection misbehaves.
    editor.SetScript({"wait", "locale:it_IT"});
    auto controller = MakeController(editor.Folder());
    ASSERT_TRUE(RunEditor(*controller, StartArguments()));
    ASSERT_TRUE(WaitForEvent("new marbleo"));

    QLocalSocket intruder;
    intruder.connectToServer(controller->GetServerName());
    // Succeeds although the controller has not run yet, because the system queues connections for
    // a listening socket.
    ASSERT_TRUE(intruder.waitForConnected());
    QByteArray header(4, '\0');
    // The length is one byte over the limit and no contents follow, so the close must come from
    // the length alone.
    qToBigEndian<quint32>(App::FrameReader::MAX_FRAME_SIZE + 1, header.data());
    intruder.write(header);
    intruder.flush();
    // The controller shares this thread, so its event loop has to run for the close to happen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return intruder.state() == QLocalSocket::UnconnectedState; }, 15000));
    EXPECT_TRUE(log.Contains("a frame larger than the limit"));

    EXPECT_TRUE(controller->IsConnected(AppManager::MARBLEO));
    // An answer from the editor proves that its connection still carries messages both ways,
    // beyond being listed as connected.
    controller->SendIPCMessage(AppManager::MARBLEO, DefaultProtocol::ChangeLocale("en_US"), {}, {});
    EXPECT_TRUE(WaitForEvent("locale it_IT"));
}

TEST_F(IPCControllerTest, AConnectionThatStaysSilentIsClosedWhenItsTimeIsUp)
{
    auto controller = MakeController(editor.Folder());
    // Set before connecting, since the time applies to new connections. With 0 the connection is
    // closed without a real delay.
    controller->SetIntroductionTimeout(0);
    QLocalSocket silent;
    silent.connectToServer(controller->GetServerName());
    ASSERT_TRUE(silent.waitForConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.state() == QLocalSocket::UnconnectedState; }, 15000));
    EXPECT_TRUE(log.Contains("it did not introduce itself"));
}

// 200 MiB of bytes that make no frame: the link closes that connection at once and its memory
// stays flat.
TEST_F(IPCControllerTest, AnEndlessStreamClosesItsConnectionAndMemoryStaysFlat)
{
    auto controller = MakeController(editor.Folder());
    constexpr long long TOTAL = 200LL * 1024 * 1024;

    auto const flood = TestSupport::FloodLocal(controller->GetServerName(), TOTAL);

    // These are the errors a writer gets once the other end has closed; which one depends on
    // whether unread data was left.
    EXPECT_TRUE(flood.error == EPIPE || flood.error == ECONNRESET)
        << "the connection stayed open: " << std::strerror(flood.error);
    EXPECT_LT(flood.sent, TOTAL);
    std::printf("[ MEASURE  ] %lld bytes taken before the close; resident memory %ld KiB before, %ld KiB at most\n",
                flood.sent, flood.residentBefore, flood.residentHighest);
    // The allowance is 16 MiB against the 200 MiB offered, so a controller that stored the stream
    // could not stay within it.
    EXPECT_LT(flood.residentHighest - flood.residentBefore, 16 * 1024) << "KiB more than before";
    EXPECT_TRUE(log.Contains("a frame larger than the limit"));
}

// 500 connections that never introduce themselves are all closed once their time is up.
TEST_F(IPCControllerTest, FiveHundredSilentConnectionsAreClosedAfterTheTimeout)
{
    auto controller = MakeController(editor.Folder());
    controller->SetIntroductionTimeout(300);
    // The waiting times must run side by side: one after another, 500 waits of 300 ms would take
    // 150 seconds.
    auto const peers = TestSupport::IdleLocalPeers(controller->GetServerName(), 500);
    ASSERT_EQ(peers.size(), 500u) << std::strerror(errno);

    EXPECT_EQ(TestSupport::WaitUntilClosed(peers, 10000), 500);
    TestSupport::CloseAll(peers);
}

TEST_F(IPCControllerTest, ASecondEditorIsRefusedWhileOneIsConnected)
{
    editor.SetScript({"files:/p/1.jpg"});
    auto controller = MakeController(editor.Folder());
    ASSERT_TRUE(RunEditor(*controller, StartArguments()));
    ASSERT_TRUE(WaitForEvent("files /p/1.jpg"));
    // Run succeeds again because it reports only the start; the refusal comes later, over the
    // connection, and is therefore looked for in the log.
    ASSERT_TRUE(RunEditor(*controller, StartArguments()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.Contains("the program is connected already"); }, 15000));
    // The second editor's files are absent, and so is a "quit" for the first, which stays
    // connected.
    EXPECT_EQ(recorder.events, QStringList({"new marbleo", "files /p/1.jpg"}));
    EXPECT_TRUE(controller->IsConnected(AppManager::MARBLEO));
}

TEST_F(IPCControllerTest, AMalformedFrameFromTheEditorEndsItsConnection)
{
    // Unlike a stray text given straight to the protocol, which is ignored, contents that are not
    // JSON cost the editor its connection. It had introduced itself, so handlers are told that it
    // quit.
    editor.SetScript({"raw:{not json"});
    auto controller = MakeController(editor.Folder());
    ASSERT_TRUE(RunEditor(*controller, StartArguments()));
    ASSERT_TRUE(WaitForEvent("quit marbleo"));
    EXPECT_TRUE(log.Contains("a malformed frame"));
    EXPECT_TRUE(editor.WaitLogged("CLOSED\t"));
}

TEST_F(IPCControllerTest, AnEditorWritableByOthersIsNotStarted)
{
    editor.SetScript({});
    // Group has no write bit in 0757, so the refusal rests on the bit of others.
    editor.SetMode(0757);
    auto controller = MakeController(editor.Folder());
    EXPECT_FALSE(RunEditor(*controller, StartArguments()));
    EXPECT_TRUE(log.Contains("is writable by group or others"));
    // An empty log shows that the editor never ran, not merely that it failed later.
    EXPECT_TRUE(editor.LogLines().isEmpty());
}

TEST_F(IPCControllerTest, WithoutAnInstalledEditorNothingIsAvailableOrStarted)
{
    auto controller = MakeController(QString());
    EXPECT_FALSE(controller->IsAvailable(AppManager::MARBLEO));
    EXPECT_FALSE(RunEditor(*controller, StartArguments()));
}

TEST(AppManagerTest, ConnectIdsNameTheirProgramAndNothingElseParses)
{
    EXPECT_EQ(AppManager::GetAppIdFromConnectID(AppManager::MakeConnectId(AppManager::MARBLEO)), AppManager::MARBLEO);
    EXPECT_EQ(AppManager::GetAppIdFromConnectID(AppManager::GetCurrentConnectId(nullptr)), AppManager::BRISKEN);
    // The bad ids are an empty one, a program name alone, an unknown program with well-formed
    // digits, and a known program followed by a path. The last matters because ids become socket
    // file names.
    for (QString const bad :
         {"", "marbleo", "other.0123456789abcdef0123456789abcdef", "marbleo.../../../etc/passwd000000000000000000"})
        EXPECT_THROW(AppManager::GetAppIdFromConnectID(bad), std::logic_error) << bad.toStdString();
    // GetSocketPath answers a bad id with an empty path where GetAppIdFromConnectID throws.
    EXPECT_TRUE(AppManager::GetSocketPath("../x").isEmpty());
}

TEST(AppManagerTest, TheSocketFolderIsForTheUserAlone)
{
    QString const folder = AppManager::GetSocketFolder();
    ASSERT_FALSE(folder.isEmpty());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Without XDG_RUNTIME_DIR, folders that another user made in the temporary folder under the names
// the link could use do not stop it: it meets in a folder of this user's own under the cache folder,
// warns once, and its sockets' names fit a local socket's limit.
TEST(AppManagerTest, WithoutARuntimeFolderAnotherUsersFoldersDoNotBlockTheLink)
{
    TestSupport::NoRuntimeFolder environment;
    // Giving a folder to another user normally needs root rights, so an ordinary user's run skips
    // the test here.
    for (QString const& name :
         {QStringLiteral("kelvor-ipc"), QStringLiteral("runtime-%1").arg(::getpwuid(::getuid())->pw_name),
          QStringLiteral("brisken-runtime-%1").arg(::getuid())})
        if (!environment.OthersFolder(name))
            GTEST_SKIP() << "this user cannot give a folder to another user";
    TestSupport::LogCapture log(google::GLOG_WARNING);

    QString const folder = AppManager::GetSocketFolder();
    // Called a second time to show that the warning is not repeated.
    AppManager::GetSocketFolder();

    ASSERT_TRUE(folder.startsWith(environment.cache.Path() + "/")) << folder.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    // At most one, not exactly one: the warning is written once per process, so an earlier test
    // may already have used it up.
    EXPECT_LE(log.Count("XDG_RUNTIME_DIR"), 1);
    EXPECT_LE(QFile::encodeName(AppManager::GetSocketPath(AppManager::MakeConnectId(AppManager::MARBLEO))).size(),
              App::MAX_LOCAL_SOCKET_NAME_BYTES);
}

} // namespace
