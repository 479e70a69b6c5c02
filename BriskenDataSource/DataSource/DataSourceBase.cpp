/*
 * Gives the catalogue operations a default body that throws, so a concrete source overrides just
 * those it serves. A call that reaches a default goes through one helper, which builds the error
 * from this file's path and the place of the default. The arguments are left unread and nothing is
 * changed, so the outcome is the same for empty, unknown or valid input. No state is kept, and the
 * operations need no order among themselves.
 */
#include "BriskenDataSource/DataSource/DataSourceBase.h"

#include <stdexcept>
#include <string>
// Each default stands on its own line: the line number is part of the error text.
// clang-format off

namespace Kelvor::Brisken {

namespace {

// Builds the error and returns it; the throw stays in each default, so a body with a return type
// needs no return statement after it. The type is a plain std::runtime_error, which a handler for
// DataSourceException does not catch.
std::runtime_error NotImplemented(int line)
{
    // The path is that of this file, since __FILE__ is expanded here, while the number comes from
    // the caller: NotImplemented(120) gives the path, a space, "120" and the fixed text. Using
    // __LINE__ in here instead would give the same number for every operation.
    return std::runtime_error(std::string(__FILE__) + " " + std::to_string(line) +
                              " Not implemented in this DataSource!");
}

} // namespace

// The one member that does not throw, so a source that serves few operations can still be
// destroyed normally.
DataSourceBase::~DataSourceBase() = default;

// Throws before any transaction exists, so the caller has nothing to commit or roll back.
std::unique_ptr<Ambrel::ISQLTransaction> DataSourceBase::Start(std::string const&) { throw NotImplemented(__LINE__); }
// The return type needs the class name in front, because it is read before the scope of the class
// is entered; the parameter types after the method name do not.
DataSourceBase::IdList DataSourceBase::AddDataToParent(QString const&, DataModels const&, AttributeMap const&) { throw NotImplemented(__LINE__); }
// Has its own default and does not pass the single item on to the overload for many, so a source
// that overrides one of the two still throws from the other.
void DataSourceBase::AddDataToParent(QString const&, DataModel const&, Attributes const&) { throw NotImplemented(__LINE__); }
DataSourceBase::ChildrenList DataSourceBase::AddChildrenToParents(ChildrenList const&) { throw NotImplemented(__LINE__); }
// A yes-or-no question throws as well: a false here would look like a folder known to be empty.
bool DataSourceBase::HasChildren(QString const&) const { throw NotImplemented(__LINE__); }
// The list is taken by rvalue reference but not moved from, so a caller that passed a named list
// still has its contents after the error.
DataSourceBase::IdList DataSourceBase::IsChildrenOf(QString const&, IdList&&) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetChildDataSimple(QString const&, bool) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetChildDataPaths(QString const&, bool) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetChildrenByNames(QString const&, std::vector<QString> const&, ItemType) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetChildrenWithGeo(QString const&, bool) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetChildrenTyped(QString const&, ItemType) const { throw NotImplemented(__LINE__); }
QString DataSourceBase::GetDataAttribute(QString const&, DataAttributeId const&) const { throw NotImplemented(__LINE__); }
DataSourceBase::AttributeMap DataSourceBase::GetChildDataAttributes(QString const&, DataAttributeId const&, bool) const { throw NotImplemented(__LINE__); }
// This error means that the look-up is not served at all; an id that was looked up and not found
// has a type of its own, DataSourceNoDataException.
DataModel DataSourceBase::GetData(QString const&) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetData(IdList&&) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetDataByPath(DataModels const&) const { throw NotImplemented(__LINE__); }
DataModel DataSourceBase::GetParentData(QString const&) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetLastImportedNonAlbumedPhoto(QDateTime const&) const { throw NotImplemented(__LINE__); }
ItemType DataSourceBase::GetType(QString const&) const { throw NotImplemented(__LINE__); }
// No 0 is returned for an unserved count, as it could be taken for a real one.
int DataSourceBase::GetChildrenCount(QString const&) const { throw NotImplemented(__LINE__); }
// An empty id list throws too, since the default does not look at it; a caller cannot count on
// "nothing to delete" being harmless here.
void DataSourceBase::DeleteData(IdList const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::DeleteDataPermanently(IdList const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::RestoreData(IdList const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::UpdateData(DataModels const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::SetDataAttributes(AttributeMap const&, bool) const { throw NotImplemented(__LINE__); }
DataSourceBase::IdList DataSourceBase::RemoveChildren(QString const&, IdList const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::SetLocale(std::string const&) { throw NotImplemented(__LINE__); }
// A source with nothing to clean up needs an empty override if its owner calls this. An exception
// that leaves a destructor ends the program by default, so a call made from one must be caught
// there.
void DataSourceBase::CleanupOnExit() const { throw NotImplemented(__LINE__); }
void DataSourceBase::CleanupOnStart() const { throw NotImplemented(__LINE__); }
DataSourceBase::Permutation DataSourceBase::GetChildPermutation(QString const&) const { throw NotImplemented(__LINE__); }
QString DataSourceBase::GetNameUnlocalized(QString const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::UpdateChildPermutation(QString const&, Permutation const&) const { throw NotImplemented(__LINE__); }
int DataSourceBase::RemoveTagsFromData(IdList const&, IdList const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::UdpateDataName(std::vector<std::pair<QString, QString>> const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::EraseGPSInfo(std::vector<ioPath> const&) const { throw NotImplemented(__LINE__); }
bool DataSourceBase::CheckTagged(IdList const&) const { throw NotImplemented(__LINE__); }
int DataSourceBase::AddTags(IdList const&, IdList const&) const { throw NotImplemented(__LINE__); }
DataSourceBase::IdList DataSourceBase::GetTags(IdList const&) const { throw NotImplemented(__LINE__); }
// Reading and setting a constant have separate defaults: a source that overrides just one of them
// throws from the other.
QString DataSourceBase::GetConstant(QString const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::SetConstant(QString const&, QString const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::CopyParents(QString const&, DataModels const&) { throw NotImplemented(__LINE__); }
std::vector<ProcessQueueItem> DataSourceBase::GetProcessQueue(int) const { throw NotImplemented(__LINE__); }
std::vector<ProcessQueueItem> DataSourceBase::GetProcessed(IdList&&) const { throw NotImplemented(__LINE__); }
// Nothing is queued and the items are not moved from, so a caller that still holds the list can
// hand it elsewhere.
void DataSourceBase::EnqueueProcess(std::vector<ProcessQueueItem>&&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::SetQueueProcessed(std::vector<ProcessQueueItem>&&) const { throw NotImplemented(__LINE__); }

// Faces.

void DataSourceBase::AddFace(FaceDataModel const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::UpdatePersonName(FaceDataModel const&) { throw NotImplemented(__LINE__); }
std::vector<FaceDataModel> DataSourceBase::GetAllFaces() const { throw NotImplemented(__LINE__); }
FaceDataModel DataSourceBase::GetPreviewFaceData(QString const&) const { throw NotImplemented(__LINE__); }

// Thumbnails and collages.

void DataSourceBase::AddPreviewCache(std::vector<CacheItem> const&) const { throw NotImplemented(__LINE__); }
// Differs from a cache that lacks the asked paths: the caller gets the error and no list, not even
// an empty one.
std::vector<DataSourceBase::StoredPreview> DataSourceBase::GetPreviewCache(std::vector<ioPath> const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::DeletePreviewCache(std::vector<ioPath> const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const&) const { throw NotImplemented(__LINE__); }
std::vector<std::pair<int, SP<Proc::IDataVideo>>> DataSourceBase::GetFacePreviewCache(std::vector<int> const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::DeleteFacePreviewCache(std::vector<int> const&) const { throw NotImplemented(__LINE__); }
DataModels DataSourceBase::GetCollagePreviewData(QString const&) const { throw NotImplemented(__LINE__); }
void DataSourceBase::RemoveCollagePreviewIds(std::vector<QString> const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const&) const { throw NotImplemented(__LINE__); }

// Search.

std::vector<SearchInfoRecord> DataSourceBase::SearchPhotos(QString const&) const { throw NotImplemented(__LINE__); }
std::vector<SearchInfoRecord> DataSourceBase::SearchAlbums(QString const&) const { throw NotImplemented(__LINE__); }
// Each kind of search has its own default, so a source can serve some and leave others; a caller
// that combines them must expect an error from any one.
std::vector<SearchInfoRecord> DataSourceBase::SearchTags(QString const&, QString const&) const { throw NotImplemented(__LINE__); }
std::vector<SearchInfoRecord> DataSourceBase::SearchCities(QString const&) const { throw NotImplemented(__LINE__); }
std::vector<SearchInfoRecord> DataSourceBase::SearchCountries(QString const&) const { throw NotImplemented(__LINE__); }
std::vector<SearchInfoRecord> DataSourceBase::SearchPhotoByDate(QDate const&, QDate const&) const { throw NotImplemented(__LINE__); }

// Icons.

QPixmap DataSourceBase::GetIcon(QString const&, StyleType) const { throw NotImplemented(__LINE__); }
QString DataSourceBase::GetIconPath(QString const&) const { throw NotImplemented(__LINE__); }

// Similar photos.

std::vector<Cluster> DataSourceBase::GetAllClusters() const { throw NotImplemented(__LINE__); }
int DataSourceBase::AddNewCluster(Cluster const&, std::vector<QString> const&) { throw NotImplemented(__LINE__); }
void DataSourceBase::UpdateCluster(Cluster const&, std::vector<QString> const&) { throw NotImplemented(__LINE__); }
std::map<QString, std::int64_t> DataSourceBase::GetSimilarPhotoId() const { throw NotImplemented(__LINE__); }
void DataSourceBase::ClearDeletedSimilarPhoto(std::vector<QString> const&) { throw NotImplemented(__LINE__); }
// The callback is not called before the throw, so work that relies on being asked whether to stop
// does not begin.
bool DataSourceBase::KeepSignatureVersion(QString const&, std::function<bool()> const&) { throw NotImplemented(__LINE__); }

// Analysis queue, read on from a place.

std::vector<ProcessQueueItem> DataSourceBase::GetProcessQueueAfter(std::int64_t, int) const { throw NotImplemented(__LINE__); }

// The person of a stored face.

int DataSourceBase::GetFacePersonId(FaceDataModel const&) const { throw NotImplemented(__LINE__); }

// Whether the catalogue keeps faces.

bool DataSourceBase::KeepsFaces() const { throw NotImplemented(__LINE__); }

// The grouped photos among some.

std::set<QString> DataSourceBase::GetGroupedPhotos(std::vector<QString> const&) const { throw NotImplemented(__LINE__); }

} // namespace Kelvor::Brisken
