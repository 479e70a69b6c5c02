#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ICache.h"

#include "SorventUtil/IPreviewSimpleSource.h"
#include "Velmora/ioPath.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// The thumbnail cache of the tiles as one of the controller's caches: reset with the others, and
// told of files changed in place, whose cached thumbnails the modification time would not expose.
// While it lives, the catalogue's thumbnail store keeps the thumbnails that were costly to make.
class PreviewRequestManager : public QObject, public virtual Ambrel::ICache {
    Q_OBJECT
public:
    // The manager belongs to `parent`; `store` is the catalogue's thumbnail store (may be null).
    static PreviewRequestManager* Create(std::shared_ptr<Ambrel::IPreviewSimpleSource const> store, QObject* parent);
    ~PreviewRequestManager() override;

    void Reset() override;

public slots:
    void CleanupCache(std::vector<ioPath> const& paths);

private:
    PreviewRequestManager(std::shared_ptr<Ambrel::IPreviewSimpleSource const> store, QObject* parent);
};

} // namespace Kelvor::Brisken
