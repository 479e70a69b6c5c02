#pragma once

#include "BriskenDataSource/DataSource/PreviewSourceImpl/IPreviewBaseContainer.h"
#include "BriskenDataSource/DatabaseUser.h"

#include <memory>

namespace Kelvor::Brisken {

// The store of thumbnail blobs by file path and by face id, and of the collage members of albums
// and folders. Blobs are opaque here. Writes that fail are logged and thrown after rolling back;
// look-ups that fail are logged and keep what they found.
class PreviewImpl : public DatabaseUser {
public:
    static std::unique_ptr<PreviewImpl> Create(SP<Ambrel::IDataBaseConnection> const& connection);
    explicit PreviewImpl(SP<Ambrel::IDataBaseConnection> const& connection);
    ~PreviewImpl() override;

    void AddPreviewCache(IPreviewBaseContainer& container);
    void GetPreviewCache(IPreviewBaseContainer& container) const;
    void DeletePreviewCache(IPreviewBaseContainer& container);
    void AddFacePreviewCache(IPreviewBaseContainer& container);
    void GetFacePreviewCache(IPreviewBaseContainer& container) const;
    // Face thumbnails go only with their face.
    void DeleteFacePreviewCache(IPreviewBaseContainer& container);
    // The collage members of the carrier's id, in the order they were added; failures pass on.
    void GetAlbumPreviewData(IPreviewBaseContainer& container) const;
    void RemoveCollagePreviewIds(IPreviewBaseContainer& container);
    void AddAlbumPreviewIds(IPreviewBaseContainer const& container);
};

} // namespace Kelvor::Brisken
