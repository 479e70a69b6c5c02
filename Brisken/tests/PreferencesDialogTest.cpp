/*
 * Drives the preferences dialog through its widgets and checks what reaches the two settings
 * files, the object bus and the log flags. Most dialog tests run without the main window:
 * ControllerEnd takes the controller's place on the bus and hands out a CountingUndo, whose step
 * count decides whether the cleanup button is enabled. Changes are meant to be written and
 * announced on accept, so tests compare the stored values before and after it. Further tests use
 * the real main window, the rule for the extended log's time stamp, the log levels derived from
 * it, and the link to the privacy policy.
 */
#include "ShellFixture.h"

#include "Brisken/Engine/Application/CustomizationBrisken.h"
#include "Brisken/Engine/Application/Mediator.h"
#include "Brisken/UI/MainWindow.h"
#include "Brisken/UI/PreferencesDialog.h"
#include "Brisken/UI/Ui_MainWindow.h"
#include "Brisken/UI/Ui_PreferencesDialog.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/UndoItem.h"

#include "AmbrelInt/Settings.h"
#include "Velmora/Logging.h"

#include "TestSupport/LogCapture.h"

#include <ostream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <glog/logging.h>

using namespace Kelvor;
using Brisken::PreferencesDialog;
using Kelvor::Brisken::IUndo;

namespace {

// Stands in for the controller on the bus: answers the undo pull and hears the announcements.
class ControllerEnd : public QObject {
    Q_OBJECT
public:
    // Registers for the undo request and for three announcements. The slots are named by their
    // signature as text, so a slot renamed or given other parameters must be changed here too; the
    // compiler does not notice a mismatch.
    explicit ControllerEnd(SP<Brisken::IUndo> undo) : m_undo(std::move(undo))
    {
        namespace Id = Brisken::IObjectsConnectorID;
        using Util::ObjectsConnector;
        ObjectsConnector::registerReceiver(Brisken::BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                           SLOT(OnGetUndo(SP<IUndo>&)), false);
        ObjectsConnector::registerReceiver(Id::ARCHIVE_STORAGE_DURATION_CHANGED, this,
                                           SLOT(OnArchiveStorageDurationChanged(int, int)), false);
        ObjectsConnector::registerReceiver(Id::RESET_UNDO, this, SLOT(OnResetUndo()), false);
        ObjectsConnector::registerReceiver(Id::SHOW_PHOTO_NAME_CHANGED, this, SLOT(OnShowPhotoNameChanged()), false);
    }

    std::vector<std::pair<int, int>> durations;
    int resets = 0;
    int photoNameChanges = 0;

public slots:
    // The answer travels back through the reference: whoever asks passes its own pointer and finds
    // it filled when the call returns.
    void OnGetUndo(SP<IUndo>& undo) { undo = m_undo; }
    void OnArchiveStorageDurationChanged(int previous, int current) { durations.emplace_back(previous, current); }
    void OnResetUndo() { ++resets; }
    void OnShowPhotoNameChanged() { ++photoNameChanges; }

private:
    SP<Brisken::IUndo> m_undo;
};

// A batch undo whose history is as long as the test says.
class CountingUndo : public RefCounted<Brisken::IUndo> {
public:
    int steps = 0;
    // Holds one handler at a time: a later registration replaces the earlier one, and
    // unregistering clears it whoever asks. It is null while nobody listens.
    Brisken::IUndoEventHandler* handler = nullptr;

    void ItemStart(Action, Target, bool) override {}
    void ItemStop(bool) override {}
    void AddDataRename(Brisken::DataModel const&, QString const&) override {}
    void AddDelete(Brisken::DataModel const&, Brisken::DeletedStatus, Brisken::DeletedStatus) override {}
    void AddImageProcess(Brisken::DataModel const&, ioPath const&) override {}
    void AddFileRename(Brisken::DataModel const&, ioPath const&) override {}
    void Cleanup(std::vector<QString> const&) override {}
    void Reset(bool) override
    {
        // The count drops before the handler is told, because a handler that asks IsUndoEnabled
        // from within HandleChange must already get false.
        steps = 0;
        if (handler)
            handler->HandleChange(Brisken::UndoRedoMode::None);
    }
    bool IsUndoEnabled() const override { return steps > 0; }
    bool IsRedoEnabled() const override { return false; }
    void UnDo() override {}
    void ReDo() override {}
    Brisken::UndoItem GetUndoItem() const override { return {}; }
    Brisken::UndoItem GetRedoItem() const override { return {}; }
    void RegisterEventHandler(Brisken::IUndoEventHandler* h) override { handler = h; }
    void UnregisterEventHandler(Brisken::IUndoEventHandler*) override { handler = nullptr; }
    void WithdrawImageProcess(Brisken::DataModel const&) override {}
};

class PreferencesDialogTest : public Brisken::Testing::ShellFixture {
protected:
    PreferencesDialogTest() : undo(new CountingUndo), controller(undo) {}

