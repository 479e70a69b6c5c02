/*
 * Stops a batch rename half way on its worker thread and checks that nothing can be undone until
 * it ends. Two promises link the threads: the worker reports through halfway and then blocks on
 * gate, so the checks in between run against a batch that is surely open. Once the gate opens and
 * the batch is done, a single click takes back the batch alone.
 */
#include "WidgetFixture.h"

#include "BriskenRename/tests/RenameFixture.h"

#include <QFile>
#include <QTest>

#include <future>

namespace Kelvor::Brisken::Test {
namespace {

// A batch rename large enough for the worker thread, with the buttons in the workspace.
class ButtonsDuringRenameTest : public RenameTest {
protected:
    static constexpr std::size_t COUNT = RENAME_DIRECT_LIMIT + 1;

    void SetUp() override
    {
        RenameTest::SetUp();
        QStringList names;
        for (std::size_t i = 0; i < COUNT; ++i)
            names << QString("p%1.jpg").arg(i, 4, 10, QChar('0'));
        photos = AddPhotos(names);
        // The widget's constructor asks for the journal on the bus and fails without an answer, so
        // the answerer must exist first.
        answerer = std::make_unique<UndoAnswerer>(undo);
        tips = std::make_unique<TipCollector>();
        widget = std::make_unique<BatchUndoWidget>(nullptr);
    }

    void TearDown() override
    {
        // Members would otherwise be destroyed after TearDown, leaving the widget with its
        // reference to the journal while the base cleans up.
        widget.reset();
        RenameTest::TearDown();
    }

    QToolButton* Button(char const* name) const { return widget->findChild<QToolButton*>(name); }

    std::vector<DataModel> photos;
    std::unique_ptr<UndoAnswerer> answerer;
    std::unique_ptr<TipCollector> tips;
    std::unique_ptr<BatchUndoWidget> widget;
};

// The worker holds the catalogue for the whole batch: an undo from the buttons meanwhile would wait
// for it while the worker waits for the journal.
TEST_F(ButtonsDuringRenameTest, TheButtonsWaitForTheBatchOnTheWorker)
{
    // This earlier step enables undo before the batch starts; without it a disabled button would
    // prove nothing.
    auto const first = AddPhotos({"first.jpg"}).front();
    undo->ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
    undo->AddDataRename(first, "First");
    undo->ItemStop(false);
    ASSERT_TRUE(Button("undoButton")->isEnabled());

    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<void> halfway;
    callback->onProcess = [&, opened](std::size_t n) {
        if (n == COUNT / 2) {
            halfway.set_value();
            opened.wait();
        }
    };
    RunRename(photos, NumberRule("001", Sorvent::RenameSettings::Where::Instead));
    halfway.get_future().wait();

    ASSERT_TRUE(IsRenameRunning());
    EXPECT_FALSE(Button("undoButton")->isEnabled());
    EXPECT_FALSE(Button("redoButton")->isEnabled());
    // Click, menu action and direct call must all do nothing. Had one of them undone a step, the
    // tooltips checked at the end would differ.
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    widget->findChild<QAction*>("MenuActionUndo")->trigger();
    undo->UnDo();

    gate.set_value();
    callback->WaitForDone();
    EXPECT_TRUE(Button("undoButton")->isEnabled());
    EXPECT_EQ(Button("undoButton")->toolTip().toStdString(), "Undo rename photo (" + std::to_string(COUNT) + ")");
    QTest::mouseClick(Button("undoButton"), Qt::LeftButton);
    for (auto const& photo : photos)
        EXPECT_TRUE(QFile::exists(photo.path.toQString())) << photo.path.utf8string();
    EXPECT_EQ(Button("undoButton")->toolTip().toStdString(), "Undo rename photo (1)") << "the earlier step stayed";
}

} // namespace
} // namespace Kelvor::Brisken::Test
