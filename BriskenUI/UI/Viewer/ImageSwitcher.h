#pragma once

#include "SorventUtil/IWorkspaceUser.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace Kelvor::Brisken {

// Paces the slide show over the viewer's ribbon: each switch waits one delay after the workspace has
// the newly shown photo, and the show ends by itself when it comes back to the row where it started.
class ImageSwitcher : public QObject, public virtual Sorvent::IWorkspaceUser {
    Q_OBJECT

public:
    static int const DEFAULT_DELAY_MS = 3000;

    ImageSwitcher(QObject* parent, int startRow, int count, std::function<void(int)> show);
    ~ImageSwitcher() override;

    void Start();
    void Stop(bool notify);
    void Next();
    void Prev();
    void SetStartIndex(int row);
    void SetDelay(int milliseconds);
    bool IsRunning() const { return m_running; }

    void SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller) override;

signals:
    void finished();

private:
    void Step(bool stopTimerFirst);
    int Wrap(int row) const;

    int m_startIndex;
    int m_currentIndex;
    int const m_count;
    std::function<void(int)> m_show;
    bool m_running = false;
    QTimer m_timer;
};

} // namespace Kelvor::Brisken
