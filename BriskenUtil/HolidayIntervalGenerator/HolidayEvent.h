#pragma once

#include <QDate>
#include <QString>

#include <utility>

namespace Kelvor::Util {

// A holiday or weekend: its name and its first and last day.
class HolidayEvent {
public:
    using Interval = std::pair<QDate, QDate>;

    HolidayEvent(QString name, Interval interval);

    QString const& GetName() const { return m_name; }
    Interval const& GetInterval() const { return m_interval; }

    // By name alone: two events of one name are one key whatever their intervals.
    bool operator<(HolidayEvent const& other) const { return m_name < other.m_name; }

private:
    QString m_name;
    Interval m_interval;
};

} // namespace Kelvor::Util
