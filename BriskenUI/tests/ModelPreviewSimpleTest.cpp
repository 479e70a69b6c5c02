/*
 * Exercises a list model that loads thumbnails on demand, driven through its roles as a view
 * would. Reading a row's decoration starts a request to the shared preview service. The answer
 * comes back through the event loop, so the thumbnail tests read first, then wait, then check
 * which rows survived. State of the whole list, such as the current index, preview size and
 * refresh, is read and written on the invalid root index. The refresh and role tests need no
 * images and run without waiting.
 */
#include "BriskenUI/Model/ModelPreviewSimple.h"

#include "SorventUtil/PreviewService.h"

#include "TestSupport/TempDir.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Upper bound for polling, not a fixed delay: a wait ends as soon as its condition holds.
constexpr int TIMEOUT_MS = 10000;

DataModel Item(QString const& id, QString const& path = QString())
{
    DataModel item(id, id, ItemType::Photo);
    item.path = FromQString(path);
    return item;
}

// Reads the rows through the public index and data calls, so the result is the order a view would
// see.
std::vector<QString> Ids(ModelPreviewSimple const& model)
{
    std::vector<QString> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.index(row).data(SimpleRoleData).value<DataModel>().id);
    return ids;
}

int Current(ModelPreviewSimple const& model)
{
    return model.data(QModelIndex(), SimpleRoleCurrentIndex).toInt();
}

class ModelPreviewSimpleTest : public ::testing::Test {
protected:
    // The service is one instance for the whole process, so thumbnails cached by one test would
    // otherwise still be there for the next. Clearing on both sides keeps the tests independent of
    // their order.
    ModelPreviewSimpleTest() { Sorvent::PreviewService::Instance().ClearCache(); }
    ~ModelPreviewSimpleTest() override { Sorvent::PreviewService::Instance().ClearCache(); }

    // Writes a real 40x30 JPEG into the temporary directory and returns its path. Rows meant to
    // fail use a path from the same directory at which nothing was written.
    QString Image(QString const& name)
    {
        QImage image(40, 30, QImage::Format_RGB888);
        image.fill(Qt::darkGreen);
        QString const path = dir.File(name);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    // Builds the model, attaches the tester before anything changes, then sets the preview size.
    // Without that size no thumbnail would load and no row would be dropped. The fixture holds one
    // tester, so a second call replaces the first one.
    std::unique_ptr<ModelPreviewSimple> Model(std::vector<DataModel> items, size_t current, bool darken = false)
    {
        auto model = std::make_unique<ModelPreviewSimple>(std::move(items), current, nullptr, darken);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setData(QModelIndex(), QSize(20, 20), SimpleRolePreviewSize);
        return model;
    }

    // Runs the event loop until the service is idle, then once more to deliver events already
    // posted. Returns false on timeout, which callers must assert.
    static bool WaitIdle()
    {
        bool const idle = QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS);
        QCoreApplication::processEvents();
        return idle;
    }

    TestSupport::TempDir dir;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ModelPreviewSimpleTest, RowsWithoutAThumbnailGoOnceNoRequestIsPendingAndCachedOnesShowAtOnce)
{
    auto model = Model({Item("a", Image("a.jpg")), Item("b", dir.File("gone1.jpg")), Item("c", dir.File("gone2.jpg")),
                        Item("d", Image("d.jpg")), Item("e", dir.File("gone3.jpg"))},
                       0);
    int layouts = 0;
    QObject::connect(model.get(), &QAbstractItemModel::layoutChanged, [&layouts] { ++layouts; });
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    // The first read of each row finds no thumbnail and requests one, hence the null icons.
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(model->index(row).data(Qt::DecorationRole).value<QIcon>().isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 2; }, TIMEOUT_MS));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Ids(*model), (std::vector<QString>{"a", "d"}));
    // Rows go from the bottom up, with neighbours joined: first row 4 (e), then rows 1 to 2 (b and
    // c) in one step. Removing from the end leaves the lower row numbers valid.
    ASSERT_EQ(removed.size(), 2);
    EXPECT_EQ(removed[0][1].toInt(), 4);
    EXPECT_EQ(removed[1][1].toInt(), 1);
    EXPECT_EQ(removed[1][2].toInt(), 2);
    // At least one layout change for each of the five requested rows, whether its file existed or
    // not.
    EXPECT_GE(layouts, 5);

    QIcon const icon = model->index(0).data(Qt::DecorationRole).value<QIcon>();
    ASSERT_FALSE(icon.isNull());
    // QIcon::pixmap never scales up, so this size shows that the icon is a full square, although
    // the 40x30 source would give 20x15 with its proportions kept.
    EXPECT_EQ(icon.pixmap(20, 20, QIcon::Normal).size(), QSize(20, 20));
    EXPECT_FALSE(model->index(1).data(Qt::DecorationRole).value<QIcon>().isNull());
}

