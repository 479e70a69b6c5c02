/*
 * Checks which constructors of DataModel set a time, when an item counts as lost, and how the list
 * helpers convert between items and ids, names or paths. The lost test works on real files in a
 * temporary folder.
 */
#include "BriskenInt/DataModel.h"

#include "TestSupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Kelvor;
using namespace Kelvor::Brisken;

TEST(DataModelTest, OnlyTheNamedConstructorStampsTheTime)
{
    EXPECT_TRUE(DataModel().date_time.isNull());
    EXPECT_TRUE(DataModel(QStringLiteral("id")).date_time.isNull());
    DataModel const album(QStringLiteral("Trip"), QStringLiteral("id"), ItemType::Album);
    EXPECT_FALSE(album.date_time.isNull());
    // Allows two seconds between the construction and this check, so a slow run does not fail.
    EXPECT_LE(album.date_time.secsTo(QDateTime::currentDateTime()), 2);
    // Only the item's own time is stamped; the import time stays null.
    EXPECT_TRUE(album.import_time.isNull());
    EXPECT_EQ(album.geo.geo_id, 0u);
}

TEST(DataModelTest, LostMeansAPathWithoutAFile)
{
    TestSupport::TempDir dir;
    QFile file(dir.File("a.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stays empty; its existence is what counts.
    file.close();

    DataModel noPath;
    DataModel present;
    present.path = ioPath(dir.FileUtf8("a.jpg"));
    DataModel missing;
    missing.path = ioPath(dir.FileUtf8("gone.jpg"));

    // An item without a path is not lost, because there is no file to miss.
    EXPECT_FALSE(noPath.IsLost());
    EXPECT_TRUE(noPath.IsNotLost());
    EXPECT_FALSE(present.IsLost());
    EXPECT_TRUE(missing.IsLost());
    EXPECT_FALSE(missing.IsNotLost());
}

TEST(DataModelTest, ListHelpersKeepOrderAndDuplicates)
{
    // The first of each pair becomes the id and the second the name.
    auto const byIdName = DataModel::FromIdName({{QStringLiteral("A"), QStringLiteral("B")}});
    ASSERT_EQ(byIdName.size(), 1u);
    EXPECT_EQ(byIdName[0].id, QStringLiteral("A"));
    EXPECT_EQ(byIdName[0].name, QStringLiteral("B"));

    EXPECT_TRUE(DataModel::FromId({}).empty());
    EXPECT_TRUE(DataModel::FromName({}).empty());

    // The repeated "x" must survive in its place: the result is a list, not a set.
    auto const items = DataModel::FromId({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")});
    EXPECT_EQ(DataModel::ToIds(items),
              (std::vector<QString>{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")}));
    // Items made from ids alone still give one path each, an empty one, so positions in both lists
    // correspond.
    auto const paths = DataModel::ToPaths(items);
    ASSERT_EQ(paths.size(), 3u);
    for (auto const& path : paths)
        EXPECT_TRUE(path.empty());

    auto const fromPaths = DataModel::FromPath({ioPath("/a.jpg"), ioPath("/b.jpg")});
    EXPECT_EQ(DataModel::ToPaths(fromPaths)[1].utf8string(), "/b.jpg");
}
