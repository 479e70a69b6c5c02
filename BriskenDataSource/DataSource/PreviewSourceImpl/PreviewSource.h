#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"
#include "BriskenDataSource/DataSource/IPreviewSourceEventHandler.h"
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewImpl/PreviewImpl.h"

#include <memory>

namespace Kelvor::Brisken {

// The catalogue source of thumbnails: frames become blobs on the way in and new frames on the
// way out; after file thumbnails are stored the handler hears which items have one.
class PreviewSource : public DataSourceBase {
public:
    // The handler is not owned and must outlive the source.
    static std::unique_ptr<IDataSource> Create(std::unique_ptr<PreviewImpl>&& store,
                                               IPreviewSourceEventHandler& handler);
    PreviewSource(std::unique_ptr<PreviewImpl>&& store, IPreviewSourceEventHandler& handler);
    ~PreviewSource() override;

    void SetLocale(std::string const& locale) override;
    void AddPreviewCache(std::vector<CacheItem> const& items) const override;
    // A stored thumbnail whose blob does not hold what its header says is left out, as one missing.
    std::vector<StoredPreview> GetPreviewCache(std::vector<ioPath> const& paths) const override;
    void DeletePreviewCache(std::vector<ioPath> const& paths) const override;
    void AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const& faces) const override;
    std::vector<std::pair<int, SP<Proc::IDataVideo>>> GetFacePreviewCache(
        std::vector<int> const& faceIds) const override;
    void DeleteFacePreviewCache(std::vector<int> const& faceIds) const override;
    DataModels GetCollagePreviewData(QString const& parentId) const override;
    void RemoveCollagePreviewIds(std::vector<QString> const& itemIds) override;
    void AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const& choices) const override;

private:
    std::unique_ptr<PreviewImpl> m_store;
    IPreviewSourceEventHandler& m_handler;
};

} // namespace Kelvor::Brisken