// The strip of a viewer opened on a broken photo: the photo opened stays, and stays the current one,
// while the other rows without a thumbnail go.
TEST_F(ModelPreviewSimpleTest, TheCurrentRowStaysTheCurrentOneWhenItAndRowsBeforeItHaveNoThumbnail)
{
    auto model = Model({Item("a", Image("a.jpg")), Item("b", dir.File("gone1.jpg")), Item("c", dir.File("gone2.jpg")),
                        Item("d", Image("d.jpg")), Item("e", dir.File("gone3.jpg"))},
                       2);
    // The icons are ignored here; the reads only start the requests.
    for (int row = 0; row < 5; ++row)
        model->index(row).data(Qt::DecorationRole);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount() == 3; }, TIMEOUT_MS));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Ids(*model), (std::vector<QString>{"a", "c", "d"}));
    // The current row was 2; dropping b above it moves c to 1, and dropping e below it changes
    // nothing.
    EXPECT_EQ(Current(*model), 1);
    EXPECT_EQ(model->data(QModelIndex(), SimpleRoleCurrentData).value<DataModel>().id, "c");

    // It shows the broken-file mark, and is not asked for again at every paint.
    int layouts = 0;
    // Connected only after the first requests have settled, so the count covers just the repeated
    // reads below.
    QObject::connect(model.get(), &QAbstractItemModel::layoutChanged, [&layouts] { ++layouts; });
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_FALSE(model->index(1).data(Qt::DecorationRole).value<QIcon>().isNull());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(model->rowCount(), 3);
}

TEST_F(ModelPreviewSimpleTest, WithoutAPreviewSizeNoRowIsDroppedAndNoRequestStaysPending)
{
    // Built directly, since the fixture's helper would set a preview size.
    ModelPreviewSimple model({Item("a", Image("a.jpg"))}, 0, nullptr, true);
    EXPECT_TRUE(model.index(0).data(Qt::DecorationRole).value<QIcon>().isNull());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(model.rowCount(), 1);
    model.setData(QModelIndex(), QSize(16, 16), SimpleRolePreviewSize);
    // The first read after the size is set still returns a null icon; the polling below repeats
    // the read until the thumbnail has arrived.
    EXPECT_TRUE(model.index(0).data(Qt::DecorationRole).value<QIcon>().isNull());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !model.index(0).data(Qt::DecorationRole).value<QIcon>().isNull(); }, TIMEOUT_MS));
}

struct RefreshCase {
    // Used as the suffix of the test name, so it must be unique and hold only letters and digits.
    char const* name;
    std::vector<QString> before;
    int current;
    std::vector<QString> after;
    // Rows expected after the refresh. They can differ from the list passed in, because additions
    // are not taken over.
    std::vector<QString> rows;
    // Can equal the number of rows, in which case there is no current item.
    int expectedCurrent;
};

