/*
 * Steps through the rows with a single-shot timer that SetWorkspaceController rearms, so a slow
 * photo delays the show instead of letting steps pile up. Step and Prev move m_currentIndex and
 * pass it to m_show, but reaching m_startIndex stops the show without showing anything.
 */
#include "BriskenUI/UI/Viewer/ImageSwitcher.h"

namespace Kelvor::Brisken {

ImageSwitcher::ImageSwitcher(QObject* parent, int startRow, int count, std::function<void(int)> show)
    : QObject(parent), m_startIndex(startRow), m_currentIndex(startRow), m_count(count), m_show(std::move(show)),
      m_timer(this)
{
    m_timer.setInterval(DEFAULT_DELAY_MS);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { Step(false); });
}

ImageSwitcher::~ImageSwitcher() = default;

void ImageSwitcher::Start()
{
    m_running = true;
    m_timer.start();
}

void ImageSwitcher::Stop(bool notify)
{
    m_running = false;
    m_timer.stop();
    // The row where the show stopped becomes the start, and so the end, of the next one.
    m_startIndex = m_currentIndex;
    if (notify)
        emit finished();
}

void ImageSwitcher::Next()
{
    Step(true);
}

void ImageSwitcher::Prev()
{
    m_currentIndex = Wrap(m_currentIndex - 1);
    // Stepping back to the start stops quietly: finished() is not emitted.
    if (m_currentIndex == m_startIndex) {
        Stop(false);
        return;
    }
    m_timer.stop();
    if (m_show)
        m_show(m_currentIndex);
}

void ImageSwitcher::SetStartIndex(int row)
{
    m_startIndex = row;
    m_currentIndex = row;
}

void ImageSwitcher::SetDelay(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

void ImageSwitcher::SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    if (m_running)
        m_timer.start();
}

void ImageSwitcher::Step(bool stopTimerFirst)
{
    m_currentIndex = Wrap(m_currentIndex + 1);
    if (m_currentIndex == m_startIndex) {
        Stop(true);
        return;
    }
    if (stopTimerFirst)
        m_timer.stop();
    if (m_show)
        m_show(m_currentIndex);
}

// A list of no rows has no photo to show: every step comes back to the start.
int ImageSwitcher::Wrap(int row) const
{
    if (m_count < 1)
        return m_startIndex;
    // Adding the count brings a negative remainder into range: with 5 rows, -1 becomes 4 and 5
    // becomes 0.
    return ((row % m_count) + m_count) % m_count;
}

} // namespace Kelvor::Brisken
