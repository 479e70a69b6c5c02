#include "ViewerFixture.h"

#include "TestSupport/LargePng.h"

#include <QBuffer>
#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

// A photo whose file was cut off after its header: it is in the catalogue, its picture cannot be made.
class ViewerBrokenPhotoTest : public ViewerTest {
protected:
    void Break(int photo)
    {
        QFile file(photos[static_cast<size_t>(photo)].path.toQString());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray const bytes = file.readAll();
        int const scan = bytes.indexOf(QByteArray("\xFF\xDA", 2));
        ASSERT_GT(scan, 0);
        file.resize(scan);
    }
};

TEST_F(ViewerBrokenPhotoTest, TheBrokenPhotoItselfIsOpenedWithANoticeThatItCannotBeShown)
{
    Break(1);
    Break(2);
    Open(BriskenState::ViewPhoto, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->IsBrokenNoticeShown(); }, 10000));
    EXPECT_EQ(model->data(QModelIndex(), SimpleRoleCurrentData).value<DataModel>().id, photos[2].id)
        << "the photo opened, not the one beside it";
    EXPECT_EQ(Ribbon()->currentIndex().row(), model->data(QModelIndex(), SimpleRoleCurrentIndex).toInt());
    EXPECT_TRUE(page->GetBrokenNoticeText().contains("photo2.jpg cannot be shown"))
        << page->GetBrokenNoticeText().toStdString();

    // The next photo shows as ever, without the notice; the other broken one left the strip.
    Find<QToolButton>("toolButtonImageNext")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenName() == "photo3.jpg"; }, 10000));
    EXPECT_FALSE(page->IsBrokenNoticeShown());
    EXPECT_EQ(Ribbon()->model()->rowCount(), PHOTO_COUNT - 1);
}

// A photo refused only for its size is told as too large, with its size, not as a damaged file.
TEST_F(ViewerBrokenPhotoTest, APhotoTooLargeToDecodeIsToldWithItsSize)
{
    TestSupport::WriteLargePng(photos[2].path.toQString(), 20000, 20000, TestSupport::LargePngColour::Grey);
    Open(BriskenState::ViewPhoto, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->IsBrokenNoticeShown(); }, 10000));
    EXPECT_EQ(page->GetBrokenNoticeText(), "photo2.jpg cannot be shown: it is too large (20000 × 20000 pixels; Brisken "
                                           "decodes at most 512 MiB at once).");
}

class ViewerBrokenPhotoEditTest : public ViewerBrokenPhotoTest, public ::testing::WithParamInterface<char const*> {};

// Every edit command asked of a photo that cannot be shown says why it does nothing, and the file is
// left as it was.
TEST_P(ViewerBrokenPhotoEditTest, TheEditCommandSaysThePhotoCannotBeEdited)
{
    Break(1);
    QByteArray const before = [&] {
        QFile file(photos[1].path.toQString());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    Open(BriskenState::ViewPhoto, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->IsBrokenNoticeShown(); }, 10000));
    auto* button = Find<QToolButton>(GetParam());
    ASSERT_NE(button, nullptr);

    button->click();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, 5000)) << GetParam() << " said nothing";
    EXPECT_EQ(asked.back(), "photo1.jpg cannot be edited: the file is damaged or not a photo Brisken can read.");
    QFile file(photos[1].path.toQString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, ViewerBrokenPhotoEditTest,
                         ::testing::Values("transposeLeft", "transposeRight", "flipH", "flipV", "autoEnhance",
                                           "btnCrop"));

} // namespace
} // namespace Kelvor::Brisken::Test
