#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IFileAccessLocker.h"

#include "Nervil/IGeoManager.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace Kelvor::Brisken {

// Re-reads catalogue photos whose files changed on disk, under each file's lock, and reports them in
// bursts: once no read is queued or running and none has been asked for during a short wait, every
// refreshed item goes out as beforeDataUpdated and then dataUpdated.
class UpdateFilesManager : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds FLUSH_DELAY{200};

    // Neither the geo manager nor the locker is owned; both must outlive the manager.
    UpdateFilesManager(Ambrel::IGeoManager& geoManager, IFileAccessLocker& locker,
                       std::chrono::milliseconds flushDelay = FLUSH_DELAY);
    ~UpdateFilesManager() override;

public slots:
    void OnRegisterRequest(const DataModel& item);

signals:
    void beforeDataUpdated(const DataModels& items);
    void dataUpdated(const DataModels& items);

private:
    void OnUpdated(DataModels&& items);

    Ambrel::IGeoManager& m_geoManager;
    IFileAccessLocker& m_locker;
    std::chrono::milliseconds const m_flushDelay;
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
