/*
 * Pins down how identifiers and item types are classified: which ones denote a search or garbage,
 * and which kind of item an undo step on them concerns. The last test then checks that a step
 * matches the item types of its own target.
 */
#include "BriskenInt/SystemID.h"
#include "BriskenInt/UndoItem.h"

#include <gtest/gtest.h>

using namespace Kelvor::Brisken;

TEST(SystemIDTest, SearchAndGarbageIdentifiers)
{
    // The search identifier counts although a date stands before it and more text follows.
    EXPECT_TRUE(IsSearchID(QStringLiteral("2020-01-05 - ") + SystemID::SearchTags + QStringLiteral("x")));
    EXPECT_TRUE(IsSearchID(SystemID::SearchPlaces));
    EXPECT_FALSE(IsSearchID(SystemID::SearchPhotosByDate));
    EXPECT_FALSE(IsSearchID(SystemID::SearchPhotos.toUpper()));
    EXPECT_TRUE(IsGarbageID(SystemID::ArchivePhotos));
    EXPECT_FALSE(IsGarbageID(SystemID::AllPhotos));
    EXPECT_EQ(SystemID::Root.size(), 36);
    EXPECT_EQ(SystemID::ResetUndoOnExit, QStringLiteral("ResetUndoOnExit"));
}

TEST(SystemIDTest, UndoTargets)
{
    EXPECT_EQ(GetUndoTarget(SystemID::AllPhotos), IUndo::Target::Photo);
    EXPECT_EQ(GetUndoTarget(SystemID::AllAlbums), IUndo::Target::Album);
    EXPECT_EQ(GetUndoTarget(SystemID::Tags), IUndo::Target::Tag);
    // Here an identifier has to match as a whole, so a path below AllAlbums has no target.
    EXPECT_EQ(GetUndoTarget(SystemID::AllAlbums + QStringLiteral("/x")), IUndo::Target::None);

    struct Case {
        ItemType type;
        IUndo::Target target;
    };
    // The cast value checks the fallback to None, and the number streamed on failure tells which
    // type broke.
    for (auto const& c : {Case{ItemType::Photo, IUndo::Target::Photo}, Case{ItemType::Tag, IUndo::Target::Tag},
                          Case{ItemType::Album, IUndo::Target::Album}, Case{ItemType::Place, IUndo::Target::None},
                          Case{static_cast<ItemType>(9), IUndo::Target::None}})
        EXPECT_EQ(GetUndoTarget(c.type), c.target) << int(c.type);

    EXPECT_EQ(IconHelper::TypeToString(StyleType::Hover), QStringLiteral("hover"));
    EXPECT_EQ(IconHelper::TypeToString(StyleType::Selected), QStringLiteral("selected"));
}

TEST(UndoItemTest, SameTargetFollowsTheItemKind)
{
    UndoItem const tagStep(1, IUndo::Action::Rename, IUndo::Target::Tag, 0);
    EXPECT_TRUE(tagStep.IsSameTarget(ItemType::Tag));
    EXPECT_FALSE(UndoItem(1, IUndo::Action::Rename, IUndo::Target::Photo, 0).IsSameTarget(ItemType::Tag));
    // Place maps to the target None, so a step that has no target matches it.
    EXPECT_TRUE(UndoItem(1, IUndo::Action::Add, IUndo::Target::None, 0).IsSameTarget(ItemType::Place));
}
