/*
 * Checks the items that the preview grid hands to its views: group headers and rows of tiles
 * behind one base interface, told apart by their type. Asking an item for the interface of the
 * other kind throws a runtime_error that names both sides. A row refers to records kept in a
 * store, so a change made through the row shows up in the store. The remaining tests cover the
 * names under which items travel in variants and the sorting of roles into selection groups.
 */
#include "BriskenUI/Model/ItemModelGroup.h"
#include "BriskenUI/Model/ItemModelRow.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelMetaTypes.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Kelvor::Brisken::Test {
namespace {

using Type = IItemModelPreview::Type;

// Gives an empty text when nothing is thrown; an exception of another type passes through and
// fails the test. Callers use rfind(prefix, 0) == 0 as a "starts with" check, so whatever follows
// the first line of the message is not compared.
std::string ThrownText(std::function<void()> const& call)
{
    try {
        call();
    } catch (std::runtime_error const& e) {
        return e.what();
    }
    return {};
}

TEST(ModelItemsTest, AHeaderOfTypeTenIsAGroupWithAPlaceAndNoRow)
{
    ItemModelGroup header("Sat", 4, 1, 7, static_cast<Type>(10));
    EXPECT_TRUE(header.CheckType(IItemModelPreview::Group));
    EXPECT_TRUE(header.CheckType(IItemModelPreview::WithPlace));
    EXPECT_TRUE(header.CheckType(static_cast<Type>(4)));
    EXPECT_FALSE(header.CheckType(IItemModelPreview::Row));
    EXPECT_EQ(header.GetGroupIndex(), 4);
    EXPECT_EQ(header.GetGroupRowIndex(), 1);
    EXPECT_FALSE(header.IsSelected());
    EXPECT_FALSE(header.IsSelectable());
    // The const reference picks the const overload, whose message names a const pointer; the call
    // on `header` itself picks the other one.
    IItemModelPreview const& item = header;
    EXPECT_EQ(ThrownText([&] {
                  item.GetItemModelRow();
              }).rfind("ItemModelGroup can not cast to const IItemModelRow*\n", 0),
              0u);
    EXPECT_EQ(ThrownText([&] { header.GetItemModelRow(); }).rfind("ItemModelGroup can not cast to IItemModelRow*\n", 0),
              0u);
}

TEST(ModelItemsTest, ARowWritesThroughToTheRecordItPointsAt)
{
    TileRecordStore store;
    TileGroup group = {store.Keep(DataModel("a", "1", ItemType::Photo)),
                       store.Keep(DataModel("b", "2", ItemType::Photo))};
    // The row gets a bare pointer and a count, so `group` must neither be resized nor destroyed
    // while the row is in use.
    ItemModelRow row(4, store, group.data(), group.size());
    EXPECT_TRUE(row.CheckType(IItemModelPreview::Row));
    EXPECT_TRUE(row.CheckType(static_cast<Type>(3)));
    EXPECT_FALSE(row.CheckType(IItemModelPreview::Group));
    // Before any selection the list is empty, rather than holding two false flags.
    EXPECT_TRUE(row.GetSelectedIndices().empty());
    EXPECT_EQ(row.GetGroupIndex(), 4);

    DataModel changed("c", "2", ItemType::Album, ioPath("/x/c.jpg"), QDateTime(QDate(2020, 1, 2), QTime(3, 4)), 9,
                      DataModel::GeoInfo(5, "Berlin", "Germany"), QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    row.SetData(1, changed);
    EXPECT_EQ(store.Item(group[1]).name, "c");
    EXPECT_EQ(store.Item(group[1]).path, ioPath("/x/c.jpg"));
    EXPECT_EQ(store.Item(group[1]).geo.country, "Germany");
    EXPECT_EQ(store.Item(group[1]).import_time, changed.import_time);
    EXPECT_EQ(ThrownText([&] { row.GetItemModelGroup(); }).rfind("ItemModelRow can not cast to IItemModelGroup*\n", 0),
              0u);
}

TEST(ModelItemsTest, ItemsTravelInVariantsAsPointersUnderTheirNames)
{
    // Must come before the lookups by name below, since QMetaType::type() gives 0 for a name that
    // was not registered.
    RegisterModelMetaTypes();
    TileRecordStore store;
    TileGroup group = {store.Keep(DataModel("a", "1", ItemType::Photo))};
    ItemModelRow row(0, store, group.data(), group.size());
    // The cast makes the variant hold the interface pointer type, the one it is read back as. Only
    // the address travels, so the row must outlive the variant.
    QVariant const variant = QVariant::fromValue(static_cast<IItemModelRow::Ptr>(&row));
    EXPECT_EQ(variant.value<IItemModelRow::Ptr>(), &row);
    EXPECT_EQ(QMetaType::type("Kelvor::Brisken::IItemModelRow::Ptr"), qMetaTypeId<IItemModelRow::Ptr>());
    EXPECT_EQ(QMetaType::type("Kelvor::Brisken::ItemRenameInfo"), qMetaTypeId<ItemRenameInfo>());
    EXPECT_EQ(QMetaType::type("Kelvor::Brisken::SortCommand"), qMetaTypeId<SortCommand>());

    ItemRenameInfo const none;
    EXPECT_EQ(none.launchMode, LaunchMode::Undefined);
    EXPECT_EQ(none.index, -1);
    EXPECT_TRUE(none.name.isEmpty());
}

TEST(ModelItemsTest, TheClassifiersTellSelectionReasonsApart)
{
    for (int role = RoleItemType; role <= RoleUpdateView; ++role) {
        auto const r = static_cast<ModelPreviewRoles>(role);
        // The bounds are plain numbers, so shifting the enum fails the test. Role 270, for
        // example, changes the selection but not by the user's hand, and 276 does neither.
        bool const selection = role >= 268 && role <= 275;
        EXPECT_EQ(IsSelectChangeGroup(r), selection) << role;
        EXPECT_EQ(IsUserSelectGroup(r), selection && role != 270 && role != 271) << role;
    }
}

} // namespace
} // namespace Kelvor::Brisken::Test
