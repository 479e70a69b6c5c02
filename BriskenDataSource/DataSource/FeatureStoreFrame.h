#pragma once

#include "BriskenDataSource/DatabaseUser.h"

#include "DataBase/ISQLReader.h"

#include "Velmora/Exception.h"
#include "Velmora/Timer.h"
#include "Velmora/ioPath.h"

#include <glog/logging.h>

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Kelvor::Brisken::FeatureStoreFrame {

// A read of a feature store: a failure of the SQL layer is logged with the label and not passed
// on; the timing line follows always.
template <class Body>
void Read(char const* label, Body&& body)
{
    long long elapsed = 0;
    {
        Core::TimerSimple timer(elapsed);
        try {
            body();
        } catch (Exception const& e) {
            LOG(ERROR) << label << " failed: " << DescriptionOrDefault(e);
        }
    }
    VLOG(30) << label << " time " << static_cast<double>(elapsed) / 1000.0 << " ms";
}

// A read whose failure the caller must see: logged with the label, then passed on.
template <class Body>
void ReadOrThrow(char const* label, Body&& body)
{
    long long elapsed = 0;
    try {
        Core::TimerSimple timer(elapsed);
        body();
    } catch (Exception const& e) {
        LOG(ERROR) << label << " failed: " << DescriptionOrDefault(e);
        VLOG(30) << label << " time " << static_cast<double>(elapsed) / 1000.0 << " ms";
        throw;
    }
    VLOG(30) << label << " time " << static_cast<double>(elapsed) / 1000.0 << " ms";
}

// A write of a feature store: one transaction named with the label (it joins one already open).
// A failure is logged with the label and passed on after the transaction was released without
// commit, so the caller never takes a rolled-back write for a stored one.
template <class Body>
void Write(DatabaseUser const& store, char const* label, Body&& body)
{
    try {
        auto transaction = store.StartTransaction(label);
        body(*transaction);
        transaction->Commit();
    } catch (Exception const& e) {
        LOG(ERROR) << label << " failed: " << DescriptionOrDefault(e);
        throw;
    }
}

// The UTF-8 text of a path, as paths are stored.
QString PathText(ioPath const& path);
// A taken time, stored as local clock text; invalid for NULL or text that is no date-time.
QDateTime LocalDateTime(QVariant const& value);
// An import time, stored in UTC (SQLite's CURRENT_TIMESTAMP), with the local clock.
QDateTime ImportDateTime(QVariant const& value);

// The catalogue's error for an id that names no item, with the id as details and the call stack.
[[noreturn]] void ThrowNoData(QString const& id);

// Reads every row of an executed item statement into the carrier, one AddData a row: the item
// columns "ID" to "IMPORT_DATE_TIME" are required, "GEO_ID" and the two name columns optional
// (absent or NULL: 0 and empty texts).
template <class Container>
void AddItemRows(Ambrel::ISQLReader& reader, Container& container, QString const& placeColumn,
                 QString const& countryColumn)
{
    int const id = reader.IndexOf("ID", true);
    int const name = reader.IndexOf("NAME", true);
    int const type = reader.IndexOf("TYPE", true);
    int const path = reader.IndexOf("PATH", true);
    int const dateTime = reader.IndexOf("DATE_TIME", true);
    int const fileSize = reader.IndexOf("FILE_SIZE", true);
    int const importTime = reader.IndexOf("IMPORT_DATE_TIME", true);
    int const geoId = reader.IndexOf("GEO_ID", false);
    int const place = placeColumn.isEmpty() ? -1 : reader.IndexOf(placeColumn, false);
    int const country = countryColumn.isEmpty() ? -1 : reader.IndexOf(countryColumn, false);
    while (reader.Next()) {
        container.AddData(reader.Value(id).toString(), reader.Value(name).toString(), reader.Value(type).toInt(),
                          reader.Value(path).toString(), LocalDateTime(reader.Value(dateTime)),
                          reader.Value(fileSize).toULongLong(), ImportDateTime(reader.Value(importTime)),
                          geoId < 0 ? 0ULL : reader.Value(geoId).toULongLong(),
                          place < 0 ? QString() : reader.Value(place).toString(),
                          country < 0 ? QString() : reader.Value(country).toString());
    }
}

} // namespace Kelvor::Brisken::FeatureStoreFrame