class ModelPreviewSimpleRefreshTest : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(ModelPreviewSimpleRefreshTest, KeepsTheListOrMovesToTheItemAfterTheFirstRemoved)
{
    auto const& c = GetParam();
    std::vector<DataModel> before;
    for (auto const& id : c.before)
        before.push_back(Item(id));
    ModelPreviewSimple model(std::move(before), static_cast<size_t>(c.current), nullptr, false);
    std::vector<DataModel> after;
    for (auto const& id : c.after)
        after.push_back(Item(id));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(after), SimpleRoleRefresh));
    // The refresh announces the new current item on the root index, which the model tester would refuse.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Ids(model), c.rows);
    EXPECT_EQ(Current(model), c.expectedCurrent);
    bool const kept = c.rows == c.before;
    // A refresh that removes nothing stays silent; otherwise exactly one change is announced,
    // carrying only the role for the changed current item.
    ASSERT_EQ(changes.size(), kept ? 0 : 1);
    if (!kept) {
        EXPECT_FALSE(changes[0][0].toModelIndex().isValid());
        EXPECT_EQ(changes[0][2].value<QVector<int>>(), QVector<int>{SimpleRoleCurrentChanged});
    }
    auto const current = model.data(QModelIndex(), SimpleRoleCurrentData).value<DataModel>();
    if (c.expectedCurrent < static_cast<int>(c.rows.size()))
        EXPECT_EQ(current.id, c.rows[static_cast<size_t>(c.expectedCurrent)]);
    else
        EXPECT_TRUE(current.id.isEmpty());
}

// Removing b from a, b, c puts the current index at 1, where c now stands. Removing the last item,
// c, leaves nothing after it, so the index goes to 0. When b and c both go, the index is still 1,
// past the single remaining row, and the current item is empty.
INSTANTIATE_TEST_SUITE_P(ModelPreviewSimple, ModelPreviewSimpleRefreshTest,
                         ::testing::Values(RefreshCase{"OnlyAdditions", {"a", "b"}, 1, {"a", "b", "c"}, {"a", "b"}, 1},
                                           RefreshCase{"Empty", {"a", "b"}, 1, {}, {}, 0},
                                           RefreshCase{"MiddleRemoved", {"a", "b", "c"}, 0, {"a", "c"}, {"a", "c"}, 1},
                                           RefreshCase{"LastRemoved", {"a", "b", "c"}, 2, {"a", "b"}, {"a", "b"}, 0},
                                           RefreshCase{"NextRemovedToo", {"a", "b", "c"}, 0, {"a"}, {"a"}, 1}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(ModelPreviewSimpleRolesTest, RootAndRowRolesAndListEdits)
{
    ModelPreviewSimple model(nullptr, false);
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(ioPath("/x/one.jpg")), SimpleRoleAppendPath));
    EXPECT_EQ(model.rowCount(), 1);
    // Setting paths replaces the list, so the row appended above is gone and two remain, not
    // three.
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(std::vector<ioPath>{"/x/a.jpg", "/x/b.jpg"}),
                              SimpleRoleSetPaths));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1).data(Qt::DisplayRole).toString(), "/x/b.jpg");
    EXPECT_EQ(model.index(1).data(Qt::ToolTipRole).toString(), "/x/b.jpg");
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    // Each of these writes is refused: a list-wide role on a row index, a role that can only be
    // read, and an unknown role.
    EXPECT_FALSE(model.setData(model.index(0), 1, SimpleRoleCurrentIndex));
    EXPECT_FALSE(model.setData(QModelIndex(), 1, SimpleRoleAllItems));
    EXPECT_FALSE(model.setData(QModelIndex(), 1, Qt::UserRole + 20));

    DataModel inserted = Item("new", "/x/new.jpg");
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(inserted), SimpleRoleInsertAfterCurrent));
    EXPECT_EQ(model.index(1).data(Qt::DisplayRole).toString(), "/x/new.jpg");
    // The id stays the same and no row is given, yet the new path lands in row 1.
    inserted.path = ioPath("/y/changed.jpg");
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(inserted), SimpleRoleData));
    EXPECT_EQ(model.index(1).data(Qt::DisplayRole).toString(), "/y/changed.jpg");
    auto* all = model.data(QModelIndex(), SimpleRoleAllItems).value<DataModels*>();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), 3u);

    // An index past the end is accepted. The insert that follows then appends at row 3 instead of
    // leaving a gap or failing.
    EXPECT_TRUE(model.setData(QModelIndex(), 7, SimpleRoleCurrentIndex));
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(Item("end")), SimpleRoleInsertAfterCurrent));
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(3).data(SimpleRoleData).value<DataModel>().id, "end");
}

} // namespace
} // namespace Kelvor::Brisken::Test
