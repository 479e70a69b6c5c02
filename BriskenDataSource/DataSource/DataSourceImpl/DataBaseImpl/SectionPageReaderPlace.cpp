/*
 * Reads a section's members in pages made of whole places. The place ids in the data are grouped
 * by title and put in order; reading then resumes at the first group past the title that ended the
 * page before, and adds group after group until the page is large enough. That title is all that
 * passes from one page to the next, as the order is worked out afresh each time.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

std::vector<SectionPageReader::PlaceRun> SectionPageReader::PlacesInOrder(bool direction0) const
{
    std::map<QString, std::vector<qlonglong>> named;
    PlaceRun none;
    PlaceNameReader names(m_connection, m_localeId);
    // One look-up in the index of places per place, instead of a walk of every item.
    auto reader = m_connection.Read(QStringLiteral("SELECT min(geo_id) FROM data WHERE geo_id > :after"), true);
    // Ids 3, 3 and 8 give 3, then 8, then a null that ends the loop, as min() over no rows still
    // returns a row.
    for (qlonglong after = std::numeric_limits<qlonglong>::min();;) {
        reader->Exec({{":after", after}});
        if (!reader->Next() || reader->Value(0).isNull())
            break;
        after = reader->Value(0).toLongLong();
        auto const& place = names.Find(QVariant(after));
        if (place.country.isEmpty())
            none.geoIds.push_back(after);
        else
            named[place.country + QLatin1Char('|') + place.place].push_back(after);
    }
    // Empty but not null: a null title asks ReadByPlace for the first page, so in descending
    // order, where this run leads, paging would start over.
    none.title = QStringLiteral("");
    std::vector<PlaceRun> runs;
    runs.reserve(named.size() + 1);
    for (auto& [title, ids] : named)
        runs.push_back({title, std::move(ids)});
    if (direction0) {
        runs.push_back(std::move(none));
    } else {
        std::reverse(runs.begin(), runs.end());
        runs.insert(runs.begin(), std::move(none));
    }
    return runs;
}

SectionPage SectionPageReader::ReadByPlace(QString const& members, QueryParameters const& parameters,
                                           QString const& before, int size, bool direction0) const
{
    std::vector<PlaceRun> const runs = PlacesInOrder(direction0);
    // Past the place of the page before; when it is gone since, past where its title stood.
    auto const comesBefore = [direction0](QString const& a, QString const& b) {
        if (a.isEmpty() || b.isEmpty())
            return direction0 ? b.isEmpty() && !a.isEmpty() : a.isEmpty() && !b.isEmpty();
        return direction0 ? a < b : b < a;
    };
    std::size_t start = 0;
    if (!before.isNull())
        start =
            static_cast<std::size_t>(std::find_if(runs.begin(), runs.end(),
                                                  [&](PlaceRun const& run) { return comesBefore(before, run.title); }) -
                                     runs.begin());
    SectionPage page;
    std::size_t r = start;
    // The size is checked only between runs, and 0 sets no limit: with a size of 100 and runs of
    // 60, 70 and 10 members, the page holds the first two, 130 members.
    for (; r < runs.size() && (size == 0 || static_cast<int>(page.records.size()) < size); ++r) {
        PlaceRun const& run = runs[r];
        QueryParameters withIds = parameters;
        QStringList names;
        for (std::size_t i = 0; i < run.geoIds.size(); ++i) {
            names << QStringLiteral(":g%1").arg(i);
            withIds.emplace_back(names.back(), run.geoIds[i]);
        }
        QString const ids = QStringLiteral("d.geo_id IN ( %1 )").arg(names.join(QStringLiteral(", ")));
        QString condition;
        // A named run has at least one id, while the unnamed one may have none and also takes the
        // members without a geo_id. The parentheses keep its OR from escaping the section's own
        // terms.
        if (!run.title.isEmpty())
            condition = QStringLiteral(" AND ") + ids;
        else if (run.geoIds.empty())
            condition = QStringLiteral(" AND d.geo_id IS NULL");
        else
            condition = QStringLiteral(" AND ( d.geo_id IS NULL OR %1 )").arg(ids);
        ReadRecords(QStringLiteral(", NULL PAGE_KEY ") + members + condition, withIds, page);
        page.next = run.title;
    }
    // This tells that the runs are used up, not that members are left: a page that fills before a
    // final run without members is followed by an empty last page.
    page.last = r >= runs.size();
    if (page.last)
        page.next.clear();
    return page;
}

} // namespace Kelvor::Brisken
