/*
 * Answers data source calls about persons and faces by passing them to the FaceBaseImpl it owns. A
 * call that needs the store makes a fresh FaceBaseIntermediary, sets the id or face, lets the
 * store fill it and returns a copy of the result, so nothing carries over between calls. The type
 * of an id is told from its text alone, without the store.
 */
#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceSource.h"

#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceBaseIntermediary.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

std::unique_ptr<IDataSource> FaceSource::Create(std::unique_ptr<FaceBaseImpl>&& store)
{
    return std::make_unique<FaceSource>(std::move(store));
}

FaceSource::FaceSource(std::unique_ptr<FaceBaseImpl>&& store) : m_store(std::move(store))
{}

FaceSource::~FaceSource() = default;

void FaceSource::AddFace(FaceDataModel const& face)
{
    FaceBaseIntermediary carrier;
    carrier.SetFaceData({face});
    m_store->AddFace(carrier);
}

void FaceSource::UpdatePersonName(FaceDataModel const& face)
{
    FaceBaseIntermediary carrier;
    carrier.SetFaceData({face});
    m_store->UpdatePersonName(carrier);
}

std::vector<FaceDataModel> FaceSource::GetAllFaces() const
{
    FaceBaseIntermediary carrier;
    m_store->GetAllFaces(carrier);
    return carrier.GetFaceData();
}

FaceDataModel FaceSource::GetPreviewFaceData(QString const& personId) const
{
    FaceBaseIntermediary carrier;
    carrier.SetId(personId);
    m_store->GetPreviewFaceData(carrier);
    // No face is a normal outcome, for instance with absent face tables. Callers recognise it by
    // the ids of -1 in the placeholder below.
    if (!carrier.GetFaceData().empty())
        return carrier.GetFaceData().front();
    return FaceDataModel(QString(), ioPath(), {}, FaceDataModel::Rect(), -1, -1, QString());
}

int FaceSource::GetFacePersonId(FaceDataModel const& face) const
{
    FaceBaseIntermediary carrier;
    carrier.SetFaceData({face});
    m_store->GetFacePersonId(carrier);
    // The store appends its answer behind the face set above. The front would give back the
    // caller's own person_id instead of the stored one.
    return carrier.GetFaceData().back().person_id;
}

// The archive flag is left unnamed because it has no effect on persons or their items.
DataModels FaceSource::GetChildDataSimple(QString const& id, bool) const
{
    FaceBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildData(carrier);
    return carrier.GetData();
}

DataModels FaceSource::GetChildDataPaths(QString const& id, bool archive) const
{
    return GetChildDataSimple(id, archive);
}

DataModel FaceSource::GetData(QString const& id) const
{
    FaceBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetData(carrier);
    // Must come before front(), which is undefined on an empty list; a person id without a row
    // ends up here.
    if (carrier.GetData().empty())
        StoreFrame::ThrowNoData(id);
    return carrier.GetData().front();
}

ItemType FaceSource::GetType(QString const& id) const
{
    // Tested first, because the folder's id also ends with itself and would otherwise pass for a
    // person. A number followed by the GUID is a person, and an id without that ending a photo.
    if (id == SystemID::Persons)
        return ItemType::PersonsFolder;
    if (id.endsWith(SystemID::Persons))
        return ItemType::Person;
    return ItemType::Photo;
}

int FaceSource::GetChildrenCount(QString const& id) const
{
    // The folder id holds no person number, so the store would count for person 0; the folder
    // reports 0 without asking.
    if (id == SystemID::Persons)
        return 0;
    FaceBaseIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildrenCount(carrier);
    return carrier.GetChildrentCount();
}

void FaceSource::SetLocale(std::string const& locale)
{
    m_store->SetLocale(locale);
}

} // namespace Kelvor::Brisken
