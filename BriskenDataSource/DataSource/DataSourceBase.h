/*
 * Declares a default for the catalogue operations of IDataSource, so that a concrete source
 * derives from this class and overrides the part it serves. Calls arrive through the interface and
 * reach either the source's override or the throwing default, which makes an unserved operation
 * show at run time and not when compiling. The class adds no data members and so no state to share
 * or set up.
 */
#pragma once

#include "BriskenDataSource/DataSource/IDataSource.h"

namespace Kelvor::Brisken {

// Base of every catalogue source: each operation that a source does not serve throws
// std::runtime_error naming this base's source file and the line of the default.
class DataSourceBase : public IDataSource {
public:
    DataSourceBase() = default;
    ~DataSourceBase() override;

    // The override marks tie these declarations to the interface: a signature changed there stops
    // the build until the declaration here and its definition are changed too.
    std::unique_ptr<Ambrel::ISQLTransaction> Start(std::string const& name) override;

    // The two overloads share a name, so a derived class that declares one hides the other for
    // calls made on the derived type; calls through IDataSource still see both. The same holds for
    // the two GetData methods.
    IdList AddDataToParent(QString const& parentId, DataModels const& items, AttributeMap const& attributes) override;
    void AddDataToParent(QString const& parentId, DataModel const& item, Attributes const& attributes) override;
    ChildrenList AddChildrenToParents(ChildrenList const& links) override;
    bool HasChildren(QString const& id) const override;
    // The rvalue reference lets an override take the ids over without copying, so a caller should
    // treat a list it passed as used up once an override has run.
    IdList IsChildrenOf(QString const& id, IdList&& ids) const override;
    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildDataPaths(QString const& id, bool archive) const override;
    DataModels GetChildrenByNames(QString const& id, std::vector<QString> const& names, ItemType type) const override;
    DataModels GetChildrenWithGeo(QString const& id, bool archive) const override;
    DataModels GetChildrenTyped(QString const& id, ItemType type) const override;
    QString GetDataAttribute(QString const& id, DataAttributeId const& attribute) const override;
    AttributeMap GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                        bool archive) const override;
    DataModel GetData(QString const& id) const override;
    DataModels GetData(IdList&& ids) const override;
    DataModels GetDataByPath(DataModels const& items) const override;
    DataModel GetParentData(QString const& id) const override;
    DataModels GetLastImportedNonAlbumedPhoto(QDateTime const& importTime) const override;
    ItemType GetType(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;
    void DeleteData(IdList const& ids) override;
    void DeleteDataPermanently(IdList const& ids) override;
    void RestoreData(IdList const& ids) override;
    // Const although it is an update: the mark says that the source object is unchanged, not that
    // the catalogue is. An override cannot assign ordinary members here and has to write through
    // something it points to.
    void UpdateData(DataModels const& items) const override;
    void SetDataAttributes(AttributeMap const& attributes, bool insert) const override;
    IdList RemoveChildren(QString const& parentId, IdList const& ids) const override;
    void SetLocale(std::string const& locale) override;
    // Both cleanups are ordinary operations with a throwing default; the base does not call them
    // from its constructor or destructor, so the owner must.
    void CleanupOnExit() const override;
    void CleanupOnStart() const override;
    Permutation GetChildPermutation(QString const& id) const override;
    void UpdateChildPermutation(QString const& id, Permutation const& positions) const override;
    QString GetNameUnlocalized(QString const& name) const override;
    int RemoveTagsFromData(IdList const& ids, IdList const& tags) const override;
    void UdpateDataName(std::vector<std::pair<QString, QString>> const& idNames) const override;
    void EraseGPSInfo(std::vector<ioPath> const& paths) const override;
    bool CheckTagged(IdList const& ids) const override;
    int AddTags(IdList const& ids, IdList const& tags) const override;
    IdList GetTags(IdList const& ids) const override;
    QString GetConstant(QString const& key) const override;
    void SetConstant(QString const& key, QString const& value) override;
    void CopyParents(QString const& id, DataModels const& items) override;
    // The queue operations are independent defaults. A source that serves the queue has to
    // override each one its callers use, as none of them is built on another here.
    std::vector<ProcessQueueItem> GetProcessQueue(int count) const override;
    std::vector<ProcessQueueItem> GetProcessQueueAfter(std::int64_t position, int count) const override;
    std::vector<ProcessQueueItem> GetProcessed(IdList&& ids) const override;
    void EnqueueProcess(std::vector<ProcessQueueItem>&& items) const override;
    void SetQueueProcessed(std::vector<ProcessQueueItem>&& items) const override;

    void AddFace(FaceDataModel const& face) override;
    void UpdatePersonName(FaceDataModel const& face) override;
    std::vector<FaceDataModel> GetAllFaces() const override;
    FaceDataModel GetPreviewFaceData(QString const& personId) const override;
    int GetFacePersonId(FaceDataModel const& face) const override;
    // Callers can ask this ahead of the face operations above, provided that the source overrides
    // it; the default gives no answer.
    bool KeepsFaces() const override;

    // Const as well, so a cache can be filled through a const source; an override that keeps
    // previews in ordinary members would need them mutable.
    void AddPreviewCache(std::vector<CacheItem> const& items) const override;
    std::vector<StoredPreview> GetPreviewCache(std::vector<ioPath> const& paths) const override;
    void DeletePreviewCache(std::vector<ioPath> const& paths) const override;
    void AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const& faces) const override;
    std::vector<std::pair<int, SP<Proc::IDataVideo>>> GetFacePreviewCache(
        std::vector<int> const& faceIds) const override;
    void DeleteFacePreviewCache(std::vector<int> const& faceIds) const override;
    DataModels GetCollagePreviewData(QString const& parentId) const override;
    void RemoveCollagePreviewIds(std::vector<QString> const& itemIds) override;
    void AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const& choices) const override;

    std::vector<SearchInfoRecord> SearchPhotos(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchAlbums(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchTags(QString const& parentId, QString const& text) const override;
    std::vector<SearchInfoRecord> SearchCities(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchCountries(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchPhotoByDate(QDate const& from, QDate const& to) const override;

    QPixmap GetIcon(QString const& id, StyleType style) const override;
    QString GetIconPath(QString const& id) const override;

    std::vector<Cluster> GetAllClusters() const override;
    // Not const, unlike many other writes of this class, so a caller needs a source it may change.
    int AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override;
    void UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override;
    std::map<QString, std::int64_t> GetSimilarPhotoId() const override;
    std::set<QString> GetGroupedPhotos(std::vector<QString> const& photoIds) const override;
    void ClearDeletedSimilarPhoto(std::vector<QString> const& photoIds) override;
    // The callback is passed by const reference and belongs to the caller; an override that keeps
    // it beyond the call must copy it.
    bool KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped) override;
};

} // namespace Kelvor::Brisken
