#pragma once

#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"
#include "BriskenUI/UI/Tiles/ItemRowWidget.h"
#include "BriskenUI/UI/Tiles/PreviewViewPage.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Brisken::Test {

// The real tile-grid page, shown offscreen, over a real model of photos taken on several days.
class TileGridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
    }

    void TearDown() override
    {
        page.reset();
        model.reset();
        Util::ObjectsConnector::Reset();
    }

    // Photos on `days` days, `perDay` photos each, the place of the first city on even days.
    void AddPhotos(int days, int perDay)
    {
        for (int day = 1; day <= days; ++day) {
            for (int i = 0; i < perDay; ++i) {
                QString const name = QString("d%1_%2.jpg").arg(day, 2, 10, QChar('0')).arg(i);
                catalogue.AddPhoto("P", name, QDateTime(QDate(2021, 3, day), QTime(8 + i, 0)),
                                   day % 2 ? 0 : PhotoCatalogue::BERLIN);
            }
        }
    }

    void MakeModel(QString const& id, int tilesPerRow)
    {
        SortCommand sort;
        sort.sortType = 2;
        sort.direction = SortCommand::Direction0;
        model = std::make_unique<ModelPreview>(catalogue.source, id, tilesPerRow, sort, false, nullptr);
    }

    void ShowPage(QAbstractItemModel* shown, QSize size)
    {
        page.reset(new PreviewViewPage(controller, nullptr));
        AddPanel(page->GetSubTopStackedWidget(), 40);
        AddPanel(page->GetUnderSubTopStackedWidget(), 0);
        page->resize(size);
        page->show();
        page->SetPreviewModel(shown);
        Settle();
    }

    // A panel of fixed height, as the screen state machine puts into the stacks above the grid.
    static void AddPanel(QStackedWidget* stack, int height)
    {
        auto* panel = new QWidget(stack);
        panel->setFixedHeight(height);
        stack->addWidget(panel);
        stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Lets the view lay its lines out and paint them, so the delegate opens the editors.
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            page->GetViewWidget()->viewport()->repaint();
        }
        QApplication::processEvents();
    }

    QListView* View() const { return page->GetViewWidget(); }

    QWidget* EditorOf(int row) const { return View()->indexWidget(View()->model()->index(row, 0)); }

    bool OnScreen(int row) const
    {
        QRect const rect = View()->visualRect(View()->model()->index(row, 0));
        return !View()->isRowHidden(row) && rect.intersects(View()->viewport()->rect());
    }

    PhotoCatalogue catalogue;
    TestUIController controller;
    std::unique_ptr<ModelPreview> model;
    std::unique_ptr<PreviewViewPage> page;
};

} // namespace Kelvor::Brisken::Test
