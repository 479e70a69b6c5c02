/*
 * Holds the data of one store call in a private Impl: the id or faces that ask, and the items,
 * faces or count that come back. Question and answer faces share one list, so faces the store adds
 * end up behind those the caller set.
 */
#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceBaseIntermediary.h"

namespace Kelvor::Brisken {

struct FaceBaseIntermediary::Impl {
    DataModels items;
    std::vector<FaceDataModel> faces;
    QString id;
    int childrenCount = 0;
};

FaceBaseIntermediary::FaceBaseIntermediary() : m_impl(std::make_unique<Impl>())
{}

// Defined here, where Impl is complete; unique_ptr could not delete it from the header, which only
// declares it.
FaceBaseIntermediary::~FaceBaseIntermediary() = default;

void FaceBaseIntermediary::AddData(QString const& id, QString const& name, int type, QString const& path,
                                   QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                                   unsigned long long geoId, QString const& placeName, QString const& countryName)
{
    // DataModel takes the name before the id, the reverse of this method. Both are QString, so the
    // compiler would not notice a swap.
    m_impl->items.emplace_back(name, id, static_cast<ItemType>(type), ioPath(path.toStdString()), dateTime, fileSize,
                               DataModel::GeoInfo(geoId, placeName, countryName), importTime);
}

QString const& FaceBaseIntermediary::GetId() const
{
    return m_impl->id;
}

void FaceBaseIntermediary::SetChildrenCount(int count)
{
    m_impl->childrenCount = count;
}

void FaceBaseIntermediary::AddFaceData(FaceDataModel const& face)
{
    m_impl->faces.push_back(face);
}

std::vector<FaceDataModel> const& FaceBaseIntermediary::GetFaceData() const
{
    // The reference is to the live list; a later AddFaceData may move its elements, so do not hold
    // on to one across that call.
    return m_impl->faces;
}

DataModels const& FaceBaseIntermediary::GetData() const
{
    return m_impl->items;
}

void FaceBaseIntermediary::SetId(QString const& id)
{
    m_impl->id = id;
}

void FaceBaseIntermediary::SetData(DataModels const& items)
{
    // Handing back the carrier's own list, as GetData returns it, changes nothing.
    if (&items != &m_impl->items)
        m_impl->items = items;
}

int FaceBaseIntermediary::GetChildrentCount() const
{
    return m_impl->childrenCount;
}

void FaceBaseIntermediary::SetFaceData(std::vector<FaceDataModel> const& faces)
{
    if (&faces != &m_impl->faces)
        m_impl->faces = faces;
}

} // namespace Kelvor::Brisken
