#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace Kelvor::TestSupport {

// Runs the test in the given time zone (such as "Europe/Berlin", with daylight-saving switches) and
// restores the zone that was set before, or none, when it goes.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(char const* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneGuard()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZoneGuard(TimeZoneGuard const&) = delete;
    TimeZoneGuard& operator=(TimeZoneGuard const&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace Kelvor::TestSupport
