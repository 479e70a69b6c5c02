#pragma once

#include "BriskenDataSource/StoredDateTimeReader.h"

#include "BriskenInt/DataModel.h"

#include "DataBase/ISQLReader.h"

#include "Velmora/ioPath.h"

#include <QDateTime>
#include <QString>

#include <string>

namespace Kelvor::Brisken {

// The item columns of the rows of one executed statement, looked up once and converted row by row:
// the id column (named by the caller), "NAME", "TYPE", "PATH", "DATE_TIME", "FILE_SIZE",
// "IMPORT_DATE_TIME" and "GEO_ID" (required or optional). Taken times are stored as local clock
// texts, import times as SQLite's CURRENT_TIMESTAMP (UTC). One reader serves one statement.
class ItemRowReader {
public:
    ItemRowReader(Ambrel::ISQLReader const& reader, QString const& idColumn, bool geoIdRequired);

    QString Id() const;
    QString Name() const;
    int Type() const;
    ioPath Path();
    QString PathText() const;
    QDateTime DateTime();
    unsigned long long FileSize() const;
    QDateTime ImportTime();
    // 0 for NULL or when the statement has no such column.
    unsigned long long GeoId() const;
    // The text of a column that the statement may lack (column -1): null then, and for NULL.
    QString TextAt(int column) const;
    // The row's item with the place of the given names.
    DataModel Item(unsigned long long geoId, QString const& place, QString const& country);

private:
    Ambrel::ISQLReader const& m_reader;
    int const m_id, m_name, m_type, m_path, m_dateTime, m_fileSize, m_importTime, m_geoId;
    StoredDateTimeReader m_dates;
    std::string m_pathBuffer;
};

} // namespace Kelvor::Brisken
