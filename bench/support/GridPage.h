#pragma once

#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/SortCommand.h"
#include "BriskenUI/UI/Tiles/PreviewViewPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStackedWidget>
#include <QTest>

namespace Kelvor::Brisken::Bench {

// The grid's order by day taken, newest first.
inline SortCommand ByDay()
{
    SortCommand command;
    command.sortType = SortCommand::SortDateTaken;
    command.direction = SortCommand::Direction0;
    return command;
}

// Shows the page at 1280 x 800 off screen over the model, with a 40-pixel bar above the grid as the
// workspace gives it.
inline void ShowGridPage(PreviewViewPage& page, ModelPreview& model)
{
    for (QStackedWidget* stack : {page.GetSubTopStackedWidget(), page.GetUnderSubTopStackedWidget()}) {
        auto* panel = new QWidget(stack);
        panel->setFixedHeight(stack == page.GetSubTopStackedWidget() ? 40 : 0);
        stack->addWidget(panel);
        stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.resize(1280, 800);
    page.show();
    page.SetPreviewModel(&model);
}

// Lays the lines out and paints them until every line on screen has its row widget.
inline void PaintGrid(QListView& view)
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        view.viewport()->repaint();
    }
}

// The model reads a large section in pages after the first paint: done once the row count has stayed
// put for a second; false when it still moves after `timeoutMs`.
inline bool WaitForWholeSection(ModelPreview const& model, int timeoutMs)
{
    int rows = -1;
    QElapsedTimer still;
    return QTest::qWaitFor(
        [&] {
            if (model.rowCount() != rows) {
                rows = model.rowCount();
                still.start();
            }
            return still.elapsed() > 1000;
        },
        timeoutMs);
}

} // namespace Kelvor::Brisken::Bench
