#pragma once

#include <QObject>

#include <atomic>

namespace Kelvor::Brisken {

// The progress of a threaded batch rename and the user's stop request. Made on the GUI thread; its
// operations are safe from any thread and reach the bar through queued signals, so a bar that is
// gone with its parent is simply no longer told.
class RenameProgress : public QObject {
    Q_OBJECT
public:
    enum class NotifyEvent : int { Start = 1, End = 2, Stop = 3 };

    RenameProgress();
    ~RenameProgress() override;

    void Notify(NotifyEvent event);
    void SetMaximum(long long maximum);
    void IncProgress(long long step);
    bool CheckForStop() const;

public slots:
    void OnStopRequested();

signals:
    void notified(int event);
    void progressChanged(long long value, long long maximum);

private:
    std::atomic<long long> m_maximum{0};
    std::atomic<long long> m_progress{0};
    std::atomic<bool> m_stopRequested{false};
};

} // namespace Kelvor::Brisken
