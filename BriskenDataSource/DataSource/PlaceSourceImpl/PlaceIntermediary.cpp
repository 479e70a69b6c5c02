/*
 * Holds the id, the items and the count of one store call in memory and turns the plain values of
 * each row into a DataModel.
 */
#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceIntermediary.h"

namespace Kelvor::Brisken {

struct PlaceIntermediary::Impl {
    DataModels items;
    QString id;
    int childrenCount = 0;
};

PlaceIntermediary::PlaceIntermediary() : m_impl(std::make_unique<Impl>())
{}

PlaceIntermediary::~PlaceIntermediary() = default;

void PlaceIntermediary::AddData(QString const& id, QString const& name, int type, QString const& path,
                                QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                                unsigned long long geoId, QString const& placeName, QString const& countryName)
{
    // The argument order changes here: DataModel takes the name before the id, and the import time
    // last, after the geo data. The type number is cast without a check, so callers must pass
    // values of ItemType.
    m_impl->items.emplace_back(name, id, static_cast<ItemType>(type), ioPath(path.toStdString()), dateTime, fileSize,
                               DataModel::GeoInfo(geoId, placeName, countryName), importTime);
}

QString const& PlaceIntermediary::GetId() const
{
    return m_impl->id;
}

void PlaceIntermediary::SetChildrenCount(int count)
{
    // Replaces the earlier count and does not add to it.
    m_impl->childrenCount = count;
}

DataModels const& PlaceIntermediary::GetData() const
{
    return m_impl->items;
}

void PlaceIntermediary::SetId(QString const& id)
{
    m_impl->id = id;
}

void PlaceIntermediary::SetData(DataModels const& items)
{
    // GetData hands out a reference to this very list, so a caller may pass it straight back; the
    // copy is then skipped.
    if (&items != &m_impl->items)
        m_impl->items = items;
}

int PlaceIntermediary::GetChildrentCount() const
{
    return m_impl->childrenCount;
}

} // namespace Kelvor::Brisken
