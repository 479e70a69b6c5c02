/*
 * Turns paths and stored date columns into Qt values and raises the error for an unknown id.
 */
#include "BriskenDataSource/DataSource/FeatureStoreFrame.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "DataBase/DateText.h"

namespace Kelvor::Brisken::FeatureStoreFrame {

namespace {

// The spec matters only for text; a value of another type goes through toDateTime, and NULL gives
// an invalid QDateTime.
QDateTime DateTimeFrom(QVariant const& value, Qt::TimeSpec spec)
{
    if (value.isNull())
        return {};
    if (value.type() == QVariant::String)
        return Ambrel::DateText::FromText(value.toString(), spec);
    return value.toDateTime();
}

} // namespace

QString PathText(ioPath const& path) { return QString::fromStdString(path.utf8string()); }

QDateTime LocalDateTime(QVariant const& value) { return DateTimeFrom(value, Qt::LocalTime); }

QDateTime ImportDateTime(QVariant const& value)
{
    QDateTime const utc = DateTimeFrom(value, Qt::UTC);
    // A stored 12:00 UTC becomes 14:00 on a UTC+2 clock; an invalid time is passed on unconverted.
    return utc.isValid() ? utc.toLocalTime() : utc;
}

void ThrowNoData(QString const& id)
{
    DataSourceNoDataException e;
    e << TagDescription("DataSourceNoDataException: There is no data with specified id!")
      << TagDetails(id.toStdString());
    BOOST_THROW_EXCEPTION(AddStack(e));
}

} // namespace Kelvor::Brisken::FeatureStoreFrame
