/*
 * Holds the fixed identifiers of the system folders and sorts folder identifiers and item types
 * into groups. The search and garbage tests look for a GUID anywhere inside an identifier, while
 * the undo target of a folder needs the whole identifier to match. Both GetUndoTarget overloads
 * and the icon state lookup have a fallback, so an unknown input gives None or "normal" rather
 * than an error.
 */
#include "BriskenInt/SystemID.h"

#include <QHash>

#include <initializer_list>

namespace Kelvor::Brisken {
namespace SystemID {

// The identifiers are matched as text and case-sensitively, so their lower-case spelling is part
// of the value. They are objects with static storage: a static initializer in another source file
// may run before they are set and must not rely on them.
QString const Root = QStringLiteral("f6b673b4-5955-4e04-b204-4350e3246621");
QString const Gallery = QStringLiteral("2d9ba511-012c-4e65-a512-6093e8c2da33");
QString const Tags = QStringLiteral("7bbe0ed9-6542-4863-86f8-d575c7bfb879");
QString const TagsAuto = QStringLiteral("3703a202-261a-4d3e-a52a-73ac62d0c84d");
QString const AllPhotos = QStringLiteral("25ca46f5-3b23-4da7-83f4-28c84f310e92");
QString const AllAlbums = QStringLiteral("a1a88cf4-08db-4e35-bfa4-417d13af79cb");
QString const Favorites = QStringLiteral("a3489dca-a566-4642-a403-983f28cca766");
QString const FavoritesPhotos = QStringLiteral("60cd293b-8609-427a-89cc-224b2d8b3b6f");
QString const FavoritesAlbums = QStringLiteral("29e16071-1b83-49f6-903e-2d52a4aba8d9");
QString const Places = QStringLiteral("e4c0ebbf-d800-402f-b576-3de30c9ab128");
QString const Unordered = QStringLiteral("7adb67f0-765c-41ce-b73f-b4f444544571");
QString const Persons = QStringLiteral("f664a934-9304-42b6-8b7b-dd68cc518d7a");
QString const SimilarPhotos = QStringLiteral("7d7b95c4-33f2-43b4-bdb5-768714a1e5ad");
QString const Family = QStringLiteral("384e7045-0324-4ea5-9fa2-5d0417b03796");
QString const FamilyPhotos = QStringLiteral("aac90d26-e050-451a-9027-34f4404db1a1");
QString const FamilyAlbums = QStringLiteral("17f34182-3cd8-4296-84b4-8faf04743feb");
QString const Travel = QStringLiteral("dfa1a7e4-6027-4947-945d-d731ce3ecbea");
QString const TravelPhotos = QStringLiteral("4bd2d3f3-db17-41e6-9167-e767b3718530");
QString const TravelAlbums = QStringLiteral("bd1ebf9f-ca59-4024-88ca-6106f88c7fc7");
QString const Hobby = QStringLiteral("f92926c1-264e-4aef-ba36-61dfda3a544f");
QString const HobbyPhotos = QStringLiteral("113b874e-50c7-45f1-8d07-a93ae5aa8913");
QString const HobbyAlbums = QStringLiteral("f21f0612-8997-466a-9764-6d08ecb040cc");
QString const Landscapes = QStringLiteral("4070fbd2-9158-49d3-9eec-c0979f84d64c");
QString const LandscapesPhotos = QStringLiteral("a95fb616-1ef4-49b2-9729-91eca7f1469f");
QString const LandscapesAlbums = QStringLiteral("71871296-9740-4705-9712-a43c3858bc17");
QString const Garbage = QStringLiteral("90fdec01-9098-4ab8-ba4f-053245717cda");
QString const Archive = QStringLiteral("c345bba0-ec1c-42ff-a8e8-9e6b205ab8da");
QString const ArchivePhotos = QStringLiteral("0864fea2-7952-4e20-9119-63cf150dfe49");
QString const ArchiveAlbums = QStringLiteral("76348fe9-f125-4c74-b5d1-fa355fab479e");
QString const SearchPhotos = QStringLiteral("bffb8fc8-1d0e-4258-a3da-490289cb76ef");
QString const SearchPhotosByDate = QStringLiteral("3ff8fd30-bb34-47d1-b339-1bc3bf347d2f");
QString const SearchAlbums = QStringLiteral("54ac7c28-5f65-4e07-ace1-49dc946f020a");
QString const SearchPlaces = QStringLiteral("6d2a9ff3-7d8c-4327-bf68-529e5749d8fd");
QString const SearchTags = QStringLiteral("b1a8640d-4bb4-4dd2-9790-01aa9a80e7e8");
QString const SearchTagsPhotos = QStringLiteral("f049c28c-4eab-492c-9bf1-629f4d742f8c");
QString const SearchTagsAlbums = QStringLiteral("0f8780d5-d724-4fb5-a1be-ef9acbefd7e4");

// These are plain word keys, not GUIDs, and none of the lookups below uses them.
QString const DataBaseVersion = QStringLiteral("DataBaseVersion");
QString const ArchiveStorageDuration = QStringLiteral("ArchiveStorageDuration");
QString const ResetUndoOnExit = QStringLiteral("ResetUndoOnExit");
QString const ShowPhotoName = QStringLiteral("ShowPhotoName");

} // namespace SystemID

namespace {

// Takes pointers so that the list refers to the constants above instead of copying strings; none
// of them may be null.
bool ContainsAny(QString const& id, std::initializer_list<QString const*> guids)
{
    // A substring test, so an identifier that wraps a GUID in other text matches too: "x/"
    // followed by the Archive GUID is found just like the bare GUID. The first hit ends the
    // search.
    for (auto const* guid : guids)
        if (id.contains(*guid, Qt::CaseSensitive))
            return true;
    // An empty identifier ends here as well, since it cannot contain a GUID.
    return false;
}

} // namespace

bool IsSearchID(QString const& id)
{
    // SearchPhotosByDate, SearchTagsPhotos and SearchTagsAlbums have GUIDs of their own that
    // contain none of these four, so an identifier made only of one of them gives false.
    return ContainsAny(id, {&SystemID::SearchPhotos, &SystemID::SearchAlbums, &SystemID::SearchPlaces,
                            &SystemID::SearchTags});
}

bool IsGarbageID(QString const& id)
{
    // The archive's photo and album subfolders are listed by themselves because their GUIDs do not
    // contain that of Archive.
    return ContainsAny(id,
                       {&SystemID::Garbage, &SystemID::Archive, &SystemID::ArchiveAlbums, &SystemID::ArchivePhotos});
}

IUndo::Target GetUndoTarget(QString const& folderId)
{
    // Built on the first call and kept, so the constants above are normally set by the time they
    // are copied in as keys.
    static QHash<QString, IUndo::Target> const targets{{SystemID::AllPhotos, IUndo::Target::Photo},
                                                       {SystemID::AllAlbums, IUndo::Target::Album},
                                                       {SystemID::Tags, IUndo::Target::Tag}};
    // The lookup is exact: the AllPhotos GUID gives Photo, but the same GUID with anything before
    // or after it gives None, unlike in the tests above.
    return targets.value(folderId, IUndo::Target::None);
}

IUndo::Target GetUndoTarget(ItemType type)
{
    // Places, persons and their folders have no undo target. The default also takes stored numbers
    // outside the enum, such as 5, which ItemType lets through unchanged.
    switch (type) {
    case ItemType::Photo:
        return IUndo::Target::Photo;
    case ItemType::Tag:
        return IUndo::Target::Tag;
    case ItemType::Album:
        return IUndo::Target::Album;
    default:
        return IUndo::Target::None;
    }
}

namespace IconHelper {

QString TypeToString(StyleType style)
{
    // Keyed by the enum's integer value; the words become part of icon resource names, so changing
    // one changes which resource is looked up.
    static QHash<int, QString> const words{{int(StyleType::Normal), QStringLiteral("normal")},
                                           {int(StyleType::Hover), QStringLiteral("hover")},
                                           {int(StyleType::Selected), QStringLiteral("selected")}};
    // A value outside the enum gets the normal icon.
    return words.value(int(style), QStringLiteral("normal"));
}

} // namespace IconHelper

} // namespace Kelvor::Brisken
