/*
 * Fills the sort entries, compares them inside a group and makes the title of a day. The
 * comparisons only read their entries, so the Fill methods an order depends on must have run
 * before sorting starts. On a tie they go on to a finer key.
 */
#include "BriskenUI/Model/SortingHelper.h"

#include "Quolm/Application.h"

#include <QLocale>
#include <QObject>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Kelvor::Brisken {

namespace {

int MsecsOfDay(QDateTime const& dateTime)
{
    QTime const time = dateTime.time();
    // -1 lies below midnight, which is 0, so a later-first order puts photos without a valid time
    // last.
    return time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

} // namespace

SortEntry::SortEntry(DataModel* record) : record(record), msecsOfDay(MsecsOfDay(record->date_time))
{}

SortEntry::SortEntry(TileRecord const* tile, TileRecordStore const* store)
    : tile(tile), store(store), msecsOfDay(MsecsOfDay(tile->date_time))
{}

void SortEntry::FillTaken()
{
    QDateTime const& dateTime = DateTime();
    taken = dateTime.isValid() ? dateTime.toMSecsSinceEpoch() : std::numeric_limits<std::int64_t>::min();
}

void SortEntry::FillName()
{
    if (!record && name.isNull())
        name = store->Name(*tile);
}

bool DefaultInnerLess(SortEntry const& a, SortEntry const& b)
{
    if (a.msecsOfDay != b.msecsOfDay)
        return a.msecsOfDay > b.msecsOfDay;
    // Only a is tested, so both entries must be of the same kind, and compact ones must come from
    // the same store.
    if (!a.record) {
        // Compact records compare their paths' bytes where they are kept, and make ids only on a tie.
        int const paths = a.store->ComparePaths(*a.tile, *b.tile);
        if (paths != 0)
            return paths < 0;
        return a.store->Id(*a.tile) < a.store->Id(*b.tile);
    }
    std::string const& pathA = a.record->path.utf8string();
    std::string const& pathB = b.record->path.utf8string();
    if (pathA != pathB)
        return pathA < pathB;
    return a.record->id < b.record->id;
}

bool NameTieLess(QString const& a, QString const& b)
{
    int const blind = QString::compare(a, b, Qt::CaseInsensitive);
    if (blind != 0)
        return blind < 0;
    // "IMG" and "img" tie above; here 'I' (73) sorts before 'i' (105), so "IMG" comes first.
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

std::function<bool(DataModel const*, DataModel const*)> const DefaultInnerComparer = [](DataModel const* a,
                                                                                        DataModel const* b) {
    return DefaultInnerLess(SortEntry(const_cast<DataModel*>(a)), SortEntry(const_cast<DataModel*>(b)));
};

bool SimilarLess(SortEntry const& a, SortEntry const& b)
{
    if (a.mark.has_value() != b.mark.has_value())
        return a.mark.has_value();
    // Marks closer than DBL_EPSILON count as equal and leave the order to the names; 0.25 against
    // 0.5 is settled here.
    if (a.mark && std::fabs(*a.mark - *b.mark) >= DBL_EPSILON)
        return *a.mark < *b.mark;
    return NameTieLess(a.Name(), b.Name());
}

QString GetLocalizedGroupTitle(QDate const& date)
{
    std::string const locale = App::Application::GetLookAndFeel()->locale();
    // A section titles thousands of days: the locale is made once per locale name, not per title.
    thread_local std::pair<std::string, QLocale> made{std::string(), QLocale::c()};
    // An empty locale name equals the pair's starting value, so it cannot show that the locale was
    // already made, and the locale is made again.
    if (made.first != locale || made.first.empty())
        made = {locale, QLocale(QString::fromUtf8(locale.c_str()))};
    QString title = made.second.toString(date, QObject::tr("ddd, dd MMMM yyyy"));
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

} // namespace Kelvor::Brisken
