/*
 * Checks the wording of toasts and the icon and settings name that go with them, without a
 * controller or a window. A table of cases feeds GenerateNotification directly, and a separate
 * test reads the same kind of text through a NotificationProvider.
 */
#include "BriskenUI/Engine/Application/NotificationGenerator.h"
#include "BriskenUI/Engine/Application/NotificationProvider.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

struct TextCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    char const* name;
    NotificationType type;
    ItemType itemType;
    char const* itemName;
    unsigned long count;
    char const* expected;
};

class NotificationTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NotificationTextTest, TheTextNamesTheOperationWithTheCountOrTheName)
{
    TextCase const& c = GetParam();
    EXPECT_EQ(GenerateNotification(NotificationInitializer{c.type, c.itemType, c.itemName, c.count}), c.expected);
}

using T = NotificationType;
// For albums and places a count of 1 gives the name and other counts give the number: "Summer"
// with 1 is named, with 0 or 3 it is counted. Loaded photos are counted even when there is one,
// and AddedToAlbum uses both count and name and speaks of photos whatever the item type. Pairs of
// operation and type without a text give an empty string. The last case holds a place marker and
// markup in the name, which must come through unchanged; filling in the text in several passes
// could replace the "%2".
INSTANTIATE_TEST_SUITE_P(
    Texts, NotificationTextTest,
    ::testing::Values(
        TextCase{"PhotosLoadedOne", T::Loaded, ItemType::Photo, "a.jpg", 1, "Loaded 1 photos."},
        TextCase{"AlbumCreatedOne", T::Created, ItemType::Album, "Summer", 1, "Created albums \"Summer\"."},
        TextCase{"AlbumsCreatedNone", T::Created, ItemType::Album, "Summer", 0, "Created 0 albums."},
        TextCase{"AlbumsCreatedThree", T::Created, ItemType::Album, "Summer", 3, "Created 3 albums."},
        TextCase{"AddedToAlbumAnyType", T::AddedToAlbum, ItemType::Album, "Trip", 4,
                 "4 photos added to album \"Trip\"."},
        TextCase{"PlaceExported", T::Exported, ItemType::Place, "Berlin", 1, "Place \"Berlin\" exported on PC."},
        TextCase{"PlacesExported", T::Exported, ItemType::Place, "Berlin", 2, "2 places exported on PC."},
        TextCase{"PlacesDeleted", T::Deleted, ItemType::Place, "Berlin", 2, ""},
        TextCase{"PhotosCreated", T::Created, ItemType::Photo, "", 2, ""},
        TextCase{"AlbumRenamed", T::Renamed, ItemType::Album, "Summer", 1, ""},
        TextCase{"TagItems", T::Deleted, ItemType::Tag, "Sea", 1, ""},
        TextCase{"PhotosRemovedFromTags", T::RemovedFromTags, ItemType::Photo, "", 5, "5 photos removed from tags"},
        TextCase{"AlbumDeleted", T::Deleted, ItemType::Album, "Old", 1, "Album \"Old\" deleted from Brisken."},
        TextCase{"NameWithMarkers", T::MovedToArchive, ItemType::Album, "%2 <b>x</b>", 1,
                 "Album \"%2 <b>x</b>\" moved to archive."}),
    [](auto const& info) { return std::string(info.param.name); });

// The icon follows the item type and not the operation, and a tag has none. The settings name is
// the full class name, so renaming or moving the class changes it.
TEST(NotificationProvider, CarriesTheIconOfItsItemsAndItsClassAsSettingsName)
{
    NotificationProvider albums(NotificationInitializer{T::Deleted, ItemType::Album, "Old", 2});
    EXPECT_EQ(albums.GetIconPath(), ":/BriskenUI/ItemIcon/AllAlbums/selected.png");
    EXPECT_EQ(albums.GetDescription(), "2 albums deleted from Brisken.");
    EXPECT_EQ(albums.GetSettingsName(), "Kelvor::Brisken::NotificationProvider");
    NotificationProvider places(NotificationInitializer{T::Exported, ItemType::Place, "Paris", 1});
    EXPECT_EQ(places.GetIconPath(), ":/BriskenUI/ItemIcon/Places/selected.png");
    NotificationProvider tags(NotificationInitializer{T::Deleted, ItemType::Tag, "Sea", 1});
    EXPECT_TRUE(tags.GetIconPath().isEmpty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
