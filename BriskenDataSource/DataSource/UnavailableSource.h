/*
 * Declares a data source that can be put wherever an IDataSource is expected and refuses the
 * requests it overrides. It derives from DataSourceBase, and each override below except SetLocale
 * leads to the private Fail. A virtual method of the base that is not overridden here keeps the
 * base's behaviour, so a request newly added to the base needs its own override to fail in the
 * same way.
 */
#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"

#include <memory>

namespace Kelvor::Brisken {

// Stands in the routing data source for a feature whose store this build does not have yet:
// every request routed to it fails with DataSourceNotAvailableException naming the feature;
// a locale change is accepted, since it goes to every source.
class UnavailableSource : public DataSourceBase {
public:
    // The caller owns the result and sees it only as the interface; the feature name is the one
    // that later appears in the exception.
    static std::unique_ptr<IDataSource> Create(QString const& feature);
    // Public because std::make_unique calls it from outside the class, and explicit so that a
    // QString does not turn into a source by itself.
    explicit UnavailableSource(QString const& feature);

    using DataSourceBase::GetData;
    void SetLocale(std::string const& locale) override;

    // The parameters are named here only to document them; the definitions leave them unnamed
    // because they go unused.
    bool HasChildren(QString const& id) const override;
    IdList IsChildrenOf(QString const& id, IdList&& ids) const override;
    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildDataPaths(QString const& id, bool archive) const override;
    DataModels GetChildrenWithGeo(QString const& id, bool archive) const override;
    DataModels GetChildrenTyped(QString const& id, ItemType type) const override;
    // On its own this declaration would hide the base's other GetData overloads; the using
    // declaration above keeps them callable on this type.
    DataModel GetData(QString const& id) const override;
    ItemType GetType(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;

    void AddFace(FaceDataModel const& face) override;
    void UpdatePersonName(FaceDataModel const& face) override;
    std::vector<FaceDataModel> GetAllFaces() const override;
    FaceDataModel GetPreviewFaceData(QString const& personId) const override;

    // Const although it stands for a write: the signature has to match the base exactly, or
    // override would not compile. The same holds for the other const Add and Delete methods.
    void AddPreviewCache(std::vector<CacheItem> const& items) const override;
    std::vector<std::pair<std::int64_t, SP<Proc::IDataVideo>>> GetPreviewCache(
        std::vector<ioPath> const& paths) const override;
    void DeletePreviewCache(std::vector<ioPath> const& paths) const override;
    void AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const& faces) const override;
    std::vector<SP<Proc::IDataVideo>> GetFacePreviewCache(std::vector<int> const& faceIds) const override;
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

    // These have the same signatures as in SimilarDataSource, so a caller working through the
    // interface needs no separate path and only has to handle the exception.
    std::vector<Cluster> GetAllClusters() const override;
    int AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override;
    void UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds) override;
    std::map<QString, std::int64_t> GetSimilarPhotoId() const override;
    void ClearDeletedSimilarPhoto(std::vector<QString> const& photoIds) override;

private:
    // [[noreturn]] is what lets overrides with a result type consist of this call alone, so every
    // path through Fail must throw.
    [[noreturn]] void Fail() const;

    // The source's own copy, so the string passed to Create need not outlive the call.
    QString m_feature;
};

} // namespace Kelvor::Brisken
