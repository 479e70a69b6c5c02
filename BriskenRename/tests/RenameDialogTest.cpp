/*
 * Drives RenameDialog through its child widgets, looked up by object name, and checks the
 * previewed name, the state of Ok, the error hint and the choices kept between dialogs. The
 * fixture installs a settings manager over a file in its own directory before a test builds its
 * dialog. Errors are read from QToolTip, which the whole application shares, so the fixture hides
 * it after each test. Two parameterised suites reuse the fixture: one for checking the fields, one
 * for rewording a shown error when the language changes.
 */
#include "BriskenRename/RenameDialog.h"

#include "BriskenUtil/UI/ElidedLabel.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/Screenshot.h"
#include "TestSupport/TempDir.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Single-digit parts make the zero padding visible: the date and time mode must give "2021-03-04
// 05-06-07".
QDateTime const DATE(QDate(2021, 3, 4), QTime(5, 6, 7));

class RenameDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before a dialog is built, because the tests hand RenameDialog no settings of
        // their own.
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("settings.ini")));
    }
    void TearDown() override
    {
        QToolTip::hideText();
        // m_dir goes with the fixture, after TearDown, so the manager over its file is let go
        // first.
        App::Application::SetSettingsManager(nullptr);
    }

    // The lookup covers the whole widget tree and matches both class and object name, so renaming
    // a widget of the dialog breaks these tests; the failure prints the name asked for.
    template <class T>
    static T* Child(QWidget& dialog, char const* name)
    {
        auto* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static QString NewName(QWidget& dialog) { return Child<ElidedLabel>(dialog, "labelNewName")->GetOriginText(); }
    static bool OkEnabled(QWidget& dialog) { return Child<QToolButton>(dialog, "okButton")->isEnabled(); }

    Kelvor::TestSupport::TempDir m_dir;
};

TEST_F(RenameDialogTest, FirstRunDefaultsAndPreview)
{
    // The settings file holds no choices yet, so position 0 puts the default "text" in front of
    // the stem: "text" + "IMG_1" + ".jpg".
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);

    EXPECT_EQ(Child<QComboBox>(dialog, "cbMode")->currentIndex(), 0);
    EXPECT_EQ(Child<QComboBox>(dialog, "cbWhere")->currentIndex(), 0);
    EXPECT_EQ(Child<QLineEdit>(dialog, "editText")->text(), "text");
    EXPECT_EQ(Child<QLineEdit>(dialog, "editNumber")->text(), "001");
    EXPECT_EQ(NewName(dialog), "textIMG_1.jpg");
    EXPECT_TRUE(OkEnabled(dialog));
    // isHidden() is asked rather than isVisible(), which is false for every child while the dialog
    // itself is not shown.
    EXPECT_FALSE(Child<QFrame>(dialog, "frameText")->isHidden());
    EXPECT_TRUE(Child<QFrame>(dialog, "frameNumber")->isHidden());
}

TEST_F(RenameDialogTest, PreviewFollowsTheControls)
{
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
    Child<QComboBox>(dialog, "cbMode")->setCurrentIndex(1);
    Child<QComboBox>(dialog, "cbWhere")->setCurrentIndex(1);
    // Position 1 puts the number behind the stem and keeps its leading zeros: "IMG_1" + "007" +
    // ".jpg".
    Child<QLineEdit>(dialog, "editNumber")->setText("007");
    EXPECT_EQ(NewName(dialog), "IMG_1007.jpg");
    EXPECT_TRUE(Child<QFrame>(dialog, "frameText")->isHidden());

    Child<QComboBox>(dialog, "cbMode")->setCurrentIndex(3);
    // Position 2 replaces the stem, so nothing of "IMG_1" is left but the extension stays.
    Child<QComboBox>(dialog, "cbWhere")->setCurrentIndex(2);
    EXPECT_EQ(NewName(dialog), "2021-03-04 05-06-07.jpg");
    // The rule handed to the caller must give the same name as the preview, and it keeps the
    // folder of a full path.
    EXPECT_EQ(dialog.GetRenameSettings()("/p/IMG_1.jpg", DATE), "/p/2021-03-04 05-06-07.jpg");
}

TEST_F(RenameDialogTest, InvalidDateUsesTheCurrentDate)
{
    RenameDialog dialog(nullptr, "IMG_1.jpg", QDateTime());
    Child<QComboBox>(dialog, "cbWhere")->setCurrentIndex(2);
    // Midnight may pass while the mode changes, so the day is read on both sides of that step and
    // either one is accepted.
    QString const before = QDate::currentDate().toString("yyyy-MM-dd");
    Child<QComboBox>(dialog, "cbMode")->setCurrentIndex(2);
    QString const after = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_TRUE(NewName(dialog) == before + ".jpg" || NewName(dialog) == after + ".jpg")
        << NewName(dialog).toStdString();
}

