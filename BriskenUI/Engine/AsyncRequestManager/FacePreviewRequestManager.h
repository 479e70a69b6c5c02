#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ICache.h"

#include "AmbrelInt/IPreviewRequester.h"
#include "Velmora/ioPath.h"
#include "Zandry/CropInfo.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace Kelvor::Brisken {

class IDataSource;

// Makes the 120 x 120 thumbnails of faces on a small pool of worker threads, keeps them in memory
// and in the catalogue, and hands them to the asking client on the GUI thread.
class FacePreviewRequestManager : public QObject, public virtual Ambrel::ICache {
    Q_OBJECT
public:
    static constexpr int THUMBNAIL_SIDE = 120;

    struct Timing {
        // How long a request waits before a worker takes it, so that a client that goes at once costs nothing.
        std::chrono::milliseconds dispatchDelay{50};
        // How long after the last new thumbnail the pending ones are written to the catalogue.
        std::chrono::milliseconds writeDelay{1000};
        // Workers of the pool; 0 for half the processors, at least one.
        int workers = 0;
    };

    // The manager belongs to `parent`; all its workers run when this returns.
    static Ambrel::ICache* Create(std::shared_ptr<IDataSource> const& dataSource, QObject* parent);
    static Ambrel::ICache* Create(std::shared_ptr<IDataSource> const& dataSource, QObject* parent,
                                  Timing const& timing);

    // Half of `processors`, at least one.
    static int PoolSize(int processors);

    ~FacePreviewRequestManager() override;

    // Forgets the thumbnails kept in memory; those waiting for the catalogue are still written.
    void Reset() override;

public slots:
    void OnRegisterRequest(Ambrel::IPreviewRequester* requester, int faceId, const ioPath& photo,
                           const Proc::CropInfo& rectangle);
    void OnUnregisterRequest(Ambrel::IPreviewRequester* requester);

private:
    FacePreviewRequestManager(std::shared_ptr<IDataSource> const& dataSource, QObject* parent, Timing const& timing);

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
