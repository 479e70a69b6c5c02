/*
 * Checks two bars that follow a selection: one with the select-all and reset buttons, one that
 * adds the selected items to an album or tag. A CountingSelecter plays the grid; the bars get a
 * pointer to it, and the tests change the selection through the buttons or directly, then read
 * button texts and states. Buttons are looked up by object name, so those names are part of what
 * is tested.
 */
#include "BriskenUI/UI/Batch/AllSelectWidget.h"
#include "BriskenUI/UI/Panels/AddItemsToCatalogWidget.h"

#include "ContextTranslator.h"
#include "CountingSelecter.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "QuietShow.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

QToolButton* Button(QWidget const& widget, char const* name)
{
    return widget.findChild<QToolButton*>(name);
}

struct SelectAllBar {
    explicit SelectAllBar(int count) : selecter(count), bar(&selecter, false, nullptr) { QuietShow(bar); }
    // isVisible is true only while the parents are shown too, which is why the constructor shows
    // the bar.
    bool ResetShown() const { return Button(bar, "resetSelectionButton")->isVisible(); }
    bool SelectAllEnabled() const { return Button(bar, "selectAllButton")->isEnabled(); }

    // Declared before bar, which receives its address, so it is constructed first and destroyed
    // last.
    CountingSelecter selecter;
    AllSelectWidget bar;
};

TEST(AllSelectWidgetTest, FollowsTheSelectionThroughBothButtons)
{
    SelectAllBar grid(10);
    EXPECT_FALSE(grid.ResetShown());
    EXPECT_TRUE(grid.SelectAllEnabled());

    QTest::mouseClick(Button(grid.bar, "selectAllButton"), Qt::LeftButton);
    EXPECT_EQ(grid.selecter.GetSelectedCount(), 10);
    EXPECT_TRUE(grid.ResetShown());
    EXPECT_FALSE(grid.SelectAllEnabled());

    QTest::mouseClick(Button(grid.bar, "resetSelectionButton"), Qt::LeftButton);
    EXPECT_EQ(grid.selecter.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.ResetShown());
    EXPECT_TRUE(grid.SelectAllEnabled());
}

// With 0 of 0 items selected there is nothing to reset and nothing left to select, so the
// select-all button is disabled although no selection exists.
TEST(AllSelectWidgetTest, AnEmptyGridOffersNeitherButton)
{
    SelectAllBar grid(0);
    EXPECT_FALSE(grid.ResetShown());
    EXPECT_FALSE(grid.SelectAllEnabled());
}

TEST(AllSelectWidgetTest, StylesTheButtonsForThePanelColour)
{
    CountingSelecter selecter(3);
    AllSelectWidget green(&selecter, true, nullptr);
    AllSelectWidget blue(&selecter, false, nullptr);
    EXPECT_EQ(Button(green, "selectAllButton")->property("styleTag").toString(), "greenButtonOnGreenPanel");
    EXPECT_EQ(Button(blue, "resetSelectionButton")->property("styleTag").toString(), "blueButtonOnBluePanel");
    EXPECT_EQ(Button(blue, "selectAllButton")->property("hotkeyTag").toString(), "selectAll");
}

struct AddBarCase {
    ItemType type;
    bool selectionRequired;
    int selected;
    char const* text;
    bool enabled;
};

class AddItemsBarTest : public testing::TestWithParam<AddBarCase> {};

TEST_P(AddItemsBarTest, TheAddButtonFollowsTheSelectedCount)
{
    AddBarCase const c = GetParam();
    CountingSelecter selecter(5);
    AddItemsToCatalogWidget bar(&selecter, c.type, c.selectionRequired, nullptr);
    std::vector<QString> ids;
    for (int i = 0; i < c.selected; ++i)
        ids.push_back(QString::number(i));
    // The selection changes after the bar was built, so the button has to follow the selecter
    // rather than keep its first state.
    selecter.SelectItems(ids, true);
    EXPECT_EQ(Button(bar, "addButton")->text(), c.text);
    EXPECT_EQ(Button(bar, "addButton")->isEnabled(), c.enabled);
}

// With nothing selected, the button is disabled where a selection is required. Where it is
// optional the button stays enabled, and for an album its text becomes "Continue", while a tag
// keeps "Add to tag".
INSTANTIATE_TEST_SUITE_P(Counts, AddItemsBarTest,
                         testing::Values(AddBarCase{ItemType::Album, false, 0, "Continue", true},
                                         AddBarCase{ItemType::Album, false, 1, "Add to album", true},
                                         AddBarCase{ItemType::Album, true, 0, "Add to album", false},
                                         AddBarCase{ItemType::Album, true, 2, "Add to album", true},
                                         AddBarCase{ItemType::Tag, false, 0, "Add to tag", true},
                                         AddBarCase{ItemType::Tag, true, 0, "Add to tag", false},
                                         AddBarCase{ItemType::Tag, true, 1, "Add to tag", true}));

TEST(AddItemsToCatalogWidgetTest, ButtonsReportTheirClicksAndTextsFollowTheLanguage)
{
    CountingSelecter selecter(5);
    AddItemsToCatalogWidget bar(&selecter, ItemType::Album, true, nullptr);
    QuietShow(bar);
    QSignalSpy adds(&bar, &AddItemsToCatalogWidget::addClicked);
    QSignalSpy cancels(&bar, &AddItemsToCatalogWidget::cancelClicked);
    // This bar requires a selection; without one the add button is disabled and the click below
    // would not count.
    selecter.SelectItems({"1"}, true);
    QTest::mouseClick(Button(bar, "addButton"), Qt::LeftButton);
    QTest::mouseClick(Button(bar, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(adds.count(), 1);
    EXPECT_EQ(cancels.count(), 1);

    QString const ownContext = "Kelvor::Brisken::AddItemsToCatalogWidget";
    ContextTranslator language({ownContext, "AddItemsToCatalogWidget"});
    // Widgets learn of a language change through events, which have to be delivered before the
    // texts are read.
    QApplication::processEvents();
    EXPECT_EQ(Button(bar, "cancelButton")->text(), ContextTranslator::Of("AddItemsToCatalogWidget", "Cancel"));
    // The two buttons differ: the cancel text changes with the language at once and is looked up
    // under the short context, while the add text changes at the next selection and is looked up
    // under the qualified one.
    EXPECT_EQ(Button(bar, "addButton")->text(), "Add to album");
    selecter.SelectItems({"2"}, true);
    EXPECT_EQ(Button(bar, "addButton")->text(), ContextTranslator::Of(ownContext, "Add to album"));
}

} // namespace
} // namespace Kelvor::Brisken::Test