// Modes are 0 text, 1 number, 2 date, 3 date and time; positions are 0 before the stem, 1 after
// it, 2 instead of it.
struct FieldCase {
    char const* name;
    int mode;
    int where;
    // Null leaves the fields alone, for the date modes; "" is different and empties the field.
    char const* text; // put into the field of the mode
    bool ok;
    char const* message;
};

class RenameDialogFieldTest : public RenameDialogTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(RenameDialogFieldTest, Validation)
{
    auto const& c = GetParam();
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
    Child<QComboBox>(dialog, "cbMode")->setCurrentIndex(c.mode);
    Child<QComboBox>(dialog, "cbWhere")->setCurrentIndex(c.where);
    // Set last, so the check runs with the mode and position of the case already in place.
    if (c.text)
        Child<QLineEdit>(dialog, c.mode == 1 ? "editNumber" : "editText")->setText(c.text);

    EXPECT_EQ(OkEnabled(dialog), c.ok);
    // Qt counts a null and an empty QString as equal, so "" matches when there is no hint at all.
    EXPECT_EQ(QToolTip::text(), QString(c.message));
}

// A leading dot is refused only where it would start the name, so ".trip" passes at position 1. A
// trailing space is refused even at position 0, where "trip IMG_1.jpg" would not end with it. An
// empty field disables Ok without a message.
INSTANTIATE_TEST_SUITE_P(
    Fields, RenameDialogFieldTest,
    ::testing::Values(FieldCase{"LeadingSpace", 0, 0, " trip", true, ""},
                      FieldCase{"TrailingSpace", 0, 0, "trip ", false, "The filename can not end with a space"},
                      FieldCase{"DotBefore", 0, 0, ".trip", false, "The file name can not begin with a dot"},
                      FieldCase{"DotInstead", 0, 2, ".trip", false, "The file name can not begin with a dot"},
                      FieldCase{"DotAfter", 0, 1, ".trip", true, ""},
                      FieldCase{"DotAndSpace", 0, 1, ". ", false, "The filename can not end with a space"},
                      FieldCase{"EmptyText", 0, 0, "", false, ""}, FieldCase{"EmptyNumber", 1, 0, "", false, ""},
                      FieldCase{"Date", 2, 0, nullptr, true, ""}, FieldCase{"DateAndTime", 3, 2, nullptr, true, ""}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(RenameDialogTest, FieldsRefuseWhatNoFileNameHolds)
{
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
    auto* text = Child<QLineEdit>(dialog, "editText");
    text->clear();
    // Keys arrive one at a time, so each refused character is dropped alone and the letters around
    // it stay.
    QTest::keyClicks(text, "a/b\\c:*?\"<>|+d");
    EXPECT_EQ(text->text(), "abcd");

    auto* number = Child<QLineEdit>(dialog, "editNumber");
    number->clear();
    // The "x" is dropped and the field stops at eight digits, so the final 9 is lost.
    QTest::keyClicks(number, "12x3456789");
    EXPECT_EQ(number->text(), "12345678");
}

// A character no file name holds, typed or pasted (a NUL among them), is refused with the reason;
// a name that reaches the text field another way and that the rename would refuse disables Ok and
// says why.
TEST_F(RenameDialogTest, ARefusedCharacterOrNameIsToldInThePanel)
{
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
    dialog.show();
    auto* text = Child<QLineEdit>(dialog, "editText");
    text->setText("trip");

    // The NUL is added as a QChar because a plain string literal would end at it.
    for (QString const& refused : {QString("a") + QChar(0) + "b", QString("a/b"), QString("a") + QChar(1) + "b"}) {
        QToolTip::hideText();
        // An insert is taken or refused whole: unlike typed keys, "a/b" leaves neither its "a" nor
        // its "b" behind.
        text->insert(refused);
        EXPECT_EQ(text->text(), "trip");
        EXPECT_TRUE(QToolTip::text().contains("can not hold")) << QToolTip::text().toStdString();
    }
    EXPECT_TRUE(OkEnabled(dialog));

    // QLineEdit does not validate what setText() puts in, so the NUL gets into the field and the
    // check of the name has to catch it.
    text->setText(QString("a") + QChar(0));
    EXPECT_FALSE(OkEnabled(dialog));
    EXPECT_EQ(QToolTip::text(), "Cannot rename: the new name holds a NUL character");
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    // A picture of the screen for the screenshot run, which shows the hint on a real X server.
    if (!qEnvironmentVariableIsEmpty("BRISKEN_SCREENSHOT_DIR")) {
        // Window 0 grabs the whole screen, which is needed because the hint is a window of its
        // own, outside the dialog.
        EXPECT_TRUE(TestSupport::SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0), "rename-refusal"));
    }
}

