/*
 * Builds the catalogue's exceptions and converts stored values to paths and date-times and back.
 * The Read template hands foreign exceptions to ThrowReadFailure, which wraps them. The two date
 * functions share DateTimeFrom and differ in the clock by which they read a text.
 */
#include "BriskenDataSource/StoreFrame.h"

#include "DataBase/DateText.h"

namespace Kelvor::Brisken::StoreFrame {

namespace {

// The spec applies to texts alone; a value of another type goes through QVariant's own conversion.
QDateTime DateTimeFrom(QVariant const& value, Qt::TimeSpec spec)
{
    if (value.isNull())
        return {};
    if (value.type() == QVariant::String)
        return Ambrel::DateText::FromText(value.toString(), spec);
    return value.toDateTime();
}

} // namespace

void ThrowReadFailure(char const* label, std::exception const& cause)
{
    DataSourceReadException e;
    e << TagDescription(std::string(label) + " failed: " + DescriptionOrDefault(cause));
    // The stack of the failure below already leads here; it is costly to take a second time.
    auto const* below = dynamic_cast<boost::exception const*>(&cause);
    // Null also when a Boost exception carries no stack, so that case takes a new one as well.
    std::string const* stack = below ? boost::get_error_info<TagCallStack>(*below) : nullptr;
    if (stack)
        e << TagCallStack(*stack);
    else
        AddStack(e);
    BOOST_THROW_EXCEPTION(e);
}

QString PathText(ioPath const& path)
{
    return QString::fromStdString(path.utf8string());
}

QVariant PathOrNull(ioPath const& path)
{
    // A null variant typed as String, where PathText would give an empty text.
    return path.empty() ? QVariant(QVariant::String) : QVariant(PathText(path));
}

ioPath PathFrom(QVariant const& value)
{
    return ioPath(value.toString().toStdString());
}

QDateTime LocalDateTime(QVariant const& value)
{
    return DateTimeFrom(value, Qt::LocalTime);
}

QDateTime ImportDateTime(QVariant const& value)
{
    QDateTime const utc = DateTimeFrom(value, Qt::UTC);
    return utc.isValid() ? utc.toLocalTime() : utc;
}

void ThrowNoData(QString const& id)
{
    DataSourceNoDataException e;
    e << TagDescription("DataSourceNoDataException: There is no data with specified id!")
      << TagDetails(id.toStdString());
    BOOST_THROW_EXCEPTION(AddStack(e));
}

} // namespace Kelvor::Brisken::StoreFrame
