#pragma once

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/ItemRowReader.h"

#include "DataBase/QueryParameters.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

// What the units of SectionPageReader share: the columns of a grid record, the keys of the order
// inside a group, and the binding of runs of values. Each order's unit holds its own statements.
namespace Kelvor::Brisken::SectionPageCore {

using Ambrel::QueryParameters;
using StoredValue = SectionPageReader::StoredValue;

// The columns of a grid record and the geo id; the names of the places are read apart, once per
// place (PlaceNameReader).
inline QString const RECORD_COLUMNS =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID");

// The time of day of a member's taken time, the first key of the order inside a group.
inline QString TimeOfDay()
{
    return DatabaseArtifact::TimeOfDayOf(QStringLiteral("d.date_time"));
}

// Bytes to bind: none of them is a null, which would bind as NULL.
inline QByteArray Bound(QByteArray const& bytes)
{
    return bytes.isNull() ? QByteArray("") : bytes;
}

// A key of bytes as the key of its group, in the order of the bytes.
inline QString BytesKey(QByteArray const& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Binds the values [first, end) of a run of look-ups, each under a name of its own, and gives their
// names for an IN list.
template <typename Value>
QString BindRun(std::vector<Value> const& values, std::size_t first, std::size_t end, QueryParameters& parameters)
{
    QStringList names;
    for (std::size_t i = first; i < end; ++i) {
        names << QStringLiteral(":member_%1").arg(i - first);
        parameters.emplace_back(names.back(), values[i]);
    }
    return names.join(QStringLiteral(", "));
}

inline void AddRow(DataModels& records, ItemRowReader& row, unsigned long long geoId,
                   PlaceNameReader::Names const& names)
{
    records.push_back(row.Item(geoId, names.place, names.country));
}

} // namespace Kelvor::Brisken::SectionPageCore
