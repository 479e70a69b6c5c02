/*
 * Loads the holidays of one locale from a JSON calendar and finds the copy that ships with the
 * application. Read parses the whole file into a tree, steps down to the locale's entries and
 * turns their day texts into dates. Trouble with the file as a whole ends in an exception, while
 * an entry with a bad day is only logged and skipped.
 */
#include "BriskenUtil/HolidayIntervalGenerator/HolidayCalendar.h"

#include "Quolm/Application.h"
#include "Velmora/Exception.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <glog/logging.h>

#include <sstream>

namespace Kelvor::Util {

namespace {

using boost::property_tree::ptree;

// Expected nesting: "events" holds one node per locale, and each of those a list of entries with
// "event", "start" and "end".
constexpr char const* EVENTS = "events";
constexpr char const* EVENT = "event";
constexpr char const* START_DATE = "start";
constexpr char const* END_DATE = "end";
QString const DATE_TIME_FORMAT = QStringLiteral("dd.MM");
QString const COMPILED_COPY = QStringLiteral(":/BriskenUtil/configs/HolidayEvents.json");

// Being noreturn, it lets callers use the checked value right after the call without a return of
// their own.
[[noreturn]] void ThrowParseError(std::string const& text, QString const& path)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::JsonException() << TagDescription(text) << TagFilename(path.toStdString())
                                                         << Core::JsonException::TagParseError(text)));
}

ptree Parse(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ThrowParseError("Cannot read the holiday calendar: " + file.errorString().toStdString(), path);
    // Read through QFile because standard file streams cannot open Qt resource paths such as
    // ":/...".
    std::istringstream text(file.readAll().toStdString());
    ptree root;
    try {
        boost::property_tree::read_json(text, root);
    } catch (boost::property_tree::json_parser_error const& e) {
        ThrowParseError("The holiday calendar is not valid JSON: " + e.message() + " at line " +
                            std::to_string(e.line()),
                        path);
    }
    return root;
}

QDate DayOf1900(std::string const& text)
{
    // The format has no year, and Qt then fills in 1900: "24.12" becomes 24 December 1900. Empty
    // or unparsable text gives an invalid date.
    return QDateTime::fromString(QString::fromStdString(text), DATE_TIME_FORMAT).date();
}

} // namespace

void HolidayCalendar::Read(QString const& path, std::string const& locale, std::vector<HolidayEvent>& events)
{
    // Must stay alive to the end of the function: the optionals below refer into it.
    ptree const root = Parse(path);
    auto const eventsNode = root.get_child_optional(EVENTS);
    if (!eventsNode)
        ThrowParseError("Not all required nodes are found in config", path);

    // Reached only once the file is parsed and "events" found, so an exception before this point
    // leaves the caller's list untouched.
    events.clear();
    // The '\0' separator keeps a locale containing a dot as one key instead of a path of two. An
    // unknown locale is no error and yields an empty list.
    auto const holidays = eventsNode->get_child_optional(ptree::path_type(locale, '\0'));
    if (!holidays)
        return;
    events.reserve(holidays->size());
    for (auto const& element : *holidays) {
        ptree const& holiday = element.second;
        std::string const start = holiday.get<std::string>(START_DATE, "");
        std::string const end = holiday.get<std::string>(END_DATE, "");
        // A missing name is accepted; HolidayGrouping treats a nameless entry as a day without a
        // holiday.
        QString const name = QString::fromStdString(holiday.get<std::string>(EVENT, ""));
        QDate const first = DayOf1900(start);
        QDate const last = DayOf1900(end);
        if (!first.isValid() || !last.isValid()) {
            LOG(WARNING) << "Holiday \"" << name.toStdString() << "\" of " << locale << " left out: its days \""
                         << start << "\" to \"" << end << "\" are not days of the year in dd.MM form";
            continue;
        }
        // An end before the start is kept: "30.12" to "02.01" stands for a holiday across New
        // Year.
        events.emplace_back(name, HolidayEvent::Interval(first, last));
    }
}

QString HolidayCalendar::ShippedPath()
{
    QString const beside = QDir(App::Application::GetResourcesPath()).filePath(QString(CONFIG_NAME) + ".json");
    if (QFileInfo(beside).isFile())
        return beside;
    return COMPILED_COPY;
}

} // namespace Kelvor::Util
