/*
 * Drives the undo and redo buttons and compares what they show with the journal, the files on disk
 * and the catalogue rows. RenameThree builds the usual step, and FaceOf condenses the widget into
 * a value that is compared with the expected states EMPTY, RENAMED and UNDONE. Clicks, menu
 * actions, shortcuts and direct journal calls then move between these states. The translator, the
 * hotkeys and the alert answers are settings outside the widget, so the tests that change them
 * also reset them.
 */
#include "WidgetFixture.h"

#include "BriskenUtil/Util/Rename.h"

#include "Oskelt/AlertBox.h"

#include "SorventUtil/HotkeyableImpl.h"

#include "TestSupport/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace Kelvor::Brisken::Test {
namespace {

using Action = IUndo::Action;
using Target = IUndo::Target;

QByteArray const BYTES("bytes of a photo");

// The buttons' state: enabled flags and tooltips of the undo and the redo button.
struct Face {
    bool undo;
    bool redo;
    QString undoTip;
    QString redoTip;

    // Compares all four parts, so one EXPECT_EQ covers both buttons at once.
    bool operator==(Face const& other) const
    {
        return undo == other.undo && redo == other.redo && undoTip == other.undoTip && redoTip == other.redoTip;
    }
};

// GoogleTest prints a Face through this operator when a comparison fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, Face const& face)
{
    return out << "{" << face.undo << ", " << face.redo << ", \"" << face.undoTip.toStdString() << "\", \""
               << face.redoTip.toStdString() << "\"}";
}

// With no step to run, a button is disabled and its tooltip falls back to the general wording.
Face const EMPTY{false, false, "Undo changes", "Redo changes"};
Face const RENAMED{true, false, "Undo rename photo (3)", "Redo changes"};
Face const UNDONE{false, true, "Undo changes", "Redo rename photo (3)"};

class ButtonsTest : public BatchUndoWidgetTest {
protected:
    // Reading the state also checks that each button agrees with its menu action in enabled flag
    // and text, so every test that calls this guards that rule too.
    Face FaceOf() const
    {
        auto* undoButton = Button("undoButton");
        auto* redoButton = Button("redoButton");
        EXPECT_EQ(undoButton->isEnabled(), MenuAction("MenuActionUndo")->isEnabled());
        EXPECT_EQ(redoButton->isEnabled(), MenuAction("MenuActionRedo")->isEnabled());
        EXPECT_EQ(undoButton->toolTip(), MenuAction("MenuActionUndo")->text());
        EXPECT_EQ(redoButton->toolTip(), MenuAction("MenuActionRedo")->text());
        return {undoButton->isEnabled(), redoButton->isEnabled(), undoButton->toolTip(), redoButton->toolTip()};
    }

    // Three photo files renamed as one step, on disk and in the catalogue.
    void RenameThree()
    {
        for (QString const name : {"a", "b", "c"})
            photos.push_back(AddPhoto(name + ".jpg", BYTES));
        undo->ItemStart(Action::Rename, Target::Photo, false);
        // The order is move the file, record it, update the catalogue row. For "a" the file goes
        // from a.jpg to "trip a.jpg". The change is made on the copy named renamed, so photos
        // keeps the paths from before the step.
        for (auto const& photo : photos) {
            ioPath const target = FromQString(PhotoFolder() + "/trip " + photo.name + ".jpg");
            Util::Rename(*locker, photo.path, target);
            undo->AddFileRename(photo, target);
            DataModel renamed = photo;
            renamed.path = target;
            source->UpdateData({renamed});
        }
        // False keeps the step as one journal entry for all three photos; true would drop it.
        undo->ItemStop(false);
    }

    bool OnlyOriginalNamesOnDisk() const
    {
        bool all = true;
        for (auto const& photo : photos) {
            // Both halves matter: the old name must be back and the new one gone, so a file that
            // was copied instead of moved fails here.
            all &= QFile::exists(photo.path.toQString());
            all &= !QFile::exists(PhotoFolder() + "/trip " + photo.name + ".jpg");
        }
        return all;
    }

