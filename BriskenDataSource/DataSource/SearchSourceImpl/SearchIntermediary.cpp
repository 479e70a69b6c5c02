/*
 * Carries the values of one search call between the search source and the search store. The source
 * puts in an id, a text or a pair of date-times, the store reads them through the base interface
 * and leaves item rows or suggestion records, and the source then reads those back. The references
 * that the getters return point into the carrier's own state, so they must not outlive it.
 */
#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchIntermediary.h"

namespace Kelvor::Brisken {

struct SearchIntermediary::Impl {
    DataModels items;
    QString id;
    QString text;
    std::vector<SearchInfoRecord> records;
    std::pair<QDateTime, QDateTime> dates;
};

SearchIntermediary::SearchIntermediary() : m_impl(std::make_unique<Impl>())
{}

SearchIntermediary::~SearchIntermediary() = default;

// Appends one item per call, so the items keep the order in which the store reports its rows.
void SearchIntermediary::AddData(QString const& id, QString const& name, int type, QString const& path,
                                 QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                                 unsigned long long geoId, QString const& placeName, QString const& countryName)
{
    m_impl->items.emplace_back(name, id, static_cast<ItemType>(type), ioPath(path.toStdString()), dateTime, fileSize,
                               DataModel::GeoInfo(geoId, placeName, countryName), importTime);
}

QString const& SearchIntermediary::GetId() const
{
    return m_impl->id;
}

QString SearchIntermediary::GetSearchStr() const
{
    return m_impl->text;
}

std::pair<QDateTime, QDateTime> const& SearchIntermediary::GetSearchDates() const
{
    return m_impl->dates;
}

// Replaces the records of any earlier call instead of adding to them.
void SearchIntermediary::SetSearchInfo(std::vector<SearchInfoRecord>&& records)
{
    m_impl->records = std::move(records);
}

void SearchIntermediary::SetId(QString const& id)
{
    m_impl->id = id;
}

void SearchIntermediary::SetData(DataModels const& items)
{
    m_impl->items = items;
}

DataModels const& SearchIntermediary::GetData() const
{
    return m_impl->items;
}

void SearchIntermediary::SetSearchStr(QString const& text)
{
    m_impl->text = text;
}

void SearchIntermediary::SetSearchDates(QDateTime const& from, QDateTime const& to)
{
    m_impl->dates = {from, to};
}

std::vector<SearchInfoRecord> const& SearchIntermediary::GetSearchInfo() const
{
    return m_impl->records;
}

} // namespace Kelvor::Brisken
