/*
 * Checks the fixed choices made per folder and per screen, and how a file watcher is found through
 * the shared connector. The settings are static functions, so those tests only compare answers
 * with expected values, the screens by way of a table. The watcher tests depend on what is
 * registered at the connector, so their fixture resets it around each of them.
 */
#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/FileWatcherProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "FileWatcherOwner.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

// Lets the table hold a state by number, for a value it has no enumerator for.
BriskenState S(int value)
{
    return static_cast<BriskenState>(value);
}

TEST(IdentitySettingsTest, GridsOpenWithTheSortOfTheirFolder)
{
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::Places, {}), 8);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::AllAlbums, {}), 6);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::SimilarPhotos, {}), 12);
    // An id that is none of the system folders above falls back to 0 when the list is empty.
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType("an-album-id", {}), 0);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType("a-tag-id", {DataModel("a-tag-id")}), 2);
    // The list outweighs the id: Places gives 8 with an empty list, but 2 once the list holds an
    // entry, just as the tag does.
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::Places, {DataModel(SystemID::Places)}), 2);
    EXPECT_EQ(IdentitySettings::GetDefaultIDForSelectPhoto(), SystemID::Unordered);
}

// What a screen lets the user do with the bar above the grid, and whether entering it scrolls back up.
struct ScreenSwitches {
    BriskenState state;
    bool searchField;
    bool tilesPerRow;
    bool scrollsToTop;
};

// Each row gives a state and the three answers expected for it, in the order of the struct's
// fields. The table is written by hand, so a new state is not checked until it gets a row here.
std::vector<ScreenSwitches> const SCREEN_SWITCHES = {
    {BriskenState::Default, true, true, true},
    {BriskenState::ViewAllPhoto, true, true, true},
    {BriskenState::ViewAllAlbums, true, true, true},
    {BriskenState::ViewAlbum, true, true, true},
    {BriskenState::ViewFavorites, true, true, true},
    {BriskenState::ViewAllPersons, true, true, true},
    {BriskenState::ViewPerson, true, true, true},
    {BriskenState::ViewAllPlaces, true, true, true},
    {BriskenState::ViewPlace, true, true, true},
    {BriskenState::ViewSimilarPhotos, true, true, true},
    {BriskenState::ViewTag, true, true, true},
    {BriskenState::ViewUnorderedPhoto, true, true, true},
    {BriskenState::SearchPhotos, true, true, true},
    {BriskenState::SearchAlbums, true, true, true},
    {BriskenState::SearchTags, true, true, true},
    {BriskenState::SearchPlaces, true, true, true},
    // Choosing photos for an album, making one and the archive: grids without search.
    {BriskenState::ChoosePhotoOrAlbum, false, true, true},
    {BriskenState::AddNewAlbum, false, false, true},
    {BriskenState::ViewArchive, false, true, true},
    // The single-photo screens: no search and no tiles per row.
    {BriskenState::ViewPhoto, false, false, false},
    {BriskenState::ViewArchivePhoto, false, false, false},
    {BriskenState::ViewPlacePhoto, false, false, false},
    {BriskenState::ViewPersonPhoto, false, false, false},
    {BriskenState::ViewPhotoAddedToAlbum, false, false, true},
    {BriskenState::ViewSimilarPhoto, false, false, true},
    // Full screen leaves the grid where it was.
    {BriskenState::ViewPhotoInFullScreen, true, true, false},
    {BriskenState::EmptyState, false, false, false},
    {S(35), true, true, true}, // no screen at all
};

TEST(IdentitySettingsTest, SwitchesPerScreen)
{
    for (auto const& screen : SCREEN_SWITCHES) {
        // The number goes into the failure message to tell which row failed; the loop goes on to
        // the remaining rows after a failure.
        int const state = static_cast<int>(screen.state);
        EXPECT_EQ(IdentitySettings::SearchIsEnable(screen.state), screen.searchField) << "state " << state;
        EXPECT_EQ(IdentitySettings::TilesCountChangesIsEnable(screen.state), screen.tilesPerRow) << "state " << state;
        EXPECT_EQ(IdentitySettings::ScrollBarResetIsRequired(screen.state), screen.scrollsToTop) << "state " << state;
    }
}

// The connector is shared by the whole process, so a registration left by one test could change
// what the next one finds. The second reset comes after the test body, when its local owner and
// provider are already gone.
class FileWatcherProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }
};

TEST_F(FileWatcherProviderTest, WithoutAnOwnerOnTheBusThereIsNoWatcher)
{
    FileWatcherProvider provider(nullptr);
    // A missing owner is an ordinary case: the provider answers null, which callers have to
    // expect.
    EXPECT_EQ(provider.Get(), nullptr);
}

TEST_F(FileWatcherProviderTest, TheOwnerOnTheBusHandsOutItsWatcher)
{
    FileWatcherOwner owner;
    // Stops here if registration failed, as the comparison below would then say nothing about the
    // provider.
    ASSERT_TRUE(owner.registered);
    // Created after the owner, the provider is destroyed before it.
    FileWatcherProvider provider(nullptr);
    EXPECT_EQ(provider.Get(), owner.watcher);
}

} // namespace
} // namespace Kelvor::Brisken::Test
