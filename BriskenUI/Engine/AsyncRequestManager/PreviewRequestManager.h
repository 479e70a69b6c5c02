#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ICache.h"

#include "Velmora/ioPath.h"

#include <QObject>

#include <vector>

namespace Kelvor::Brisken {

// The thumbnail cache of the tiles as one of the controller's caches: reset with the others, and
// told of files changed in place, whose cached thumbnails the modification time would not expose.
class PreviewRequestManager : public QObject, public virtual Ambrel::ICache {
    Q_OBJECT
public:
    // The manager belongs to `parent`.
    static PreviewRequestManager* Create(QObject* parent);

    void Reset() override;

public slots:
    void CleanupCache(std::vector<ioPath> const& paths);

private:
    explicit PreviewRequestManager(QObject* parent);
};

} // namespace Kelvor::Brisken
