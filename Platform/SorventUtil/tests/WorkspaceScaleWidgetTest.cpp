#include "SorventUtil/WorkspaceScaleWidget.h"
#include "SorventUtil/WorkspaceView.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Kelvor::Sorvent {
namespace {

struct PhotoSize {
    char const* name;
    QSize size;
};

// A photo fitted into an 800 x 600 view, with the zoom buttons under it.
class WorkspaceScaleWidgetTest : public ::testing::TestWithParam<PhotoSize> {
protected:
    WorkspaceScaleWidgetTest()
    {
        QPixmap photo(GetParam().size);
        photo.fill(Qt::darkCyan);
        scene.addPixmap(photo);
        scene.setSceneRect(QRectF(QPointF(), GetParam().size));
        view.setScene(&scene);
        view.resize(800, 600);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        scale.SetScalableView(&view);
        scale.SetState(WorkspaceScaleWidget::STATE_OPENED);
    }

    // The zoom the picture is drawn at, in percent.
    int Drawn() const { return qRound(view.transform().m11() * 100); }
    QString Label() const { return scale.findChild<QLabel*>("labelZoom")->text(); }
    void Click(char const* button) { scale.findChild<QToolButton*>(button)->click(); }

    QGraphicsScene scene;
    WorkspaceView view;
    WorkspaceScaleWidget scale;
};

// + always makes the photo larger, - smaller, and the label says the zoom the picture is drawn at,
// for a small photo that the fit blows up as for a large one that it shrinks.
TEST_P(WorkspaceScaleWidgetTest, PlusEnlargesMinusShrinksAndTheLabelSaysTheZoomDrawn)
{
    int const fitted = Drawn();
    int shown = fitted;
    for (int step = 0; step < 3; ++step) {
        Click("btnZoomIn");
        EXPECT_GT(Drawn(), shown) << "+ number " << step + 1;
        EXPECT_EQ(Label(), QString("%1%").arg(Drawn()));
        shown = Drawn();
    }
    Click("btnZoomFit");
    EXPECT_EQ(Drawn(), fitted);
    Click("btnZoomOut");
    EXPECT_LT(Drawn(), fitted);
    EXPECT_EQ(Label(), QString("%1%").arg(Drawn()));
}

// At the largest zoom + changes nothing; it never makes the photo smaller.
TEST_P(WorkspaceScaleWidgetTest, PlusNeverShrinks)
{
    int shown = Drawn();
    for (int step = 0; step < 20; ++step) {
        Click("btnZoomIn");
        EXPECT_GE(Drawn(), shown);
        shown = Drawn();
    }
}

INSTANTIATE_TEST_SUITE_P(Photos, WorkspaceScaleWidgetTest,
                         ::testing::Values(PhotoSize{"Small", QSize(75, 100)}, PhotoSize{"Large", QSize(4000, 3000)}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
} // namespace Kelvor::Sorvent
