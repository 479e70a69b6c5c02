#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"
#include "BriskenDataSource/StoredDateTimeReader.h"

#include "DataBase/DateText.h"

#include <algorithm>
#include <vector>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

namespace {

// The import times that start with a digit, from the first such text on and before the first past
// them. The start is no number, which the column's numeric affinity would compare as one.
char const* const DIGITS_START = "0-";
char const* const DIGITS_END = ":";

} // namespace

QString SectionPageReader::BoundOf(Run const& run, char const* name)
{
    for (auto const& [parameter, value] : run.parameters)
        if (parameter == QLatin1String(name))
            return value.toString();
    return QString();
}

SectionPageReader::Run SectionPageReader::NoImportTimeRun()
{
    // The import times that start with no digit (none, empty, or text of another kind), which the
    // grid reads as no date: found through the index by themselves, as one OR beside the members'
    // own terms makes the engine walk every photo instead.
    Run run;
    run.key = QStringLiteral("n");
    run.condition = QStringLiteral("d.rowid IN ( SELECT rowid FROM data WHERE import_time IS NULL UNION SELECT rowid "
                                   "FROM data WHERE import_time < '%1' UNION SELECT rowid FROM data WHERE import_time "
                                   ">= '%2' )")
                        .arg(DIGITS_START, DIGITS_END);
    run.filter = QStringLiteral("( d.import_time IS NULL OR +d.import_time < '%1' OR +d.import_time >= '%2' )")
                     .arg(DIGITS_START, DIGITS_END);
    return run;
}

SectionPageReader::Run SectionPageReader::ImportDayRun(QString const& start, QString const& end)
{
    Run run;
    run.key = QStringLiteral("d") + start + QLatin1Char('|') + end;
    run.condition = QStringLiteral("d.import_time >= :day_start AND d.import_time < :day_end");
    run.filter = QStringLiteral("+d.import_time >= :day_start AND +d.import_time < :day_end");
    run.parameters = {{":day_start", start}, {":day_end", end}};
    return run;
}

bool SectionPageReader::ImportDayRunOf(QString const& key, Run& run)
{
    if (key == QLatin1String("n")) {
        run = NoImportTimeRun();
        return true;
    }
    QStringList const bounds = key.mid(1).split(QLatin1Char('|'));
    if (!key.startsWith(QLatin1Char('d')) || bounds.size() != 2)
        return false;
    run = ImportDayRun(bounds[0], bounds[1]);
    return true;
}

bool SectionPageReader::HasOddImportTimes(QString const& members, QueryParameters const& parameters) const
{
    auto reader = m_connection.Read(QStringLiteral("SELECT 1 ") + members +
                                        QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE %1 ) LIMIT 1")
                                            .arg(DatabaseArtifact::OddImportTime(QStringLiteral("import_time"))),
                                    true);
    reader->Exec(parameters);
    return reader->Next();
}

void SectionPageReader::WithOddImportTimes(Run& run)
{
    // A photo belongs to the group of the time that the grid reads of its import time, which is the
    // stored text itself unless the text is odd: the odd ones are found from their own index, the
    // others from the range of their day, where odd texts that read as another day stand too.
    QString const odd = DatabaseArtifact::OddImportTime(QStringLiteral("import_time"));
    QString const read = DatabaseArtifact::ImportTimeOf(QStringLiteral("import_time"));
    QString const readOfMember = DatabaseArtifact::ImportTimeOf(QStringLiteral("d.import_time"));
    if (run.key == QLatin1String("n")) {
        run.condition = QStringLiteral("d.rowid IN ( SELECT rowid FROM data WHERE import_time IS NULL UNION SELECT "
                                       "rowid FROM data WHERE %1 AND %2 IS NULL )")
                            .arg(odd, read);
        run.filter = QStringLiteral("%1 IS NULL").arg(readOfMember);
        return;
    }
    QString const inDay = QStringLiteral("%1 >= :day_start AND %1 < :day_end");
    run.condition = QStringLiteral("d.rowid IN ( SELECT rowid FROM data WHERE import_time >= :day_start AND "
                                   "import_time < :day_end AND %1 UNION SELECT rowid FROM data WHERE %2 AND %1 )")
                        .arg(inDay.arg(read), odd);
    run.filter = inDay.arg(readOfMember);
}

QString SectionPageReader::NextImportDaysFrom(Run const* after, bool direction0, QueryParameters& parameters)
{
    // The days after `after` in the order: from its start down to the first import time, or from its
    // end up to the last (the whole range of the times that start with a digit without one).
    bool const bounded = after && after->key != QLatin1String("n");
    QString const from = bounded ? BoundOf(*after, direction0 ? ":day_start" : ":day_end")
                                 : QString(direction0 ? DIGITS_END : DIGITS_START);
    parameters.emplace_back(":day_lower", direction0 ? QString(DIGITS_START) : from);
    parameters.emplace_back(":day_upper", direction0 ? from : QString(DIGITS_END));
    return from;
}

