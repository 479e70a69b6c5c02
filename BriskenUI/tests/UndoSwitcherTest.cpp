/*
 * Tests the area that holds the batch and the single undo widgets. One fixture saves a flip,
 * rebuilds the controller and the switcher, and expects the batch button to return with the same
 * tooltip and still undo the step. The other runs over a table of modes and checks which widget is
 * visible and what the compare signals disable.
 */
#include "QuietShow.h"
#include "ViewerFixture.h"

#include "BriskenUI/UI/Viewer/SingleManipulationWidget.h"
#include "BriskenUI/UI/Workspace/UndoSwitcher.h"

#include "BriskenUndo/BatchUndoWidget.h"

#include "SorventUtil/CompareButton.h"
#include "SorventUtil/UndoWidget.h"

#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

class UndoSwitcherTest : public ViewerTest {
protected:
    void Restart()
    {
        switcher.reset();
        page.reset();
        // Reset before the assignment below, which would otherwise construct the new controller
        // while the old one still lived.
        m_controller.reset();
        m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
        m_controller->CreateSource();
        switcher = std::make_unique<UndoSwitcher>(nullptr);
        switcher->SwitchUndo(IUndoSwitcher::BatchUndo);
    }

    // Looked up at each call, because Restart replaces the switcher and a kept pointer would
    // belong to the old one.
    QToolButton* BatchUndoButton() const
    {
        return switcher->GetBatchUndoWidget()->findChild<QToolButton*>("undoButton");
    }

    void TearDown() override
    {
        // Left to the fixture's destructor, the switcher would go only after the base class has
        // torn down.
        switcher.reset();
        ViewerTest::TearDown();
    }

    std::unique_ptr<UndoSwitcher> switcher;
};

TEST_F(UndoSwitcherTest, TheBatchButtonsFollowTheJournalAcrossARestart)
{
    m_settings->Write(SystemID::ResetUndoOnExit, false);
    switcher = std::make_unique<UndoSwitcher>(nullptr);
    switcher->SwitchUndo(IUndoSwitcher::BatchUndo);
    EXPECT_FALSE(BatchUndoButton()->isEnabled());
    Open();
    Find<QToolButton>("flipH")->click();
    ASSERT_TRUE(page->GetActionBar()->Save());
    ASSERT_TRUE(BatchUndoButton()->isEnabled());
    QString const tip = BatchUndoButton()->toolTip();
    EXPECT_FALSE(tip.isEmpty());

    Restart();
    EXPECT_TRUE(BatchUndoButton()->isEnabled()) << "the step is still in the catalogue's journal";
    EXPECT_EQ(BatchUndoButton()->toolTip(), tip);
    BatchUndoButton()->click();
    EXPECT_FALSE(BatchUndoButton()->isEnabled());
    // Read from the file, so the undo is checked on disk and not only in the widget.
    EXPECT_GT(QImage(photos[0].path.toQString()).pixelColor(2, 2).red(), 150) << "the original is back";
}

struct SwitchCase {
    IUndoSwitcher::UndoSwitchMode mode;
    bool batchShown;
};

class UndoSwitchModeTest : public ViewerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(UndoSwitchModeTest, ExactlyOneHistoryShowsAndCompareDisablesOnlyThePhotos)
{
    QWidget host;
    // The host owns the area and deletes it at the end of the test.
    auto* area = new UndoSwitcher(&host);
    QuietShow(host);
    area->SwitchUndo(GetParam().mode);
    EXPECT_EQ(area->GetBatchUndoWidget()->isVisible(), GetParam().batchShown);
    EXPECT_EQ(area->GetSingleUndoWidget()->isVisible(), !GetParam().batchShown);

    Sorvent::CompareButton compare;
    compare.Initialize(Sorvent::CompareType::Overlay, nullptr, nullptr, false);
    emit compare.pressed();
    EXPECT_FALSE(area->GetSingleUndoWidget()->isEnabled());
    EXPECT_TRUE(area->GetBatchUndoWidget()->isEnabled());
    // Disabled between press and release, so that the release has to leave the area's own state
    // alone.
    area->DisableUndoWidget(true);
    emit compare.released();
    EXPECT_FALSE(area->isEnabled()) << "the end of compare leaves the disabled area disabled";
}

// The value 7 is cast in to try the fallback: it must act like SingleUndo, with the batch widget
// hidden.
INSTANTIATE_TEST_SUITE_P(Modes, UndoSwitchModeTest,
                         ::testing::Values(SwitchCase{IUndoSwitcher::BatchUndo, true},
                                           SwitchCase{IUndoSwitcher::SingleUndo, false},
                                           SwitchCase{static_cast<IUndoSwitcher::UndoSwitchMode>(7), false}));

} // namespace
} // namespace Kelvor::Brisken::Test
