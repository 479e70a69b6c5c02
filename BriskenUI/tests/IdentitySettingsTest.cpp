#include "BriskenUI/Engine/Application/IdentitySettings.h"
#include "BriskenUI/Engine/Application/FileWatcherProvider.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "FileWatcherOwner.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

BriskenState S(int value)
{
    return static_cast<BriskenState>(value);
}

TEST(IdentitySettingsTest, GridsOpenWithTheSortOfTheirFolder)
{
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::Places, {}), 8);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::AllAlbums, {}), 6);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::SimilarPhotos, {}), 12);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType("an-album-id", {}), 0);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType("a-tag-id", {DataModel("a-tag-id")}), 2);
    EXPECT_EQ(IdentitySettings::GetSortingPreviewItemType(SystemID::Places, {DataModel(SystemID::Places)}), 2);
    EXPECT_EQ(IdentitySettings::GetDefaultIDForSelectPhoto(), SystemID::Unordered);
}

TEST(IdentitySettingsTest, SwitchesPerState)
{
    EXPECT_TRUE(IdentitySettings::SearchIsEnable(S(0)));
    EXPECT_TRUE(IdentitySettings::SearchIsEnable(S(29)));
    EXPECT_TRUE(IdentitySettings::SearchIsEnable(S(35)));
    EXPECT_FALSE(IdentitySettings::SearchIsEnable(S(24)));
    EXPECT_TRUE(IdentitySettings::TilesCountChangesIsEnable(S(16)));
    EXPECT_FALSE(IdentitySettings::TilesCountChangesIsEnable(S(17)));
    EXPECT_TRUE(IdentitySettings::ScrollBarResetIsRequired(S(28)));
    EXPECT_TRUE(IdentitySettings::ScrollBarResetIsRequired(S(32)));
    EXPECT_FALSE(IdentitySettings::ScrollBarResetIsRequired(S(29)));
}

class FileWatcherProviderTest : public ::testing::Test {
protected:
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }
};

TEST_F(FileWatcherProviderTest, WithoutAnOwnerOnTheBusThereIsNoWatcher)
{
    FileWatcherProvider provider(nullptr);
    EXPECT_EQ(provider.Get(), nullptr);
}

TEST_F(FileWatcherProviderTest, TheOwnerOnTheBusHandsOutItsWatcher)
{
    FileWatcherOwner owner;
    ASSERT_TRUE(owner.registered);
    FileWatcherProvider provider(nullptr);
    EXPECT_EQ(provider.Get(), owner.watcher);
}

} // namespace
} // namespace Kelvor::Brisken::Test