TEST_F(RenameDialogTest, OkKeepsTheChoicesCancelDoesNot)
{
    {
        RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
        Child<QComboBox>(dialog, "cbMode")->setCurrentIndex(1);
        Child<QComboBox>(dialog, "cbWhere")->setCurrentIndex(2);
        // The text is kept too, although the number mode does not use it.
        Child<QLineEdit>(dialog, "editText")->setText("trip");
        Child<QLineEdit>(dialog, "editNumber")->setText("10");
        Child<QToolButton>(dialog, "okButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
        Child<QComboBox>(dialog, "cbMode")->setCurrentIndex(0);
        Child<QComboBox>(dialog, "cbWhere")->setCurrentIndex(0);
        Child<QLineEdit>(dialog, "editText")->setText("other");
        Child<QToolButton>(dialog, "cancelButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Built after both earlier dialogs are gone, so its values can only come from what Ok stored;
    // "other" must not show up.
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
    EXPECT_EQ(Child<QComboBox>(dialog, "cbMode")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>(dialog, "cbWhere")->currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(dialog, "editText")->text(), "trip");
    EXPECT_EQ(Child<QLineEdit>(dialog, "editNumber")->text(), "10");
    EXPECT_EQ(NewName(dialog), "10.jpg");
}

TEST_F(RenameDialogTest, ReturnAndEnterConfirmEscapeCancels)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result;
    };
    for (Case const& c : {Case{Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
                          Case{Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted},
                          Case{Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected}}) {
        RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
        dialog.show();
        // Checked first, since a disabled Ok would make the Return and Enter cases fail for
        // another reason.
        ASSERT_TRUE(OkEnabled(dialog));
        QTest::keyClick(&dialog, c.key, c.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000)) << c.key;
        EXPECT_EQ(dialog.result(), c.result) << c.key;
    }
}

// Words every text as "<source> (ru)", as the catalogue of another language would.
class MarkingTranslator : public QTranslator {
public:
    // A translator with nothing loaded counts as empty, and installing an empty one sends no
    // LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(char const*, char const* source, char const*, int) const override
    {
        return QString::fromUtf8(source) + " (ru)";
    }
};

struct LanguageCase {
    char const* name;
    char const* typed;
    bool inserted; // typed into the field, where the field refuses it, rather than set
    // Both the source text given to the translator and the wording expected once it is removed.
    char const* english;
};

// Lets GoogleTest print the case by name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, LanguageCase const& c)
{
    return out << c.name;
}

class RenameDialogLanguageTest : public RenameDialogTest, public ::testing::WithParamInterface<LanguageCase> {};

// The error on screen when the language changes reads in the new language, and in the old one again
// when the change is undone.
TEST_P(RenameDialogLanguageTest, ALanguageChangeWordsTheShownErrorAgain)
{
    auto const& c = GetParam();
    RenameDialog dialog(nullptr, "IMG_1.jpg", DATE);
    dialog.show();
    // The dialog checks its fields once it is on screen; the error comes after, as a person's would.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = Child<QLineEdit>(dialog, "editText");
    if (c.inserted)
        text->insert(c.typed);
    else
        text->setText(c.typed);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    ASSERT_EQ(QToolTip::text(), QString(c.english));

    QString const russian = QString(c.english) + " (ru)";
    MarkingTranslator marking;
    // The widgets learn of the change through events, so the new wording is waited for, not read
    // at once.
    QCoreApplication::installTranslator(&marking);
    EXPECT_TRUE(QTest::qWaitFor([&russian] { return QToolTip::text() == russian; }, 2000))
        << QToolTip::text().toStdString();
    QCoreApplication::removeTranslator(&marking);
    EXPECT_TRUE(QTest::qWaitFor([&c] { return QToolTip::text() == QString(c.english); }, 2000))
        << QToolTip::text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RenameDialogLanguageTest,
    ::testing::Values(LanguageCase{"TrailingSpace", "trip ", false, "The filename can not end with a space"},
                      LanguageCase{"LeadingDot", ".trip", false, "The file name can not begin with a dot"},
                      LanguageCase{"RefusedCharacter", "a/b", true,
                                   "A file name can not hold \\ / : * ? \" < > | + or control characters"}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Brisken::Test
