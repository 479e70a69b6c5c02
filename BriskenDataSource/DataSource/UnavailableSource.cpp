/*
 * Implements a data source that has no store behind it. The request methods defined here ignore
 * their arguments and end in Fail, which throws an exception built from the feature name given at
 * construction. SetLocale is the exception and returns normally. The name is the object's only
 * state and does not change after construction, so a call leaves nothing behind for the next one.
 */
#include "BriskenDataSource/DataSource/UnavailableSource.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

namespace Kelvor::Brisken {

// Hands the object out as the interface, so the owner can hold it like any working source.
std::unique_ptr<IDataSource> UnavailableSource::Create(QString const& feature)
{
    return std::make_unique<UnavailableSource>(feature);
}

UnavailableSource::UnavailableSource(QString const& feature) : m_feature(feature) {}

// The name is the subject of the message, so it should be a plural: "Faces" gives
// "DataSourceNotAvailableException: Faces are not available yet".
void UnavailableSource::Fail() const
{
    VELMORA_THROW(DataSourceNotAvailableException,
                  "DataSourceNotAvailableException: " + m_feature.toStdString() + " are not available yet");
}

// Nothing here produces localized text, so the locale is not even stored.
void UnavailableSource::SetLocale(std::string const&) {}

// The bodies with a result type need no return statement because Fail is [[noreturn]]. If Fail
// could return, running off the end of such a method would be undefined behaviour.
bool UnavailableSource::HasChildren(QString const&) const { Fail(); }
// The result type needs the class name in front because it stands before the method's own scope
// begins; the parameter list comes after and does not. The ids are not moved from, so the caller's
// list is intact after the throw.
UnavailableSource::IdList UnavailableSource::IsChildrenOf(QString const&, IdList&&) const { Fail(); }
DataModels UnavailableSource::GetChildDataSimple(QString const&, bool) const { Fail(); }
DataModels UnavailableSource::GetChildDataPaths(QString const&, bool) const { Fail(); }
DataModels UnavailableSource::GetChildrenWithGeo(QString const&, bool) const { Fail(); }
DataModels UnavailableSource::GetChildrenTyped(QString const&, ItemType) const { Fail(); }
DataModel UnavailableSource::GetData(QString const&) const { Fail(); }
ItemType UnavailableSource::GetType(QString const&) const { Fail(); }
int UnavailableSource::GetChildrenCount(QString const&) const { Fail(); }

void UnavailableSource::AddFace(FaceDataModel const&) { Fail(); }
void UnavailableSource::UpdatePersonName(FaceDataModel const&) { Fail(); }
std::vector<FaceDataModel> UnavailableSource::GetAllFaces() const { Fail(); }
FaceDataModel UnavailableSource::GetPreviewFaceData(QString const&) const { Fail(); }

// Some of the writing methods are const and some are not, as their base declarations require; Fail
// is const so that both kinds can call it.
void UnavailableSource::AddPreviewCache(std::vector<CacheItem> const&) const { Fail(); }
std::vector<std::pair<std::int64_t, SP<Proc::IDataVideo>>> UnavailableSource::GetPreviewCache(
    std::vector<ioPath> const&) const
{
    Fail();
}
void UnavailableSource::DeletePreviewCache(std::vector<ioPath> const&) const { Fail(); }
void UnavailableSource::AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const&) const { Fail(); }
std::vector<SP<Proc::IDataVideo>> UnavailableSource::GetFacePreviewCache(std::vector<int> const&) const { Fail(); }
void UnavailableSource::DeleteFacePreviewCache(std::vector<int> const&) const { Fail(); }
DataModels UnavailableSource::GetCollagePreviewData(QString const&) const { Fail(); }
void UnavailableSource::RemoveCollagePreviewIds(std::vector<QString> const&) { Fail(); }
void UnavailableSource::AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const&) const
{
    Fail();
}

// An exception, unlike an empty list, lets the caller tell a feature without a store from a search
// that found nothing.
std::vector<SearchInfoRecord> UnavailableSource::SearchPhotos(QString const&) const { Fail(); }
std::vector<SearchInfoRecord> UnavailableSource::SearchAlbums(QString const&) const { Fail(); }
std::vector<SearchInfoRecord> UnavailableSource::SearchTags(QString const&, QString const&) const { Fail(); }
std::vector<SearchInfoRecord> UnavailableSource::SearchCities(QString const&) const { Fail(); }
std::vector<SearchInfoRecord> UnavailableSource::SearchCountries(QString const&) const { Fail(); }
std::vector<SearchInfoRecord> UnavailableSource::SearchPhotoByDate(QDate const&, QDate const&) const { Fail(); }

// The cluster reads throw too, so a caller cannot mistake this source for a catalogue that has no
// clusters yet.
std::vector<Cluster> UnavailableSource::GetAllClusters() const { Fail(); }
int UnavailableSource::AddNewCluster(Cluster const&, std::vector<QString> const&) { Fail(); }
void UnavailableSource::UpdateCluster(Cluster const&, std::vector<QString> const&) { Fail(); }
std::map<QString, std::int64_t> UnavailableSource::GetSimilarPhotoId() const { Fail(); }
void UnavailableSource::ClearDeletedSimilarPhoto(std::vector<QString> const&) { Fail(); }

} // namespace Kelvor::Brisken
