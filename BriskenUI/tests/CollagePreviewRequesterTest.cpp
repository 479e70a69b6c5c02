/*
 * Checks how collage preview requests compare, how wide a collage cell becomes, and how a
 * requester hands its thumbnail to a callback. The comparison and width tests are plain
 * calculations. The requester tests write real JPG files to a temporary directory and run the
 * event loop with qWaitFor, because they have to wait for the thumbnail after the constructor has
 * returned.
 */
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequester.h"
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequest.h"

#include "SorventUtil/PreviewService.h"

#include "TestSupport/TempDir.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int WAIT_MS = 10000;

// A request to compare with the fixed one of a.jpg and b.jpg at 200 by 100, and the expected
// outcome. The name becomes the suffix of the test's name, so it has to be unique and a valid
// identifier part.
struct EqualityCase {
    char const* name;
    std::vector<char const*> otherPaths;
    QSize otherSize;
    bool equal;
};

class CollagePreviewRequestEquality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(CollagePreviewRequestEquality, ComparesPathsInOrderAndBothSides)
{
    CollagePreviewRequest const mine({ioPath("/p/a.jpg"), ioPath("/p/b.jpg")}, QSize(200, 100));
    std::vector<ioPath> other;
    for (auto const* path : GetParam().otherPaths)
        other.emplace_back(path);
    EXPECT_EQ(mine == CollagePreviewRequest(other, GetParam().otherSize), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollagePreviewRequestEquality,
    ::testing::Values(EqualityCase{"same", {"/p/a.jpg", "/p/b.jpg"}, QSize(200, 100), true},
                      EqualityCase{"otherOrder", {"/p/b.jpg", "/p/a.jpg"}, QSize(200, 100), false},
                      EqualityCase{"otherHeight", {"/p/a.jpg", "/p/b.jpg"}, QSize(200, 101), false},
                      EqualityCase{"shorter", {"/p/a.jpg"}, QSize(200, 100), false}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(CollagePreviewRequest, EmptyListsCompareBySize)
{
    EXPECT_TRUE(CollagePreviewRequest({}, QSize(4, 4)) == CollagePreviewRequest({}, QSize(4, 4)));
    EXPECT_FALSE(CollagePreviewRequest({}, QSize(4, 4)) == CollagePreviewRequest({}, QSize(4, 5)));
}

TEST(CollagePreviewRequester, CellWidthKeepsProportionsAndSurvivesNoHeight)
{
    // Both results fit width times 114 divided by height: 228 * 114 / 114 is 228 and 100 * 114 /
    // 57 is 200. A height of 0 cannot be divided by and gives a square cell instead.
    EXPECT_EQ(CollagePreviewRequester::CellWidth(QSize(228, 114)), 228);
    EXPECT_EQ(CollagePreviewRequester::CellWidth(QSize(100, 57)), 200);
    EXPECT_EQ(CollagePreviewRequester::CellWidth(QSize(100, 0)), CollagePreviewRequester::CELL_HEIGHT);
}

class CollagePreviewRequesterTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT needs a function that returns void; a failed save is reported and
    // the path is returned all the same.
    ioPath Photo(QString const& name)
    {
        QImage image(64, 48, QImage::Format_RGB888);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(m_dir.File(name), "JPG"));
        return ioPath(m_dir.FileUtf8(name));
    }

    TestSupport::TempDir m_dir;
};

TEST_F(CollagePreviewRequesterTest, DeliversTheThumbnailToTheCallback)
{
    // Declared before the requester, so it is destroyed after it and the callback's reference
    // stays valid. The wait asks for a pixmap that is not null, so an empty one would not end it.
    std::optional<QPixmap> delivered;
    CollagePreviewRequester requester(Photo("a.jpg"), 60, CollagePreviewRequester::CELL_HEIGHT,
                                      [&delivered](QPixmap const& pixmap) { delivered = pixmap; });
    ASSERT_TRUE(QTest::qWaitFor([&delivered] { return delivered && !delivered->isNull(); }, WAIT_MS));
}

TEST_F(CollagePreviewRequesterTest, DestroyedRequesterNeverCallsBack)
{
    bool called = false;
    auto leaving = std::make_unique<CollagePreviewRequester>(Photo("gone.jpg"), 60, 114,
                                                             [&called](QPixmap const&) { called = true; });
    // Destroyed right after it was made, without an event loop in between, so its thumbnail cannot
    // have been delivered yet.
    leaving.reset();
    std::optional<QPixmap> marker;
    CollagePreviewRequester later(Photo("later.jpg"), 60, 114, [&marker](QPixmap const& pixmap) { marker = pixmap; });
    // A flag that stays false proves something only once the work is over. The second thumbnail
    // has arrived and the service is idle by then, and processEvents hands out what is still
    // queued.
    ASSERT_TRUE(QTest::qWaitFor([&] { return marker && Sorvent::PreviewService::Instance().IsIdle(); }, WAIT_MS));
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
} // namespace Kelvor::Brisken::Test