    std::vector<QString> TipTexts() const
    {
        std::vector<QString> texts;
        for (auto const& tip : tips->tips)
            texts.push_back(tip.description);
        return texts;
    }

    // Models as they were before the rename; the tests compare files and rows with these paths
    // after an undo.
    std::vector<DataModel> photos;
};

TEST_F(ButtonsTest, WithAnEmptyHistoryBothAreDisabled)
{
    EXPECT_EQ(FaceOf(), EMPTY);
    EXPECT_EQ(widget->objectName(), "BatchUndoWidget");
    EXPECT_EQ(Button("undoButton")->property("hotkeyTag").toString(), "undo");
    EXPECT_EQ(MenuAction("MenuActionRedo")->property("hotkeyTag").toString(), "redo");
    EXPECT_EQ(MenuAction("MenuActionRedo")->property("hotkeyContextTag").toString(), "application");
}

TEST_F(ButtonsTest, ClicksRunTheJournalAndEveryStepIsConfirmed)
{
    RenameThree();
    EXPECT_EQ(FaceOf(), RENAMED);

    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    EXPECT_TRUE(OnlyOriginalNamesOnDisk());
    // The catalogue row has to follow the file, otherwise the photo would point to a name that no
    // longer exists.
    EXPECT_EQ(RowOf(photos[0].id).path, photos[0].path.toQString());
    EXPECT_EQ(FaceOf(), UNDONE);

    QTest::mouseClick(Button("redoButton"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(PhotoFolder() + "/trip b.jpg"));
    EXPECT_EQ(RowOf(photos[1].id).path, PhotoFolder() + "/trip b.jpg");
    EXPECT_EQ(FaceOf(), RENAMED);

    // Both tips name the step in the same words; the ending tells undo from redo.
    EXPECT_EQ(TipTexts(), (std::vector<QString>{"rename photo (3) was canceled", "rename photo (3) was reapplied"}));
    EXPECT_EQ(tips->tips[0].icon, ":/BriskenUI/UndoRedo/Undo/normal.png");
    EXPECT_EQ(tips->tips[1].icon, ":/BriskenUI/UndoRedo/Redo/normal.png");
    EXPECT_EQ(tips->tips[1].settingsName, "QObject");
    EXPECT_TRUE(tips->tips[1].deleted);
    // Listeners hear one pair for the undo and one for the redo, each with all three photos in a
    // single call rather than one call per photo.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"before 3", "after 3", "before 3", "after 3"}));
}

TEST_F(ButtonsTest, TheyFollowTheHistoryAcrossARestart)
{
    // A restart follows each of the three situations: step done, step undone and step redone. The
    // buttons must show the same state after it as before.
    RenameThree();
    Restart();
    EXPECT_EQ(FaceOf(), RENAMED);
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    Restart();
    EXPECT_EQ(FaceOf(), UNDONE);
    QTest::mouseClick(Button("redoButton"), Qt::LeftButton);
    EXPECT_EQ(RowOf(photos[2].id).path, PhotoFolder() + "/trip c.jpg");
    Restart();
    EXPECT_EQ(FaceOf(), RENAMED);
}

// A batch on a worker records into its open step while holding the catalogue: undo and redo then
// wait for the step to close.
TEST_F(ButtonsTest, WhileAStepIsOpenNothingCanBeUndoneOrRedone)
{
    RenameThree();
    auto const d = AddPhoto("d.jpg", BYTES);
    undo->ItemStart(Action::Rename, Target::Photo, false);
    undo->AddDataRename(d, "Trip");
    // The finished rename of three photos lies below the open step, yet it is not offered either.
    EXPECT_EQ(FaceOf(), EMPTY);
    MenuAction("MenuActionUndo")->trigger();
    // The disabled action cannot trigger, but these calls go past the buttons, so the journal
    // itself has to refuse while the step is open.
    undo->UnDo();
    undo->ReDo();
    TurnEventLoop();
    EXPECT_TRUE(QFile::exists(PhotoFolder() + "/trip a.jpg"));
    EXPECT_TRUE(tips->tips.empty());

    undo->ItemStop(false);
    EXPECT_EQ(FaceOf(), (Face{true, false, "Undo rename photo (1)", "Redo changes"}));
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    // The step with one photo has moved to the redo side, and the earlier one with three photos is
    // next to undo.
    EXPECT_EQ(FaceOf(), (Face{true, true, "Undo rename photo (3)", "Redo rename photo (1)"}));
}

TEST_F(ButtonsTest, AStepOpenedAndDroppedLeavesTheButtonsInStep)
{
    RenameThree();
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    // After the undo the rename waits as a redo step. Opening a new step discards it, and dropping
    // the new one does not bring it back, so both sides end up empty.
    undo->ItemStart(Action::Remove, Target::Photo, false);
    undo->ItemStop(true);
    EXPECT_EQ(FaceOf(), EMPTY) << "the new step cut the redo tail";
}

// Words of another language in the buttons' translation context.
class WordsTranslator : public QTranslator {
public:
    // QTranslator counts as empty when no file was loaded, and Qt sends no language change event
    // for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        // A null string means no translation here, so Qt goes on to the next translator and in the
        // end to the source text.
        if (QByteArray(context) != "Kelvor::Brisken::BatchUndoWidget")
            return {};
        static QHash<QByteArray, QString> const words{{"Undo changes", "Nichts rückgängig"},
                                                      {"Redo %1 %2 (%3)", "Wiederholen: %1 %2 (%3)"},
                                                      {"rename", "umbenennen"}};
        return words.value(source);
    }
};

TEST_F(ButtonsTest, ALanguageChangeTranslatesBothTooltips)
{
    RenameThree();
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    WordsTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Qt posts the language change to the windows, so the event loop has to turn before the new
    // texts can be read.
    TurnEventLoop();
    Face const translated = FaceOf();
    QCoreApplication::removeTranslator(&translator);
    TurnEventLoop();
    // The pattern "Redo %1 %2 (%3)" and the word "rename" are in the table, but "photo" is not and
    // stays as it is, which gives "Wiederholen: umbenennen photo (3)".
    EXPECT_EQ(translated, (Face{false, true, "Nichts rückgängig", "Wiederholen: umbenennen photo (3)"}));
    EXPECT_EQ(FaceOf(), UNDONE);
}

// Action and target are plain numbers that the test casts to the journal's enums; tip holds %1 in
// place of the count.
struct WordCase {
    int action;
    int target;
    char const* tip;
};

class ButtonWordsTest : public ButtonsTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(ButtonWordsTest, TheTooltipNamesTheStep)
{
    auto const photo = AddPhoto("a.jpg", BYTES);
    undo->ItemStart(static_cast<Action>(GetParam().action), static_cast<Target>(GetParam().target), false);
    // The record is a data rename in every case, so the words in the tooltip must come from the
    // step's action and target and not from the record.
    undo->AddDataRename(photo, "x");
    undo->ItemStop(false);
    QString const count = QString::number(undo->GetUndoItem().count);
    EXPECT_EQ(Button("undoButton")->toolTip().toStdString(), QString(GetParam().tip).arg(count).toStdString());
}

// The last case has no word for either value: both places stay empty, and the spaces around them
// remain, three in a row.
INSTANTIATE_TEST_SUITE_P(Words, ButtonWordsTest,
                         ::testing::Values(WordCase{4, 1, "Undo remove photo (%1)"},
                                           WordCase{1, 2, "Undo add album (%1)"},
                                           WordCase{5, 3, "Undo restore tag (%1)"},
                                           WordCase{3, 1, "Undo process photo (%1)"}, WordCase{0, 0, "Undo   (%1)"}));

TEST_F(ButtonsTest, AFailedStepShowsTheWarning)
{
    std::vector<std::pair<QString, QString>> shown;
    // Answers the alert in place of a user, so no dialog blocks the test, and keeps its title and
    // text for the checks.
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        shown.emplace_back(box.GetTitle(), box.GetText());
        return QMessageBox::Ok;
    });
    RenameThree();
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    // Two renamed files go away behind the catalogue's back: redo cannot move them.
    QFile::rename(photos[0].path.toQString(), m_dir.File("elsewhere a.jpg"));
    QFile::rename(photos[1].path.toQString(), m_dir.File("elsewhere b.jpg"));
    // After the undo the files are back under their first names. Redo looks for three of them and
    // finds one, so a single warning reports 2 errors for the whole step.
    QTest::mouseClick(Button("redoButton"), Qt::LeftButton);
    TurnEventLoop();
    // The provider refers to the local list shown, so it must be removed before the test returns,
    // and also before the assertion that may leave early.
    Util::AlertBox::SetAnswerProvider({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Attention!");
    EXPECT_EQ(shown[0].second, "Some files were processed with errors: 2");
}

class HotkeyTest : public ButtonsTest {
protected:
    void SetUp() override
    {
        // The keys are set before the base class sets up, so that the widget finds them when it
        // creates its actions.
        Sorvent::HotkeyableImpl::SetHotkeys({{"undo", {QKeySequence("Ctrl+Z")}}, {"redo", {QKeySequence("Ctrl+Y")}}});
        ButtonsTest::SetUp();
        widget->show();
        widget->activateWindow();
        // Qt matches shortcuts against the active window, so key presses sent before the window is
        // active would be lost.
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    }

    void TearDown() override
    {
        ButtonsTest::TearDown();
        // The hotkeys are static and would carry over into later tests.
        Sorvent::HotkeyableImpl::SetHotkeys({});
    }

    // The key goes to whichever widget has the focus; the shortcut holds for the whole application.
    static void Press(char const* keys)
    {
        QKeySequence const sequence(keys);
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                           sequence);
    }
};

