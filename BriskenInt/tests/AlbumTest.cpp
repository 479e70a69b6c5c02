/*
 * Checks how albums with equal names are merged and that copies of an album stand alone.
 * MergeEqualNameAlbums changes the list in place, so each test builds its list and then reads the
 * result by index.
 */
#include "BriskenInt/Album.h"

#include <gtest/gtest.h>

using namespace Kelvor::Brisken;

namespace {

// Gives the album a single attribute with the value "v", so a test can tell kept attributes from
// replaced ones.
Album MakeAlbum(QString const& name, QString const& id, std::vector<QString> children, int attribute)
{
    return Album(DataModel(name, id, ItemType::Album), std::move(children),
                 Album::Attributes{{attribute, QStringLiteral("v")}});
}

} // namespace

TEST(AlbumTest, EqualNamesMergeInListOrderAndResultIsSortedByName)
{
    std::vector<Album> albums;
    albums.push_back(MakeAlbum("B", "b1", {"p1", "p2"}, 5));
    albums.push_back(MakeAlbum("A", "a1", {"p3"}, 7));
    albums.push_back(MakeAlbum("B", "b2", {"p4"}, 5));

    Album::MergeEqualNameAlbums(albums);

    // The two albums named B become one: it keeps the first one's id b1 and gets p4 after p1 and
    // p2.
    ASSERT_EQ(albums.size(), 2u);
    EXPECT_EQ(albums[0].GetHead().id, QStringLiteral("a1"));
    // A had no namesake and keeps its attribute 7.
    EXPECT_EQ(albums[0].GetAttributesData().second, (Album::Attributes{{7, QStringLiteral("v")}}));
    EXPECT_EQ(albums[1].GetHead().id, QStringLiteral("b1"));
    EXPECT_EQ(albums[1].GetChildrenData(),
              std::make_pair(QStringLiteral("b1"), std::vector<QString>{"p1", "p2", "p4"}));
    // The merged album loses attribute 5 although both sources had it, and carries only the
    // new-album mark.
    EXPECT_EQ(albums[1].GetAttributesData().second, (Album::Attributes{{NEW_ALBUM_ATTRIBUTE, QString()}}));
}

TEST(AlbumTest, CaseDiffersNothingMergedButSorted)
{
    std::vector<Album> albums;
    albums.push_back(MakeAlbum("b", "1", {}, 1));
    albums.push_back(MakeAlbum("B", "2", {}, 1));
    albums.push_back(MakeAlbum("a", "3", {}, 1));
    Album::MergeEqualNameAlbums(albums);
    ASSERT_EQ(albums.size(), 3u);
    // The order is case-sensitive by character code: "B" (66) comes before "a" (97) and "b" (98).
    EXPECT_EQ(albums[0].GetHead().name, QStringLiteral("B"));
    EXPECT_EQ(albums[1].GetHead().name, QStringLiteral("a"));
    EXPECT_EQ(albums[2].GetHead().name, QStringLiteral("b"));

    std::vector<Album> none;
    Album::MergeEqualNameAlbums(none);
    EXPECT_TRUE(none.empty());
}

TEST(AlbumTest, CopyDoesNotShareTheHead)
{
    Album const original = MakeAlbum("X", "x", {"p"}, 1);
    Album copy(original);
    // Overwriting the copy would show through in the original if both held the same head.
    copy = MakeAlbum("Y", "y", {}, 2);
    EXPECT_EQ(original.GetHead().name, QStringLiteral("X"));
    Album self(original);
    // Self-assignment must not drop the head before reading it.
    self = self;
    EXPECT_EQ(self.GetHead().id, QStringLiteral("x"));
}
