/*
 * Moves name and interval into the event without checking either.
 */
#include "BriskenUtil/HolidayIntervalGenerator/HolidayEvent.h"

namespace Kelvor::Util {

HolidayEvent::HolidayEvent(QString name, Interval interval) : m_name(std::move(name)), m_interval(std::move(interval))
{}

} // namespace Kelvor::Util
