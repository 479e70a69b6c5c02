#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/NaturalSortableName.h"
#include "BriskenUI/Model/TileRecord.h"

#include <QDate>
#include <QString>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <optional>

namespace Kelvor::Brisken {

// What the orders inside a tile-grid group read of one record, an item or a compact record of
// the grid. The grouping fills it once per record and run, so that no comparison converts times,
// makes texts or splits names again.
struct SortEntry {
    explicit SortEntry(DataModel* record);
    SortEntry(TileRecord const* tile, TileRecordStore const* store);
    // Only the album order by date needs the absolute time, which costs a zone conversion.
    void FillTaken();
    // The orders by name read the name of a compact record from the entry: it is made once here.
    void FillName();
    QString const& Name() const { return record ? record->name : name; }
    QDateTime const& DateTime() const { return record ? record->date_time : tile->date_time; }

    DataModel* record = nullptr;
    TileRecord const* tile = nullptr;
    TileRecordStore const* store = nullptr;
    QString name; // the name of a compact record, once filled
    int msecsOfDay = -1; // time of day taken; -1 when not valid
    std::int64_t taken = 0; // date and time taken, milliseconds since 1970 (INT64_MIN when not valid)
    std::int64_t archived = 0; // seconds since 1970 of the move to the archive
    std::optional<double> mark; // similar-photo mark
    QString lowerName;
    std::optional<NaturalSortableName> naturalName;
};

using InnerComparer = std::function<bool(SortEntry const&, SortEntry const&)>;

// The later time of day first (not valid last), then the path's UTF-8 bytes, then the identifier.
bool DefaultInnerLess(SortEntry const& a, SortEntry const& b);
// Case-blind, then case-sensitive name order, ascending.
bool NameTieLess(QString const& a, QString const& b);

// The default order inside a group over two records.
extern std::function<bool(DataModel const*, DataModel const*)> const DefaultInnerComparer;

// Date taken in the direction of Compare; equal dates by name, ascending.
template <class Compare>
bool NewFirstDateLess(SortEntry const& a, SortEntry const& b)
{
    if (a.taken == b.taken)
        return NameTieLess(a.Name(), b.Name());
    return Compare()(a.taken, b.taken);
}

// Lower-cased name in the direction of Compare; names equal but for case by the exact name.
template <class Compare>
bool NewFirstNameLess(SortEntry const& a, SortEntry const& b)
{
    if (QString::compare(a.Name(), b.Name(), Qt::CaseInsensitive) != 0)
        return Compare()(a.lowerName, b.lowerName);
    return Compare()(a.Name(), b.Name());
}

// Natural name order: runs of digits by value. The entries carry their natural names.
template <class Compare>
bool NameLess(SortEntry const& a, SortEntry const& b)
{
    if constexpr (std::is_same_v<Compare, std::greater<void>>)
        return *a.naturalName > *b.naturalName;
    else
        return *a.naturalName < *b.naturalName;
}

// Time of the move to the archive in the direction of Compare.
template <class Compare>
bool DateTimeDeletedLess(SortEntry const& a, SortEntry const& b)
{
    return Compare()(a.archived, b.archived);
}

// The same order for both directions: the lower mark first, photos without a mark after every
// marked one; equal or missing marks by name.
bool SimilarLess(SortEntry const& a, SortEntry const& b);

// "ddd, dd MMMM yyyy" in the interface language, first letter upper-cased; empty for a date that
// formats to nothing.
QString GetLocalizedGroupTitle(QDate const& date);

} // namespace Kelvor::Brisken
