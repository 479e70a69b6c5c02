#include "BriskenUI/Model/SortingHelper.h"

#include "Quolm/Application.h"

#include <QLocale>
#include <QObject>

#include <cmath>
#include <limits>

namespace Kelvor::Brisken {

SortEntry::SortEntry(DataModel* record) : record(record)
{
    QTime const time = record->date_time.time();
    msecsOfDay = time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

void SortEntry::FillTaken()
{
    taken =
        record->date_time.isValid() ? record->date_time.toMSecsSinceEpoch() : std::numeric_limits<std::int64_t>::min();
}

bool DefaultInnerLess(SortEntry const& a, SortEntry const& b)
{
    if (a.msecsOfDay != b.msecsOfDay)
        return a.msecsOfDay > b.msecsOfDay;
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
    if (a.mark && std::fabs(*a.mark - *b.mark) >= DBL_EPSILON)
        return *a.mark < *b.mark;
    return NameTieLess(a.record->name, b.record->name);
}

QString GetLocalizedGroupTitle(QDate const& date)
{
    std::string const locale = App::Application::GetLookAndFeel()->locale();
    QString title = QLocale(QString::fromUtf8(locale.c_str())).toString(date, QObject::tr("ddd, dd MMMM yyyy"));
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

} // namespace Kelvor::Brisken