    // Merges both settings files into one map for before and after comparisons. The prefix keeps a
    // key that exists in both files from overwriting the other's value.
    QVariantMap AllStored() const
    {
        QVariantMap all = Stored(GeneralFile());
        QVariantMap const product = Stored(ProductFile());
        for (auto it = product.begin(); it != product.end(); ++it)
            all.insert(QStringLiteral("product:") + it.key(), it.value());
        return all;
    }

    // Must stay declared before controller: members are initialised in this order, and controller
    // receives this pointer in its constructor.
    boost::intrusive_ptr<CountingUndo> undo;
    ControllerEnd controller;
};

TEST_F(PreferencesDialogTest, ConfirmingWithoutChangesWritesAndAnnouncesNothing)
{
    // Taken before the dialog exists, so that a write made while it is being built would show as
    // well.
    QVariantMap const before = AllStored();
    PreferencesDialog dialog(nullptr, {});
    QSignalSpy statistics(&dialog, &PreferencesDialog::sendStatisticsChanged);
    QSignalSpy log(&dialog, &PreferencesDialog::writeExtendedLogChanged);
    dialog.accept();
    EXPECT_EQ(AllStored(), before);
    EXPECT_TRUE(controller.durations.empty());
    EXPECT_EQ(controller.photoNameChanges, 0);
    // Counts cannot be negative, so a sum of 0 means neither signal was sent.
    EXPECT_EQ(statistics.count() + log.count(), 0);
}

TEST_F(PreferencesDialogTest, AShorterArchiveDurationIsWrittenAndReachesTheController)
{
    PreferencesDialog dialog(nullptr, {});
    dialog.Ui().spinBoxArchiveStorageDuration->setValue(10);
    dialog.accept();
    // The default of 0 differs from the expected 10, so a value that was not stored cannot pass.
    EXPECT_EQ(App::Application::GetSettingsManager()->Read("ArchiveStorageDuration", 0).toInt(), 10);
    ASSERT_EQ(controller.durations.size(), 1u);
    // The pair is previous, then current: 30 days applied before this test changed them to 10.
    EXPECT_EQ(controller.durations.front(), std::make_pair(30, 10));
}

TEST_F(PreferencesDialogTest, AValueChangedAndChangedBackIsNotWritten)
{
    QVariantMap const before = AllStored();
    PreferencesDialog dialog(nullptr, {});
    dialog.Ui().spinBoxArchiveStorageDuration->setValue(12);
    // 30 is the value the dialog started with. The dialog must therefore compare values on accept;
    // merely remembering that a box was touched would cause a write here.
    dialog.Ui().spinBoxArchiveStorageDuration->setValue(30);
    dialog.Ui().checkBoxShowNameOnPhoto->toggle();
    dialog.Ui().checkBoxShowNameOnPhoto->toggle();
    dialog.accept();
    EXPECT_EQ(AllStored(), before);
    EXPECT_TRUE(controller.durations.empty());
}

TEST_F(PreferencesDialogTest, OnlyTheChangedValueIsWrittenAmongTheOthers)
{
    PreferencesDialog dialog(nullptr, {});
    dialog.Ui().checkBoxShowNameOnPhoto->toggle();
    dialog.accept();
    QVariantMap const general = Stored(GeneralFile());
    // Compares the complete key list, so one extra key written beside the changed one fails the
    // test. It also proves the key exists, which the next check needs: toBool gives false for a
    // missing value too.
    EXPECT_EQ(general.keys(), QStringList{"ShowPhotoName"});
    EXPECT_FALSE(general.value("ShowPhotoName").toBool());
    EXPECT_EQ(controller.photoNameChanges, 1);
    EXPECT_TRUE(Stored(ProductFile()).isEmpty());
}

TEST_F(PreferencesDialogTest, CancelWritesNothingButAnUndoCleanupStaysDone)
{
    // Set before the dialog is built: the button has to be right from the start, without a change
    // notice.
    undo->steps = 2;
    QVariantMap const before = AllStored();
    PreferencesDialog dialog(nullptr, {});
    EXPECT_TRUE(dialog.Ui().buttonResetUndoNow->isEnabled());
    dialog.Ui().spinBoxArchiveStorageDuration->setValue(5);
    QTest::mouseClick(dialog.Ui().buttonResetUndoNow, Qt::LeftButton);
    // The cleanup goes out on the click itself, not on accept, so the reject that follows cannot
    // take it back.
    EXPECT_EQ(controller.resets, 1);
    dialog.reject();
    EXPECT_EQ(AllStored(), before);
    EXPECT_TRUE(controller.durations.empty());
}

TEST_F(PreferencesDialogTest, TheCleanupButtonFollowsTheUndoHistory)
{
    PreferencesDialog dialog(nullptr, {});
    EXPECT_FALSE(dialog.Ui().buttonResetUndoNow->isEnabled());
    undo->steps = 1;
    // Writing steps directly tells nobody, so the notice is sent by hand. The handler is the one
    // the dialog registered while being built; without that registration this would call through
    // null.
    undo->handler->HandleChange(Brisken::UndoRedoMode::None);
    EXPECT_TRUE(dialog.Ui().buttonResetUndoNow->isEnabled());
    // Needs no notice by hand, since Reset sends one itself after setting the count to 0.
    undo->Reset(true);
    EXPECT_FALSE(dialog.Ui().buttonResetUndoNow->isEnabled());
}

TEST_F(PreferencesDialogTest, TheDurationAcceptsOneToThreeHundredSixtyFiveDays)
{
    PreferencesDialog dialog(nullptr, {});
    QSpinBox* days = dialog.Ui().spinBoxArchiveStorageDuration;
    // A spin box moves a value outside its range to the nearest bound, so 0 becomes 1 and 400
    // becomes 365.
    days->setValue(0);
    EXPECT_EQ(days->value(), 1);
    days->setValue(400);
    EXPECT_EQ(days->value(), 365);
}

TEST_F(PreferencesDialogTest, UncheckingUpdatesDisablesBackgroundDownloadsAtOnce)
{
    PreferencesDialog dialog(nullptr, {});
    // A precondition for the next step: setChecked(false) on a box that is already unchecked sends
    // no signal, and the dependent box would not react.
    ASSERT_TRUE(dialog.Ui().checkBoxAutoUpdate->isChecked());
    dialog.Ui().checkBoxAutoUpdate->setChecked(false);
    EXPECT_FALSE(dialog.Ui().checkBoxAutoDownload->isEnabled());
    dialog.accept();
    // The default is true, so only a stored false passes; a missing key would not.
    EXPECT_FALSE(App::Application::GetProductSettingsManager()->Read("AutoUpdate", true).toBool());
}

TEST_F(PreferencesDialogTest, WithoutUpdateChecksNeitherUpdateBoxShows)
{
    ASSERT_TRUE(App::Application::GetCustomizationManager()->IsUpdatesDisabled());
    PreferencesDialog dialog(nullptr, {});
    // Asks isHidden rather than isVisible because the dialog is never shown. Until then no child
    // is visible, while isHidden tells only of those hidden explicitly.
    EXPECT_TRUE(dialog.Ui().checkBoxAutoUpdate->isHidden());
    EXPECT_TRUE(dialog.Ui().checkBoxAutoDownload->isHidden());
    EXPECT_FALSE(dialog.Ui().checkBoxExtendedLog->isHidden());
}

TEST_F(PreferencesDialogTest, CheckingExtendedLogStoresTheMomentOfConfirmation)
{
    PreferencesDialog dialog(nullptr, {});
    QSignalSpy changed(&dialog, &PreferencesDialog::writeExtendedLogChanged);
    dialog.Ui().checkBoxExtendedLog->setChecked(true);
    // The stamp has whole seconds only, so the lower bound gets a second of slack and loses its
    // milliseconds below. Confirming at 12:00:05.700 gives a bound of 12:00:04.000 and a stamp of
    // 12:00:05, which passes.
    QDateTime const before = QDateTime::currentDateTime().addSecs(-1);
    dialog.accept();
    QString const stamp =
        App::Application::GetProductSettingsManager()->Read(Ambrel::Settings::WRITE_EXTENDED_LOG, "").toString();
    // Four digits for the year and two each for month, day, hour, minute and second make 14.
    EXPECT_EQ(stamp.size(), 14);
    EXPECT_GE(QDateTime::fromString(stamp, "yyyyMMddhhmmss"), before.addMSecs(-before.time().msec()));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(PreferencesDialog::IsExtendedLog());

    // A second dialog reads the stamp the first one stored. It is only moments old, so the box
    // starts checked.
    PreferencesDialog again(nullptr, {});
    EXPECT_TRUE(again.Ui().checkBoxExtendedLog->isChecked());
    again.Ui().checkBoxExtendedLog->setChecked(false);
    again.accept();
    // The default "x" would come back if the key were absent, so this tells a stored value from a
    // removed one.
    EXPECT_EQ(App::Application::GetProductSettingsManager()->Read(Ambrel::Settings::WRITE_EXTENDED_LOG, "x"), "");
    EXPECT_FALSE(PreferencesDialog::IsExtendedLog());
}

TEST_F(PreferencesDialogTest, AStoredLocaleOutsideTheListSelectsNothingAndStaysUnlessPicked)
{
    // Stored before the dialog is built, because the dialog picks its language entry from this
    // value.
    App::Application::GetProductSettingsManager()->Write("locale", "xx_XX");
    PreferencesDialog dialog(nullptr, {});
    // An index of -1 is the combo box's way of having no selection. Accepting in that state must
    // not count as picking a language, or the stored locale would be overwritten.
    EXPECT_EQ(dialog.Ui().comboBoxLanguages->currentIndex(), -1);
    EXPECT_EQ(dialog.Ui().comboBoxLanguages->count(), 2);
    dialog.accept();
    EXPECT_EQ(App::Application::GetProductSettingsManager()->Read("locale", "").toString(), "xx_XX");
}

// Has no ControllerEnd, so the test's main window and what it creates have to answer on the bus.
class PreferencesWithProgramTest : public Brisken::Testing::ShellFixture {};

TEST_F(PreferencesWithProgramTest, TheDialogsChannelsFitTheRealControllersAndAShorterDurationRunsItsCleanup)
{
    Brisken::MainWindow window(nullptr, {});
    TestSupport::LogCapture errors;
    {
        // The block ends the dialog's life before the captured lines are read, so that errors
        // logged during its destruction count too.
        PreferencesDialog dialog(&window, {});
        dialog.Ui().spinBoxArchiveStorageDuration->setValue(7);
        dialog.Ui().checkBoxShowNameOnPhoto->toggle();
        dialog.accept();
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
    EXPECT_EQ(App::Application::GetSettingsManager()->Read("ArchiveStorageDuration", 0).toInt(), 7);
}

// One row of the stamp table. When text is set, secondsAgo plays no part.
struct StampCase {
    char const* name;
    qint64 secondsAgo; // of the stamp before the present; negative: in the future
    char const* text; // when set, stored instead of a moment
    bool on;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(StampCase const& row, std::ostream* out)
{
    *out << row.name;
}

class ExtendedLogStampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(ExtendedLogStampTest, OnlyAStampOfTheLastFourHoursCountsAsOn)
{
    // A fixed present keeps the cases at the edge of the four hours independent of the real clock.
    QDateTime const now = QDateTime::fromString("20261231120000", "yyyyMMddhhmmss");
    // Tests the pointer, not the length, so a row with an empty text still stores that text. For
    // the others, 14399 seconds before 12:00:00 is 08:00:01 and counts as on, while 14400 gives
    // 08:00:00 and counts as off.
    QString const stamp = GetParam().text ? QString::fromLatin1(GetParam().text)
                                          : now.addSecs(-GetParam().secondsAgo).toString("yyyyMMddhhmmss");
    EXPECT_EQ(PreferencesDialog::IsExtendedLogStamp(stamp, now), GetParam().on);
}

// The rows with negative seconds lie ahead of the present: -60 gives 12:01:00. They count as off,
// so a clock that was set back cannot keep the extended log on.
INSTANTIATE_TEST_SUITE_P(
    Stamps, ExtendedLogStampTest,
    ::testing::Values(StampCase{"Empty", 0, "", false}, StampCase{"NotAStamp", 0, "yesterday", false},
                      StampCase{"Now", 0, nullptr, true}, StampCase{"AnHourAgo", 3600, nullptr, true},
                      StampCase{"JustInside", 14399, nullptr, true}, StampCase{"FourHoursAgo", 14400, nullptr, false},
                      StampCase{"LastWeek", 7 * 86400, nullptr, false}, StampCase{"AMinuteAhead", -60, nullptr, false},
                      StampCase{"NextYear", -365 * 86400, nullptr, false}),
    [](auto const& info) { return std::string(info.param.name); });

class LogLevelTest : public Brisken::Testing::ShellFixture {
protected:
    // Remembers the flag because it is global to the process; the destructor puts it back for the
    // tests that follow. The variables are removed because one inherited from the shell could
    // decide the level in place of the stored stamp.
    LogLevelTest() : m_minLevel(FLAGS_minloglevel)
    {
        for (char const* name :
             {"GLOG_minloglevel", "BRISKEN_LOG_LEVEL", "GLOG_logtostderr", "GLOG_alsologtostderr", "GLOG_v"})
            qunsetenv(name);
    }
    ~LogLevelTest() override { FLAGS_minloglevel = m_minLevel; }

    void Store(QString const& stamp)
    {
        App::Application::GetProductSettingsManager()->Write(Ambrel::Settings::WRITE_EXTENDED_LOG, stamp);
    }

private:
    int m_minLevel;
};

TEST_F(LogLevelTest, TheLogLevelFollowsTheStoredStamp)
{
    Store(QDateTime::currentDateTime().toString("yyyyMMddhhmmss"));
    Brisken::Mediator::SetupLog();
    EXPECT_EQ(FLAGS_minloglevel, 0);
    EXPECT_GT(Logging::GetLogLevel(), 0);

    // A stamp two days ahead counts as off. The flag then becomes 2, glog's error level, which
    // holds back information and warnings.
    Store(QDateTime::currentDateTime().addDays(2).toString("yyyyMMddhhmmss"));
    Brisken::Mediator::SetupLog();
    EXPECT_EQ(FLAGS_minloglevel, 2);
    EXPECT_EQ(Logging::GetLogLevel(), 0);
}

TEST_F(LogLevelTest, ALevelFixedByTheEnvironmentWins)
{
    Store(QString());
    // With the extended log off, SetupLog would raise this to 2, so a flag still at 0 afterwards
    // shows that the environment took precedence.
    FLAGS_minloglevel = 0;
    qputenv("BRISKEN_LOG_LEVEL", "5");
    Brisken::Mediator::SetupLog();
    qunsetenv("BRISKEN_LOG_LEVEL");
    EXPECT_EQ(FLAGS_minloglevel, 0);
    EXPECT_EQ(Logging::GetLogLevel(), 5);
}

// Whoever asks for the log on the terminal means to read it: the warnings are not held back.
TEST_F(LogLevelTest, ALogAskedForOnTheTerminalKeepsTheWarnings)
{
    Store(QString());
    for (char const* name : {"GLOG_logtostderr", "GLOG_alsologtostderr"}) {
        // Set again in each round, so that a 0 afterwards stands for this variable alone and not
        // for what the round before left.
        FLAGS_minloglevel = 0;
        qputenv(name, "1");
        Brisken::Mediator::SetupLog();
        qunsetenv(name);
        EXPECT_EQ(FLAGS_minloglevel, 0) << name;
    }
    // The flag is still 0 from the loop, so the 2 expected below can only come from this call.
    qputenv("GLOG_logtostderr", "0");
    Brisken::Mediator::SetupLog();
    qunsetenv("GLOG_logtostderr");
    EXPECT_EQ(FLAGS_minloglevel, 2) << "switched off, it asks for nothing";
}

// One row of the link table: what the build is configured with, how the browser answers, and the
// notice the user should get.
struct PrivacyLinkCase {
    char const* name;
    char const* address; // the configured address of the privacy policy, or nothing
    bool browser; // whether a browser takes the address
    char const* told; // the notice, or nothing
};

class PrivacyLinkTest : public Brisken::Testing::ShellFixture, public ::testing::WithParamInterface<PrivacyLinkCase> {
protected:
    // The opener set in the test body refers to local variables there. Clearing it here also
    // covers a body left early by an ASSERT, so no later dialog calls into variables that are
    // gone.
    ~PrivacyLinkTest() override { PreferencesDialog::SetLinkOpener({}); }
};

// Preferences > Learn more... opens the configured address of the privacy policy, or says, in the notice
// of the menu's links, that this build has none or that no browser took it.
TEST_P(PrivacyLinkTest, TheLinkOpensTheConfiguredAddressOrSaysWhyNot)
{
    // An empty address writes no line at all, so that case is a build without the setting rather
    // than one with an empty value.
    ASSERT_NO_FATAL_FAILURE(UseCustomisationWithLinks(
        *GetParam().address ? QByteArray("PRIVACY_POLICY_URL=") + GetParam().address + "\n" : QByteArray()));
    QStringList opened;
    PreferencesDialog::SetLinkOpener([&](QString const& address) {
        opened << address;
        // The result tells the dialog whether a browser took the address; false must lead to the
        // notice.
        return GetParam().browser;
    });
    QStringList told;
    // Answers alert boxes at once and keeps their text, so that no box waits for a user.
    Util::AlertBox::SetAnswerProvider([&told](Util::AlertBox const& box) {
        told << box.GetText();
        return QMessageBox::Ok;
    });

    Brisken::MainWindow window(nullptr, {});
    Brisken::Mediator mediator(0, nullptr);
    mediator.Initialize(&window);
    bool clicked = false;
    // Must be queued before the action is triggered: trigger returns only after the modal dialog
    // has closed, so this code has to run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        PreferencesDialog* dialog = nullptr;
        // The cast gives null while no modal widget, or a different one, is active, so the wait
        // goes on until the dialog itself is up or 5 s have passed.
        if (!QTest::qWaitFor(
                [&] { return (dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget())); }, 5000))
            return;
        QLabel* link = dialog->Ui().learnMore;
        EXPECT_FALSE(link->openExternalLinks()) << "the label would open it without a word";
        QString const text = link->text();
        // Six is the length of the searched text, so start is the first character of the target.
        // In <a href="x"> the match is at 3, start is 9, the closing quote is at 10, and mid(9, 1)
        // yields x.
        int const start = text.indexOf("href=\"") + 6;
        emit link->linkActivated(text.mid(start, text.indexOf('"', start) - start));
        clicked = true;
        // Ends the modal loop, without which trigger would not return to the checks below.
        dialog->reject();
    });
    window.Ui().actionPreferences->trigger();

    ASSERT_TRUE(clicked);
    // Only addresses that begin with http may reach the opener. privacy.txt is configured but must
    // not be opened, while the case without a browser is recorded here because the opener ran
    // before it answered false.
    EXPECT_EQ(opened, *GetParam().address && QByteArray(GetParam().address).startsWith("http")
                          ? QStringList{GetParam().address}
                          : QStringList());
    EXPECT_EQ(told, *GetParam().told ? QStringList{GetParam().told} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PrivacyLinkTest,
    ::testing::Values(
        PrivacyLinkCase{"NoneConfigured", "", true, "Learn more is not available in this build."},
        PrivacyLinkCase{"NoWebAddress", "privacy.txt", true, "Learn more is not available in this build."},
        PrivacyLinkCase{"NoBrowser", "https://privacy.test/policy", false,
                        "Learn more could not be opened: no web browser was found on this computer. Its address is "
                        "https://privacy.test/policy."},
        PrivacyLinkCase{"Opened", "https://privacy.test/policy", true, ""}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace

#include "PreferencesDialogTest.moc"