bool SectionPageReader::NextOddImportDayRun(QString const& members, QueryParameters const& parameters, Run const* after,
                                            bool direction0, Run& next, bool& invalid) const
{
    invalid = false;
    bool const afterNone = after && after->key == QLatin1String("n");
    if (direction0 && afterNone)
        return false;
    if (!direction0 && !after) {
        next = NoImportTimeRun();
        WithOddImportTimes(next);
        return true;
    }
    // The next time that the grid reads, of the texts of the form written here from the index of
    // import times, and of the odd ones from theirs; the days follow one another without a gap, as
    // in NextImportDayRun.
    QueryParameters withBound = parameters;
    QString const from = NextImportDaysFrom(after, direction0, withBound);
    QString const read = DatabaseArtifact::ImportTimeOf(QStringLiteral("d.import_time"));
    auto plain = m_connection.Read(
        QStringLiteral("SELECT d.import_time ") + members +
            QStringLiteral(" AND d.import_time >= :day_lower AND d.import_time < :day_upper AND NOT ( %1 ) ORDER BY "
                           "d.import_time %2 LIMIT 1")
                .arg(DatabaseArtifact::OddImportTime(QStringLiteral("d.import_time")),
                     direction0 ? QStringLiteral("DESC") : QStringLiteral("ASC")),
        true);
    plain->Exec(withBound);
    QString found = plain->Next() ? plain->Value(0).toString() : QString();
    auto odd = m_connection.Read(
        QStringLiteral("SELECT %1(%2) ").arg(direction0 ? QStringLiteral("max") : QStringLiteral("min"), read) +
            members +
            QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE %1 ) AND %2 >= :day_lower AND %2 < "
                           ":day_upper")
                .arg(DatabaseArtifact::OddImportTime(QStringLiteral("import_time")), read),
        true);
    odd->Exec(withBound);
    if (odd->Next() && !odd->Value(0).isNull()) {
        QString const oddFound = odd->Value(0).toString();
        if (found.isNull() || (direction0 ? found < oddFound : oddFound < found))
            found = oddFound;
    }
    if (found.isNull()) {
        if (!direction0)
            return false;
        next = NoImportTimeRun();
        WithOddImportTimes(next);
        return true;
    }
    QDate const day = StoredDateTimeReader().UtcAsLocal(QVariant(found)).date();
    auto const start = [](QDate const& date) {
        return Ambrel::DateText::ToText(QDateTime(date, QTime(0, 0), Qt::LocalTime).toUTC());
    };
    if (day.isValid()) {
        if (direction0) {
            QString const dayStart = start(day);
            if (found >= dayStart && dayStart >= QLatin1String(DIGITS_START)) {
                next = ImportDayRun(dayStart, from);
                WithOddImportTimes(next);
                return true;
            }
        } else {
            QString const dayEnd = start(day.addDays(1));
            if (found < dayEnd && dayEnd < QLatin1String(DIGITS_END)) {
                next = ImportDayRun(from, dayEnd);
                WithOddImportTimes(next);
                return true;
            }
        }
    }
    invalid = true;
    return false;
}

bool SectionPageReader::NextImportDayRun(QString const& members, QueryParameters const& parameters, Run const* after,
                                         bool direction0, Run& next, bool& invalid) const
{
    invalid = false;
    bool const afterNone = after && after->key == QLatin1String("n");
    // The photos without a valid import time come last, or first backwards.
    if (direction0 && afterNone)
        return false;
    if (!direction0 && !after) {
        next = NoImportTimeRun();
        return true;
    }
    // The days hold the import times that start with a digit. They follow one another without a gap:
    // each runs up to the start of the one before it (or from the end of the one before backwards),
    // so that no stored time falls between two of them.
    QueryParameters withBound = parameters;
    QString const from = NextImportDaysFrom(after, direction0, withBound);
    auto reader = m_connection.Read(
        QStringLiteral("SELECT d.import_time ") + members +
            QStringLiteral(" AND d.import_time >= :day_lower AND d.import_time < :day_upper ORDER BY d.import_time %1 "
                           "LIMIT 1")
                .arg(direction0 ? QStringLiteral("DESC") : QStringLiteral("ASC")),
        true);
    reader->Exec(withBound);
    if (!reader->Next()) {
        if (!direction0)
            return false;
        next = NoImportTimeRun();
        return true;
    }
    // Import times are stored in UTC and grouped by their local day: a group runs from the UTC start
    // of a local day to the UTC start of the next.
    QVariant const value = reader->Value(0);
    QDate const day = StoredDateTimeReader().UtcAsLocal(value).date();
    auto const start = [](QDate const& date) {
        return Ambrel::DateText::ToText(QDateTime(date, QTime(0, 0), Qt::LocalTime).toUTC());
    };
    if (day.isValid() && value.type() == QVariant::String) {
        QByteArray const bytes = value.toString().toUtf8();
        if (direction0) {
            QString const dayStart = start(day);
            // The time read has to stand in its group, or the next read would find it again.
            if (bytes >= dayStart.toUtf8() && dayStart >= QLatin1String(DIGITS_START)) {
                next = ImportDayRun(dayStart, from);
                return true;
            }
        } else {
            QString const dayEnd = start(day.addDays(1));
            if (bytes < dayEnd.toUtf8() && dayEnd < QLatin1String(DIGITS_END)) {
                next = ImportDayRun(from, dayEnd);
                return true;
            }
        }
    }
    invalid = true;
    return false;
}

