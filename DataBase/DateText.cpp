/*
 * Converts date-times to and from the single stored text form, and prepares variants for binding
 * through the same conversion.
 */
#include "DataBase/DateText.h"

namespace Kelvor::Ambrel::DateText {

QString ToText(QDateTime const& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toString(QString::fromLatin1(FORMAT));
}

QDateTime FromText(QString const& text, Qt::TimeSpec spec)
{
    QString normalised = text.trimmed();
    // "2024-03-05T10:20:30.125" becomes "2024-03-05 10:20:30": the cut to 19 characters drops
    // fractions and any zone suffix.
    if (normalised.size() > 10 && normalised.at(10) == QLatin1Char('T'))
        normalised[10] = QLatin1Char(' ');
    normalised = normalised.left(19);
    QDateTime result = QDateTime::fromString(normalised, QString::fromLatin1(FORMAT));
    // Keeps the clock reading and only relabels its spec; nothing is shifted between zones.
    if (result.isValid())
        result.setTimeSpec(spec);
    return result;
}

QVariant ToBindable(QVariant const& value)
{
    if (value.type() == QVariant::DateTime)
        return QVariant(ToText(value.toDateTime()));
    if (value.type() == QVariant::Date)
        return value.isNull() ? QVariant(QVariant::String) : QVariant(value.toDate().toString(Qt::ISODate));
    return value;
}

} // namespace Kelvor::Ambrel::DateText
