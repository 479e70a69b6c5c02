#pragma once

#include "BriskenUtil/HolidayIntervalGenerator/HolidayEvent.h"

#include <QString>

#include <string>
#include <vector>

namespace Kelvor::Util {

// The holiday calendar "HolidayEvents": per interface locale, holidays whose days fall in the
// reference year 1900, in the order they are tried.
class HolidayCalendar {
public:
    static constexpr char const* CONFIG_NAME = "HolidayEvents";

    // Reads the holidays of `locale` from the JSON file at `path` (a file or a Qt resource) into
    // `events`, which is emptied first; entries are appended as they are read, so after a failure
    // `events` holds those read before it. An entry whose "start" or "end" is missing or no day of
    // 1900 in "dd.MM" form (29.02 among them) is left out with a warning. Throws
    // Core::JsonException when the file cannot be read or parsed or holds no "events".
    static void Read(QString const& path, std::string const& locale, std::vector<HolidayEvent>& events);

    // The copy that ships with the application: "HolidayEvents.json" in the resources folder when
    // present there, else the one compiled into this library.
    static QString ShippedPath();
};

} // namespace Kelvor::Util