TEST_F(HotkeyTest, TheActionsGetTheConfiguredKeys)
{
    EXPECT_EQ(MenuAction("MenuActionUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(MenuAction("MenuActionRedo")->shortcut(), QKeySequence("Ctrl+Y"));
    EXPECT_EQ(MenuAction("MenuActionUndo")->shortcutContext(), Qt::ApplicationShortcut);
}

TEST_F(HotkeyTest, TheUndoKeyPressesTheButtonAndUndoesOnce)
{
    // First press with an empty history: the button must not even go down.
    Press("Ctrl+Z");
    TurnEventLoop();
    EXPECT_FALSE(Button("undoButton")->isDown()) << "a disabled undo does nothing";
    RenameThree();
    Press("Ctrl+Z");
    EXPECT_TRUE(Button("undoButton")->isDown());
    // The shortcut shows the button pressed first and clicks it later, so right after the key the
    // files still have their new names.
    EXPECT_FALSE(OnlyOriginalNamesOnDisk()) << "the click comes when the press is shown";
    // The release marks the end of the simulated press; the undo must be complete by then. One tip
    // at the end shows that the key caused one undo and not two.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Button("undoButton")->isDown(); }, 5000));
    EXPECT_TRUE(OnlyOriginalNamesOnDisk());
    EXPECT_EQ(FaceOf(), UNDONE);
    EXPECT_EQ(tips->tips.size(), 1u);
}

TEST_F(ButtonsTest, TheFrameIsSmallAndKeepsItsHeight)
{
    // With a step to undo and none to redo, the picture shows one enabled and one disabled button.
    RenameThree();
    widget->show();
    QPixmap const shot = widget->grab();
    EXPECT_EQ(shot.size(), QSize(60, 26));
    EXPECT_EQ(widget->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(TestSupport::SaveScreenshot(shot, "BatchUndoWidget"));
}

} // namespace
} // namespace Kelvor::Brisken::Test
