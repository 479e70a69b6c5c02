#include "ViewerFixture.h"

#include "BriskenUI/UI/DrawingToolCrop.h"
#include "BriskenUI/UI/SingleManipulationWidget.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

struct CropCase {
    QRect area;
    QSize result;
};

class CropAreaTest : public ViewerTest, public ::testing::WithParamInterface<CropCase> {};

// The frame is cut to the photo; a frame with nothing of the photo in it crops nothing.
TEST_P(CropAreaTest, TheFrameIsIntersectedWithThePhoto)
{
    Open();
    Find<QToolButton>("btnCrop")->click();
    Settle();
    CropAreaSender dragged;
    dragged.Send(GetParam().area);
    Find<QWidget>("cropPanelWidget")->findChild<QToolButton*>("btnApply")->click();
    Settle();
    auto const info = Workspace()->GetDrawer()->GetFrameInfo(-1);
    EXPECT_EQ(QSize(static_cast<int>(info.width), static_cast<int>(info.height)), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Areas, CropAreaTest,
                         ::testing::Values(CropCase{QRect(10, 10, 20, 20), QSize(20, 20)},
                                           CropCase{QRect(50, 40, 100, 100), QSize(14, 8)},
                                           CropCase{QRect(-20, -20, 30, 25), QSize(10, 5)},
                                           CropCase{QRect(200, 200, 10, 10), QSize(ViewerTest::WIDTH, ViewerTest::HEIGHT)}));

TEST_F(ViewerTest, TheUnplacedActionBarGoesWithThePage)
{
    Open(BriskenState::ViewPhotoAddedToAlbum);
    QPointer<SingleManipulationWidget> bar(page->GetActionBar());
    ASSERT_FALSE(bar.isNull());
    EXPECT_FALSE(bar->isVisible());
    page.reset();
    EXPECT_TRUE(bar.isNull());
}

TEST(PreviewFrameScrollerTest, AHeldListButtonScrollsFasterOnEveryTick)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 12);
    std::vector<int> values;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&values](int value) { values.push_back(value); });
    PreviewFrame::Scroller scroller(bar, 1, 0);
    for (int turn = 0; turn < 10 && bar.value() < bar.maximum(); ++turn)
        QApplication::processEvents();
    EXPECT_EQ(values, (std::vector<int>{1, 3, 6, 10, 12}));
}

} // namespace
} // namespace Kelvor::Brisken::Test
