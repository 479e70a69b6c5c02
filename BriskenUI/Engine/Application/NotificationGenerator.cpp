/*
 * Builds a completion toast's sentence and icon path from fixed tables. The operation is first
 * looked up among the texts that take both a count and a name; failing that, the item type and the
 * count choose a table, and the operation chooses the text in it. The pattern is translated before
 * its placeholders are filled, so a catalogue entry serves every name and number. A combination
 * with no entry gives an empty string, not an error.
 */
#include "BriskenUI/Engine/Application/NotificationGenerator.h"

#include <QCoreApplication>

#include <map>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {
namespace {

using Texts = std::vector<std::pair<NotificationType, char const*>>;
using T = NotificationType;

// QT_TRANSLATE_NOOP leaves the text as it is, so the tables hold source strings and the
// translation waits for Translate. The context named here must equal CONTEXT, or the lookup finds
// nothing.
#define TR(text) QT_TRANSLATE_NOOP("Kelvor::Brisken::NotificationGenerator", text)

// Looked up before the other tables and without regard to the item type; %1 is the count and %2
// the name.
std::map<NotificationType, char const*> const g_simpleTypesMap{
    {T::AddedToAlbum, TR("%1 photos added to album \"%2\".")},
};

Texts const g_photosCountMap{
    {T::Loaded, TR("Loaded %1 photos.")},
    {T::MovedToArchive, TR("%1 photos moved to archive.")},
    {T::AddedToTags, TR("%1 photos added to tags.")},
    {T::RemovedFromTags, TR("%1 photos removed from tags")},
    {T::AddedToFavorites, TR("%1 photos added to favorites.")},
    {T::RemovedFromFavorites, TR("%1 photos removed from favorites")},
    {T::Renamed, TR("%1 photos renamed.")},
    {T::Exported, TR("%1 photos exported on PC.")},
    {T::RestoredFromArchive, TR("%1 photos restored from archive.")},
    {T::Deleted, TR("%1 photos deleted from Brisken.")},
};

// Here %1 is the album's name, in g_albumsCountMap it is the count. Both tables list the same
// operations; one added to a single table would give an empty text for the other counts.
Texts const g_singleAlbumMap{
    {T::Created, TR("Created albums \"%1\".")},
    {T::MovedToArchive, TR("Album \"%1\" moved to archive.")},
    {T::AddedToTags, TR("Album \"%1\" added to tags.")},
    {T::RemovedFromTags, TR("Album \"%1\" removed from tags")},
    {T::AddedToFavorites, TR("Album \"%1\" added to favorites.")},
    {T::RemovedFromFavorites, TR("Album \"%1\" removed from favorites")},
    {T::Exported, TR("Album \"%1\" exported on PC.")},
    {T::RestoredFromArchive, TR("Album \"%1\" restored from archive.")},
    {T::Deleted, TR("Album \"%1\" deleted from Brisken.")},
};

Texts const g_albumsCountMap{
    {T::Created, TR("Created %1 albums.")},
    {T::MovedToArchive, TR("%1 albums moved to archive.")},
    {T::AddedToTags, TR("%1 albums added to tags.")},
    {T::RemovedFromTags, TR("%1 albums removed from tags")},
    {T::AddedToFavorites, TR("%1 albums added to favorites.")},
    {T::RemovedFromFavorites, TR("%1 albums removed from favorites")},
    {T::Exported, TR("%1 albums exported on PC.")},
    {T::RestoredFromArchive, TR("%1 albums restored from archive.")},
    {T::Deleted, TR("%1 albums deleted from Brisken.")},
};

// For places only Exported has texts of its own, one for each count form.
Texts const g_singlePlaceMap{{T::Exported, TR("Place \"%1\" exported on PC.")}};
Texts const g_placesCountMap{{T::Exported, TR("%1 places exported on PC.")}};

#undef TR

char const* const CONTEXT = "Kelvor::Brisken::NotificationGenerator";
QString const ICON_PATH = QStringLiteral(":/BriskenUI/ItemIcon/%1/selected.png");

// With the count, so that a catalogue may give the singular and plural forms.
QString Translate(char const* text, int count)
{
    return QCoreApplication::translate(CONTEXT, text, nullptr, count);
}

// Returns null for an operation the table lacks, which GenerateNotification turns into an empty
// string.
char const* Find(Texts const& table, NotificationType type)
{
    for (auto const& [entry, text] : table) {
        if (entry == type)
            return text;
    }
    return nullptr;
}

// The table for the item type and the value that goes into its %1.
std::pair<Texts const*, QString> TableFor(NotificationInitializer const& init)
{
    QString const count = QString::number(init.count);
    // Only exactly one item is named; zero takes the count form. Deleting one album "Rome" gives
    // the pattern with the name, deleting 3 gives "3 albums deleted from Brisken." before
    // translation.
    bool const single = init.count == 1;
    switch (init.itemType) {
    case ItemType::Place:
        return single ? std::make_pair(&g_singlePlaceMap, init.name) : std::make_pair(&g_placesCountMap, count);
    case ItemType::Album:
        return single ? std::make_pair(&g_singleAlbumMap, init.name) : std::make_pair(&g_albumsCountMap, count);
    case ItemType::Photo:
        // A single photo is reported by its count too; its name is not used.
        return {&g_photosCountMap, count};
    default:
        return {nullptr, QString()};
    }
}

} // namespace

QString GenerateNotification(NotificationInitializer&& init)
{
    auto const simple = g_simpleTypesMap.find(init.type);
    // Both values go into one arg() call, so a "%1" or "%2" inside the name is not replaced. Count
    // 5 and name "Trip" give: 5 photos added to album "Trip".
    if (simple != g_simpleTypesMap.end())
        return Translate(simple->second, static_cast<int>(init.count)).arg(QString::number(init.count), init.name);
    auto const [table, value] = TableFor(init);
    char const* text = table ? Find(*table, init.type) : nullptr;
    if (!text)
        return QString();
    // One argument, so a name holding "%2" stays as it is.
    return Translate(text, static_cast<int>(init.count)).arg(value);
}

QString GetIconByItemType(ItemType type)
{
    switch (type) {
    case ItemType::Photo:
        // arg() returns a new string, so the constant keeps its placeholder for the next call.
        return ICON_PATH.arg("AllPhotos");
    case ItemType::Album:
        return ICON_PATH.arg("AllAlbums");
    case ItemType::Place:
        return ICON_PATH.arg("Places");
    default:
        return QString();
    }
}

} // namespace Kelvor::Brisken
