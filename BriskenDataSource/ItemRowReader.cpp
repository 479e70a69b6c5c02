/*
 * Converts the current row of an SQL statement into typed item values. The constructor resolves
 * the column names to indexes once, and the accessors then read from the borrowed reader by index,
 * while the caller moves that reader from row to row. Both time accessors share one
 * StoredDateTimeReader, so its day offsets carry over between rows.
 */
#include "BriskenDataSource/ItemRowReader.h"

namespace Kelvor::Brisken {

// The reader is kept by reference and must outlive this object.
ItemRowReader::ItemRowReader(Ambrel::ISQLReader const& reader, QString const& idColumn, bool geoIdRequired)
    : m_reader(reader), m_id(reader.IndexOf(idColumn, true)), m_name(reader.IndexOf("NAME", true)),
      m_type(reader.IndexOf("TYPE", true)), m_path(reader.IndexOf("PATH", true)),
      m_dateTime(reader.IndexOf("DATE_TIME", true)), m_fileSize(reader.IndexOf("FILE_SIZE", true)),
      m_importTime(reader.IndexOf("IMPORT_DATE_TIME", true)), m_geoId(reader.IndexOf("GEO_ID", geoIdRequired))
{}

QString ItemRowReader::Id() const
{
    return m_reader.Text(m_id);
}

QString ItemRowReader::Name() const
{
    return m_reader.Text(m_name);
}

int ItemRowReader::Type() const
{
    return static_cast<int>(m_reader.Integer(m_type));
}

// The path's UTF-8 text goes straight into the path, without a QString in between.
ioPath ItemRowReader::Path()
{
    // The buffer is a member so that its capacity can serve the next row too.
    if (m_reader.Utf8(m_path, m_pathBuffer))
        return ioPath(m_pathBuffer);
    return ioPath(m_reader.Value(m_path).toString().toStdString());
}

QString ItemRowReader::PathText() const
{
    return m_reader.Text(m_path);
}

QDateTime ItemRowReader::DateTime()
{
    return m_dates.Local(m_reader, m_dateTime);
}

unsigned long long ItemRowReader::FileSize() const
{
    return static_cast<unsigned long long>(m_reader.Integer(m_fileSize));
}

QDateTime ItemRowReader::ImportTime()
{
    return m_dates.UtcAsLocal(m_reader, m_importTime);
}

unsigned long long ItemRowReader::GeoId() const
{
    // An optional column that the statement lacks has a negative index, which must not reach
    // Integer.
    return m_geoId < 0 ? 0 : static_cast<unsigned long long>(m_reader.Integer(m_geoId));
}

QString ItemRowReader::TextAt(int column) const
{
    return column < 0 ? QString() : m_reader.Text(column);
}

// The place comes wholly from the arguments; the row's own GEO_ID is not read here.
DataModel ItemRowReader::Item(unsigned long long geoId, QString const& place, QString const& country)
{
    DataModel item;
    item.id = Id();
    item.name = Name();
    item.type = static_cast<ItemType>(Type());
    item.path = Path();
    item.date_time = DateTime();
    item.file_size = FileSize();
    item.geo = DataModel::GeoInfo(geoId, place, country);
    item.import_time = ImportTime();
    return item;
}

} // namespace Kelvor::Brisken
