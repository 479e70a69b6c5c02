#pragma once

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DatabaseUser.h"
#include "BriskenDataSource/ItemRowReader.h"

#include "DataBase/ISQLReader.h"

#include "Velmora/Exception.h"
#include "Velmora/Timer.h"
#include "Velmora/ioPath.h"

#include <glog/logging.h>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <string>

// The frame that every catalogue store runs its operations in, and the conversions of the stored
// values that all stores share.
namespace Kelvor::Brisken::StoreFrame {

// The catalogue's error for a failed read: the label, " failed: " and the description of the
// failure below (the SQL layer's text), with the call stack.
[[noreturn]] void ThrowReadFailure(char const* label, std::exception const& cause);

// A read of a store. Every failure reaches the caller as a DataSourceException: the catalogue's
// own errors unchanged, any other (the SQL layer's, or a standard one) as DataSourceReadException.
// Nothing is logged here, so that the caller, which handles the error, logs it once; the timing
// line follows always.
template <class Body>
void Read(char const* label, Body&& body)
{
    long long elapsed = 0;
    try {
        Core::TimerSimple timer(elapsed);
        body();
    } catch (DataSourceException const&) {
        VLOG(30) << label << " time " << static_cast<double>(elapsed) / 1000.0 << " ms";
        throw;
    } catch (std::exception const& e) {
        VLOG(30) << label << " time " << static_cast<double>(elapsed) / 1000.0 << " ms";
        ThrowReadFailure(label, e);
    }
    VLOG(30) << label << " time " << static_cast<double>(elapsed) / 1000.0 << " ms";
}

// A write of a store: one transaction named with the label (it joins one already open). A failure
// is logged with the label and passed on after the transaction was released without commit, so
// the caller never takes a rolled-back write for a stored one.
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
// The text of a path, or NULL for the empty path (items without a file).
QVariant PathOrNull(ioPath const& path);
// A stored path.
ioPath PathFrom(QVariant const& value);
// A taken time, stored as local clock text; invalid for NULL or text that is no date-time.
QDateTime LocalDateTime(QVariant const& value);
// An import time, stored in UTC (SQLite's CURRENT_TIMESTAMP), with the local clock.
QDateTime ImportDateTime(QVariant const& value);

// The catalogue's error for an id that names no item, with the id as details and the call stack.
[[noreturn]] void ThrowNoData(QString const& id);

// Reads every row of an executed item statement into the carrier, one AddData a row: the item
// columns "ID" to "IMPORT_DATE_TIME" are required, "GEO_ID" and the two name columns optional
// (absent or NULL: 0 and null texts).
template <class Container>
void AddItemRows(Ambrel::ISQLReader& reader, Container& container, QString const& placeColumn,
                 QString const& countryColumn)
{
    ItemRowReader row(reader, "ID", false);
    int const place = placeColumn.isEmpty() ? -1 : reader.IndexOf(placeColumn, false);
    int const country = countryColumn.isEmpty() ? -1 : reader.IndexOf(countryColumn, false);
    while (reader.Next()) {
        container.AddData(row.Id(), row.Name(), row.Type(), row.PathText(), row.DateTime(), row.FileSize(),
                          row.ImportTime(), row.GeoId(), row.TextAt(place), row.TextAt(country));
    }
}

} // namespace Kelvor::Brisken::StoreFrame