bool SectionPageReader::ImportDayIsLargest(QString const& members, QueryParameters const& parameters,
                                           Run const& day) const
{
    // The photos of the latest times of day, from the index (the range lets the engine take it).
    int constexpr SAMPLE = 64;
    QueryParameters all = parameters;
    all.insert(all.end(), day.parameters.begin(), day.parameters.end());
    auto reader =
        m_connection.Read(QStringLiteral("SELECT %1 ").arg(day.filter) + members +
                              QStringLiteral(" AND %1 > '' ORDER BY %1 DESC LIMIT %2").arg(TimeOfDay()).arg(SAMPLE),
                          true);
    reader->Exec(all);
    int read = 0;
    int inDay = 0;
    while (reader->Next()) {
        ++read;
        if (reader->Value(0).toInt() != 0)
            ++inDay;
    }
    return read == SAMPLE && 2 * inDay > SAMPLE;
}

int SectionPageReader::ImportDayCount(QString const& members, QueryParameters const& parameters, Run const& day,
                                      bool largest, int sectionCount) const
{
    if (!largest || sectionCount < 0)
        return RunCount(members, parameters, day);
    // The day is what the other days and the photos without an import time leave of the section.
    int others = RunCount(members, parameters, NoImportTimeRun());
    others += RunCount(members, parameters, ImportDayRun(DIGITS_START, BoundOf(day, ":day_start")));
    others += RunCount(members, parameters, ImportDayRun(BoundOf(day, ":day_end"), DIGITS_END));
    return std::max(0, sectionCount - others);
}

SectionPage SectionPageReader::ReadByImportDay(QString const& members, QueryParameters const& parameters,
                                               QString const& before, int size, bool direction0, int sectionCount) const
{
    SectionPage page;
    RunCursor cursor;
    Run run;
    bool have = false;
    bool invalid = false;
    // Import times in another form than the one written here put their photos in the groups of the
    // times that the grid reads of them, found apart.
    bool const odd = HasOddImportTimes(members, parameters);
    auto const nextRun = [&](Run const* after, Run& next) {
        return odd ? NextOddImportDayRun(members, parameters, after, direction0, next, invalid)
                   : NextImportDayRun(members, parameters, after, direction0, next, invalid);
    };
    if (!before.isNull()) {
        cursor = Decode(before);
        have = ImportDayRunOf(cursor.run, run);
        if (have && odd)
            WithOddImportTimes(run);
        if (!have)
            cursor = RunCursor{};
    }
    if (!have)
        have = nextRun(nullptr, run);
    // Whether a group was read from: the last one's bound is where the rest begins.
    bool const started = have;
    auto const full = [&] { return size > 0 && static_cast<int>(page.records.size()) >= size; };
    for (bool first = true; have && !full(); first = false) {
        int const left = size > 0 ? size - static_cast<int>(page.records.size()) : -1;
        RunCursor at = first && cursor.inside ? cursor : RunCursor{};
        bool const continues = at.inside;
        // A day that is most of the section is read by walking the index of the order inside a group.
        bool const largest = size > 0 && run.key != QLatin1String("n") && ImportDayIsLargest(members, parameters, run);
        int const read = ReadRun(members, parameters, run, largest, left, at, page);
        if (read > 0) {
            if (continues)
                page.continued = true;
            else
                page.groupCounts.push_back(ImportDayCount(members, parameters, run, largest && !odd, sectionCount));
            cursor = at;
        }
        if (full())
            break;
        Run next;
        have = nextRun(&run, next);
        if (have)
            run = next;
    }
    if (have || full()) {
        page.next = Encode(cursor);
        return page;
    }
    if (invalid) {
        // An import time that starts with a digit but is no valid date and time: the rest of the
        // section in one page, which the grid groups itself.
        bool const day = started && run.key != QLatin1String("n");
        QString const from = day ? BoundOf(run, direction0 ? ":day_start" : ":day_end")
                                 : QString(direction0 ? DIGITS_END : DIGITS_START);
        std::vector<Run> rest{direction0 ? ImportDayRun(DIGITS_START, from) : ImportDayRun(from, DIGITS_END)};
        if (direction0)
            rest.push_back(NoImportTimeRun());
        for (Run& part : rest) {
            if (odd)
                WithOddImportTimes(part);
            QueryParameters all = parameters;
            all.insert(all.end(), part.parameters.begin(), part.parameters.end());
            ReadRecords(QStringLiteral(", NULL PAGE_KEY ") + members + QStringLiteral(" AND ") + part.condition, all,
                        page);
        }
    }
    page.last = true;
    return page;
}

} // namespace Kelvor::Brisken
