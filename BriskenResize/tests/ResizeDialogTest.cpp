/*
 * Drives the resize dialog as a user would, clicking and typing into widgets found by object name,
 * and checks what GetResizeParam then answers. A table of cases covers how unit, preset and typed
 * text affect each other; single tests cover the preset buttons, the pages, the kept check boxes
 * and the Return key. Each side of an answer is a flag, telling whether there is a value, and a
 * whole number.
 */
#include "BriskenResize/ResizeDialog.h"
#include "BriskenResize/DoubleLineEdit.h"
#include "BriskenResize/PresetsWidget.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace Kelvor::Brisken::BriskenResize {
namespace {

using Side = std::pair<bool, unsigned int>;
// Passed as both photo sides when the size is not known. The "UnknownSize" case expects it back as
// the number, with the flag off.
std::uint32_t const UNKNOWN = 0xFFFFFFFF;

class ResizeDialogTest : public ::testing::Test {
protected:
    // Each test gets a settings file in its own temporary directory, so check boxes stored by one
    // test cannot change the starting values of another.
    void SetUp() override
    {
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("settings.ini")));
    }
    // Runs before m_dir is destroyed, so the application's manager is unset while its directory
    // still exists.
    void TearDown() override { App::Application::SetSettingsManager(nullptr); }

    template <class T>
    static T* Child(QWidget& dialog, char const* name)
    {
        auto* child = dialog.findChild<T*>(name);
        // Not an ASSERT, since gtest's fatal checks cannot be used in a function that returns a
        // value. The object name is matched at run time, so renaming a widget shows up here.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The list button of a preset, in the "Another size" popup.
    static QPushButton* ListButton(QWidget& dialog, int presetId)
    {
        // The id is the row in g_Presets: 5 is 1680 x 1050 and 20 is A4.
        for (auto* button : Child<QTabWidget>(dialog, "popupTab")->findChildren<QPushButton*>()) {
            if (button->property("PresetID").toInt() == presetId)
                return button;
        }
        ADD_FAILURE() << presetId;
        return nullptr;
    }

    static void Type(DoubleLineEdit* field, char const* text)
    {
        // With everything selected, the first key replaces the old text. The keys then arrive one
        // by one, so texts on the way must pass too: "12.5" goes through "12.".
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    TestSupport::TempDir m_dir;
};

// What the user does, in this order, and the answer the dialog then gives.
struct DialogCase {
    char const* name;
    std::uint32_t photoWidth;
    std::uint32_t photoHeight;
    int unitIndex; // chosen in the unit box, -1 for none
    char const* pictureButton; // clicked in the main grid
    int listPreset; // clicked in the popup list, -1 for none
    // Needs pictureButton to be set, as the same name is looked up again.
    bool clickPictureAgain; // the picture button once more: unpicks it
    char const* typedWidth; // typed over the width, nullptr for none
    bool clearWidth;
    Side width;
    Side height;
    // Compared with the answer's unit and with the index of the unit box, so both must use one
    // numbering.
    int unit;
    bool ok;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base.
class ResizeDialogCaseTest : public ResizeDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ResizeDialogCaseTest, Answer)
{
    auto const& c = GetParam();
    // Declared before the dialog so that it is destroyed after it. The other way round, the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    ResizeDialog dialog(Conf::FrameInfo{c.photoWidth, c.photoHeight, 1, 1}, &parent);
    // The order of the steps counts: the unit comes first, because a preset clicked later moves
    // the unit box to its own unit.
    if (c.unitIndex >= 0)
        Child<QComboBox>(dialog, "comboBoxUOM")->setCurrentIndex(c.unitIndex);
    if (c.pictureButton)
        Child<QToolButton>(dialog, c.pictureButton)->click();
    if (c.listPreset >= 0)
        ListButton(dialog, c.listPreset)->click();
    if (c.clickPictureAgain)
        Child<QToolButton>(dialog, c.pictureButton)->click();
    if (c.typedWidth)
        Type(Child<DoubleLineEdit>(dialog, "spinBoxWidth"), c.typedWidth);
    if (c.clearWidth)
        Child<DoubleLineEdit>(dialog, "spinBoxWidth")->clear();

    ResizeParam const param = dialog.GetResizeParam();
    EXPECT_EQ(param.width, c.width);
    EXPECT_EQ(param.height, c.height);
    EXPECT_EQ(param.unit, c.unit);
    // No case touches the resolution or the check boxes, so these are the values a dialog starts
    // with on a fresh settings file.
    EXPECT_DOUBLE_EQ(param.resolution, 300.0);
    EXPECT_TRUE(param.keepRatio);
    EXPECT_TRUE(param.keepOrientation);
    EXPECT_EQ(Child<QToolButton>(dialog, "okButton")->isEnabled(), c.ok);
    EXPECT_EQ(Child<QComboBox>(dialog, "comboBoxUOM")->currentIndex(), c.unit);
}

// Sides are rounded to whole numbers: A4's 29.7 becomes 30 and a typed 12.5 becomes 13. OK stays
// off for the photo's own size and for two empty sides, while one filled side is enough. Unpicking
// a pixel preset brings back the photo's 4000 x 3000; unpicking an inch preset leaves both fields
// empty and the unit at 3. A width of 900 typed after the 1024 x 768 preset leaves the height at
// 768.
INSTANTIATE_TEST_SUITE_P(
    Choices, ResizeDialogCaseTest,
    ::testing::Values(
        DialogCase{
            "PhotoSize", 4000, 3000, -1, nullptr, -1, false, nullptr, false, {true, 4000}, {true, 3000}, 0, false},
        DialogCase{
            "TypedWidth", 4000, 3000, -1, nullptr, -1, false, "3000", false, {true, 3000}, {true, 3000}, 0, true},
        DialogCase{
            "A4Preset", 4000, 3000, -1, "presetButton5_2", -1, false, nullptr, false, {true, 30}, {true, 21}, 2, true},
        DialogCase{"PercentPreset",
                   4000,
                   3000,
                   -1,
                   "presetButton2_1",
                   -1,
                   false,
                   nullptr,
                   false,
                   {true, 50},
                   {true, 50},
                   1,
                   true},
        DialogCase{
            "ListPreset", 4000, 3000, -1, nullptr, 5, false, nullptr, false, {true, 1680}, {true, 1050}, 0, true},
        DialogCase{"PresetUnpickedInPixels",
                   4000,
                   3000,
                   -1,
                   "presetButton1_0",
                   -1,
                   true,
                   nullptr,
                   false,
                   {true, 4000},
                   {true, 3000},
                   0,
                   false},
        DialogCase{"PresetUnpickedInInches",
                   4000,
                   3000,
                   -1,
                   "presetButton2_3",
                   -1,
                   true,
                   nullptr,
                   false,
                   {false, 0},
                   {false, 0},
                   3,
                   false},
        DialogCase{"OtherUnitEmptiesFields",
                   4000,
                   3000,
                   2,
                   nullptr,
                   -1,
                   false,
                   nullptr,
                   false,
                   {false, 0},
                   {false, 0},
                   2,
                   false},
        DialogCase{"TypedAfterUnit", 4000, 3000, 3, nullptr, -1, false, "12.5", false, {true, 13}, {false, 0}, 3, true},
        DialogCase{
            "ClearedWidth", 4000, 3000, -1, nullptr, -1, false, nullptr, true, {false, 0}, {true, 3000}, 0, true},
        DialogCase{"PresetThenTypedWidth",
                   4000,
                   3000,
                   -1,
                   "presetButton3_0",
                   -1,
                   false,
                   "900",
                   false,
                   {true, 900},
                   {true, 768},
                   0,
                   true},
        DialogCase{"UnknownSize",
                   UNKNOWN,
                   UNKNOWN,
                   -1,
                   nullptr,
                   -1,
                   false,
                   nullptr,
                   false,
                   {false, UNKNOWN},
                   {false, UNKNOWN},
                   0,
                   false},
        DialogCase{"UnknownSizePresetUnpicked",
                   UNKNOWN,
                   UNKNOWN,
                   -1,
                   "presetButton1_0",
                   -1,
                   true,
                   nullptr,
                   false,
                   {false, 0},
                   {false, 0},
                   0,
                   false}),
    [](auto const& info) { return std::string(info.param.name); });

// Filling the fields from a preset must not count as typing, or the preset would unpick itself at
// once. Real typing must unpick both its picture button and its list button.
TEST_F(ResizeDialogTest, PresetFillsFieldsWithoutDroppingTheChoice)
{
    QWidget parent;
    ResizeDialog dialog(Conf::FrameInfo{4000, 3000, 1, 1}, &parent);
    auto* a4 = Child<QToolButton>(dialog, "presetButton5_2");
    a4->click();

    EXPECT_EQ(Child<DoubleLineEdit>(dialog, "spinBoxWidth")->text(), "29.7");
    EXPECT_EQ(Child<DoubleLineEdit>(dialog, "spinBoxHeight")->text(), "21");
    EXPECT_TRUE(a4->isChecked());
    EXPECT_TRUE(ListButton(dialog, 20)->isChecked());

    Type(Child<DoubleLineEdit>(dialog, "spinBoxWidth"), "20");
    EXPECT_FALSE(a4->isChecked());
    EXPECT_FALSE(ListButton(dialog, 20)->isChecked());
}

TEST_F(ResizeDialogTest, PresetPages)
{
    PresetsWidget widget(nullptr);
    auto* pages = widget.findChild<QStackedWidget*>("mainPresetsWidget");
    ASSERT_EQ(pages->count(), 4);
    std::vector<int> counts;
    for (int i = 0; i < pages->count(); ++i)
        counts.push_back(pages->widget(i)->findChildren<QToolButton*>().size());
    // One page per unit, with just the main presets of that unit, matching the flags in
    // PresetInfoTest.
    EXPECT_EQ(counts, (std::vector<int>{6, 3, 6, 6}));
    auto* tabs = widget.findChild<QTabWidget*>("popupTab");
    // The popup list shows the main and the other presets alike: rows 12 to 23 are the twelve in
    // centimetres.
    EXPECT_EQ(tabs->widget(2)->findChildren<QPushButton*>().size(), 12);
}

TEST_F(ResizeDialogTest, CancelStillKeepsTheCheckBoxes)
{
    // The inner block destroys the first dialog before the second is built, so the choices have to
    // survive outside the dialog. Both boxes are switched off because on is the starting value.
    QWidget parent;
    {
        ResizeDialog dialog(Conf::FrameInfo{4000, 3000, 1, 1}, &parent);
        Child<QCheckBox>(dialog, "keepRatioCheckbox")->setChecked(false);
        Child<QCheckBox>(dialog, "keepOrientationCheckBox")->setChecked(false);
        Child<QToolButton>(dialog, "cancelButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    ResizeDialog dialog(Conf::FrameInfo{4000, 3000, 1, 1}, &parent);
    ResizeParam const param = dialog.GetResizeParam();
    EXPECT_FALSE(param.keepRatio);
    EXPECT_FALSE(param.keepOrientation);
}

TEST_F(ResizeDialogTest, ReturnWithOkDisabledDoesNothing)
{
    QWidget parent;
    ResizeDialog dialog(Conf::FrameInfo{4000, 3000, 1, 1}, &parent);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Return);
    // This is the check that tells: result() is 0 for a rejected dialog as well as for one still
    // open.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

} // namespace
} // namespace Kelvor::Brisken::BriskenResize
