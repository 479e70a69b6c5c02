/*
 * Checks that undo records are values with a deep copy: a record holds its own item behind a
 * pointer, so changing the item of one record leaves the others as they were. Both copy
 * construction and assignment must keep this.
 */
#include "BriskenInt/UndoStrDataRenameData.h"
#include "BriskenInt/UndoStrImageProcessData.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using namespace Kelvor::Brisken;

TEST(UndoRecordsTest, CopiesOwnTheirItem)
{
    DataModel item(QStringLiteral("id1"));
    item.name = QStringLiteral("before");
    UndoStrDataRenameData const original(3, item, QStringLiteral("before"), QStringLiteral("after"));

    UndoStrDataRenameData copy(original);
    copy.item->name = QStringLiteral("changed");
    EXPECT_EQ(original.item->name, QStringLiteral("before"));

    // Starts from unlike values, so that the checks below show that assignment replaced them.
    UndoStrDataRenameData assigned(0, DataModel(), QString(), QString());
    assigned = original;
    assigned.item->id = QStringLiteral("other");
    EXPECT_EQ(original.item->id, QStringLiteral("id1"));
    EXPECT_EQ(assigned.id_item, 3);
    EXPECT_EQ(assigned.new_value, QStringLiteral("after"));

    // Self-assignment must not free the item before copying from it; the id set above has to
    // survive.
    assigned = assigned;
    EXPECT_EQ(assigned.item->id, QStringLiteral("other"));
}

TEST(UndoRecordsTest, ImageProcessKeepsTheCopyPath)
{
    UndoStrImageProcessData const record(1, DataModel(QStringLiteral("p")), ioPath("/a.jpg"), ioPath("/b.jpg"),
                                         ioPath("/.undo/x.jpg"));
    UndoStrImageProcessData const copy(record);
    EXPECT_EQ(copy.temp_path.utf8string(), "/.undo/x.jpg");
    EXPECT_EQ(copy.old_value.utf8string(), "/a.jpg");
    EXPECT_NE(copy.item.get(), record.item.get());
}
