/*
 * Checks that SelectController offers the right menu entry for the current selection, and that a
 * plain left click clears it. Most tests use a fake selection that keeps only counts and a log of
 * calls; the controller reaches it through the answerer, which is registered on the bus for the UI
 * controller. The last test runs the same menu and click against a real application controller
 * with a grid model over stored photos. The menu is built from the counts at that moment, so tests
 * set these first and build a new menu after each change.
 */
#include "ControllerAnswerer.h"
#include "ControllerCommandsTest.h"
#include "TestUIController.h"

#include "BriskenUI/Model/ModelPreview.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/SelectController.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// A grid's selection of a given size that records the requests made of it.
class GridSelection : public ISelecter {
public:
    void SelectItems(std::vector<QString> const&, bool) const override {}
    void SelectAll() override
    {
        // The count is updated as well as the call logged, so that a menu built afterwards sees a
        // full selection, as with a real grid.
        ++selectAllCalls;
        selected = count;
    }
    void UnselectAll(std::vector<QString> const& keep) override
    {
        // Logs the list of items to keep, so a test can tell a full clearing (an empty list) from
        // a partial one, and sets the count to 0 whatever the list holds.
        unselectCalls.push_back(keep);
        selected = 0;
    }
    int GetSelectedCount() const override { return selected; }
    int GetCount() const override { return count; }
    DataModels GetSelectedData(bool) const override { return {}; }

    int count = 0;
    int selected = 0;
    int selectAllCalls = 0;
    std::vector<std::vector<QString>> unselectCalls;
};

class SelectingUIController : public TestUIController {
public:
    ISelecter* GetSelecter() override { return &selection; }
    GridSelection selection;
};

// Answers the controller requests as the screen state machine does.
class SelectControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bus is shared by the whole process, so it is reset before the answerer registers; a
        // reset after that point could undo the registration.
        Util::ObjectsConnector::Reset();
        answerer = std::make_unique<ControllerAnswerer>(&ui);
        ASSERT_TRUE(answerer->registered);
    }

    void TearDown() override
    {
        // The answerer goes before the bus is reset and before ui, whose address it holds, is
        // destroyed.
        answerer.reset();
        Util::ObjectsConnector::Reset();
    }

    GridSelection& Selection() { return ui.selection; }

    QStringList MenuTexts()
    {
        // A new controller and menu for each call, so the texts reflect only the counts set just
        // before and no entries of an earlier menu.
        SelectController controller(nullptr);
        QMenu menu;
        controller.ConfigureContextMenu(menu);
        QStringList texts;
        for (auto* action : menu.actions())
            texts << action->text();
        return texts;
    }

    SelectingUIController ui;
    std::unique_ptr<ControllerAnswerer> answerer;
};

TEST_F(SelectControllerTest, TheMenuOffersWhatTheSelectionLacks)
{
    // Three cases: 0 items give no entry, 1 of 3 selected gives "Select all", and 3 of 3 gives
    // "Remove selection".
    Selection().count = 0;
    EXPECT_TRUE(MenuTexts().isEmpty());
    Selection().count = 3;
    Selection().selected = 1;
    EXPECT_EQ(MenuTexts(), QStringList{"Select all"});
    Selection().selected = 3;
    EXPECT_EQ(MenuTexts(), QStringList{"Remove selection"});
}

TEST_F(SelectControllerTest, TheMenuEntriesChangeTheSelection)
{
    SelectController controller(nullptr);
    Selection().count = 3;
    Selection().selected = 1;
    QMenu menu;
    controller.ConfigureContextMenu(menu);
    menu.actions().front()->trigger();
    EXPECT_EQ(Selection().selectAllCalls, 1);

    // The trigger above raised the selection from 1 to 3 of 3, so the first entry is now the
    // removal. A fresh menu is needed because the first one still holds its old entry.
    QMenu second;
    controller.ConfigureContextMenu(second);
    second.actions().front()->trigger();
    // The expected value is one call with an empty list, meaning that nothing is kept; it is not
    // an empty log.
    EXPECT_EQ(Selection().unselectCalls, (std::vector<std::vector<QString>>{{}}));
}

TEST_F(SelectControllerTest, OnlyAPlainLeftClickClearsTheSelection)
{
    QWidget viewport;
    SelectController::SubscribeRemoveSelectionOnClick(&viewport);
    Selection().count = 3;
    Selection().selected = 2;
    // Shift and Control clicks usually extend a selection and a right click opens the menu on it,
    // so none of these may clear it.
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mousePress(&viewport, Qt::LeftButton, Qt::ControlModifier);
    QTest::mousePress(&viewport, Qt::RightButton);
    EXPECT_TRUE(Selection().unselectCalls.empty());
    QTest::mousePress(&viewport, Qt::LeftButton);
    EXPECT_EQ(Selection().unselectCalls.size(), 1u);
    // The previous press brought the fake's count to 0, so this one must find nothing to clear and
    // the log stays at one call.
    QTest::mousePress(&viewport, Qt::LeftButton);
    EXPECT_EQ(Selection().unselectCalls.size(), 1u) << "nothing selected, nothing asked";
}

TEST_F(SelectControllerTest, AContextMenuRequestOnAnEmptyGridOpensNoMenu)
{
    QWidget viewport;
    SelectController::SubscribeRemoveSelectionOnClick(&viewport);
    // Sent directly to the viewport, with the fake's counts left at 0. With no entry to offer, not
    // even an empty popup may appear.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1));
    QCoreApplication::sendEvent(&viewport, &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Selection().selectAllCalls, 0);
}

// The selection menu and click over the application controller's selection of a real grid.
class SelectControllerOverAGridTest : public ControllerCommandsTest {};

TEST_F(SelectControllerOverAGridTest, TheMenuSelectsTheWholeGridAndAClickClearsIt)
{
    ControllerAnswerer answerer(&m_ui);
    ASSERT_TRUE(answerer.registered);
    // Makes the real controller the selection that the answerer's UI controller hands out, in
    // place of the fake.
    m_ui.selecter = m_controller.get();
    AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});
    std::shared_ptr<IDataSource> const shared(MetaDataSource::Create(m_connection, m_quiet));
    SortCommand byDate;
    byDate.sortType = SortCommand::SortDateTaken;
    // Built after the photos are added, so the grid has the 3 items that the counts below rely on.
    ModelPreview grid(shared, SystemID::AllPhotos, 4, byDate, false, nullptr);
    m_controller->SetModelPreview(&grid, SystemID::AllPhotos);

    QWidget viewport;
    SelectController::SubscribeRemoveSelectionOnClick(&viewport);
    // The subscription creates the controller as a child of the viewport, which therefore owns it;
    // the test only borrows the pointer.
    auto* controller = viewport.findChild<SelectController*>();
    ASSERT_NE(controller, nullptr);
    QMenu menu;
    controller->ConfigureContextMenu(menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->text(), "Select all");
    menu.actions().front()->trigger();
    EXPECT_EQ(m_controller->GetSelectedCount(), 3);

    QMenu second;
    controller->ConfigureContextMenu(second);
    EXPECT_EQ(second.actions().front()->text(), "Remove selection");
    QTest::mousePress(&viewport, Qt::LeftButton);
    EXPECT_EQ(m_controller->GetSelectedCount(), 0);
    // The grid is a local object, so the controller, which outlives it, has to let go of the
    // pointer before the test returns.
    m_controller->SetModelPreview(nullptr, {});
}

} // namespace
} // namespace Kelvor::Brisken::Test
