/*
 * Keeps the edit history of a photo as a list of packages and a position in it: the packages
 * before the position make the current image, those from it on can be redone. Apply, Undo and Redo
 * read the state under the mutex, run the effects without it, store the new state under it again
 * and then call Notify. Notify takes the mutex itself, so it must be called with the mutex free.
 */
#include "Crestal/PhotoDrawer.h"

#include "Crestal/CrestalException.h"
#include "Crestal/IDrawerEventHandler.h"
#include "Crestal/IStatisticsEventHandler.h"
#include "Crestal/PackageRunner.h"

#include <glog/logging.h>

#include <algorithm>
#include <limits>

namespace Kelvor::Crestal {

// m_current is copied from the member, not from the parameter, which has been moved away by then;
// this needs m_original to be declared before m_current.
PhotoDrawer::PhotoDrawer(SP<Proc::IDataVideo const> original, Executor executor, IStatisticsEventHandler* statistics,
                         ErrorSink errors)
    : m_original(std::move(original)), m_current(m_original), m_executor(std::move(executor)),
      m_statisticsHandler(statistics), m_errors(std::move(errors))
{
    if (!m_original)
        VELMORA_THROW(CrestalException, "The photo core needs an image");
}

Conf::FrameInfo PhotoDrawer::GetFrameInfo(int layer) const
{
    return GetFrame(layer)->GetFrameInfo();
}

// Layer 0 is the original; any other number, such as the -1 used when saving, gives the current
// image.
SP<Proc::IDataVideo const> PhotoDrawer::GetFrame(int layer) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return layer == 0 ? m_original : m_current;
}

void PhotoDrawer::Apply(EffectsSettings const& settings, std::map<std::string, int> const&)
{
    SP<Proc::IDataVideo const> current;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        current = m_current;
    }
    // Effects may take long, so the getters are not blocked meanwhile. If one throws, nothing has
    // been changed yet.
    auto const result = PackageRunner::Run(current, settings);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The statistics are kept even when the image stays the same, but such a package adds no
        // undo step, leaves the redo steps in place and sends no event.
        m_statistics = {settings.statistic.name, settings.statistic.settings};
        if (PackageRunner::SameImage(*result, *current))
            return;
        // A new package replaces the undone ones: with 3 packages and position 1, the history is
        // cut to 1, grows to 2 and the position becomes 2. Had the save been at 3, that number
        // would soon stand for another image, so it is set to a value no position reaches.
        m_history.resize(m_position);
        if (m_savedPosition > m_position)
            m_savedPosition = std::numeric_limits<std::size_t>::max(); // the saved state is out of reach
        m_history.push_back(settings);
        m_position = m_history.size();
        m_current = result;
        ++m_counter;
    }
    // Called after the mutex is released, so the handler may call back into the drawer.
    if (m_statisticsHandler && !settings.statistic.name.empty())
        m_statisticsHandler->Event(settings.statistic.name, settings.statistic.settings);
    Notify();
}

std::uint32_t PhotoDrawer::GetChangeCounter() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counter;
}

ICrestalDrawer::Statistics PhotoDrawer::GetStatistics() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_statistics;
}

// Lists the entries of the applied packages in order; undone ones are left out, and the original
// has none.
EffectSettingsList PhotoDrawer::GetSettings(int layer) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    EffectSettingsList list;
    if (layer == 0)
        return list;
    for (std::size_t i = 0; i < m_position; ++i)
        for (auto const& entry : m_history[i].settings)
            list.push_back(entry);
    return list;
}

void PhotoDrawer::RegisterEventHandler(IDrawerEventHandler* handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (handler && std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
        m_handlers.push_back(handler);
}

void PhotoDrawer::UnregisterEventHandler(IDrawerEventHandler* handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
}

bool PhotoDrawer::CanUndo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_position > 0;
}

bool PhotoDrawer::CanRedo() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_position < m_history.size();
}

// Only the position moves back and the package stays in the history for Redo. From position 3 the
// first 2 packages are run again on the original, so an undo costs more the longer the history is.
void PhotoDrawer::Undo()
{
    std::size_t target = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_position == 0)
            return;
        target = m_position - 1;
    }
    auto const frame = Replay(target);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_position = target;
        m_current = frame;
        ++m_counter;
    }
    Notify();
}

void PhotoDrawer::Redo()
{
    EffectsSettings next;
    SP<Proc::IDataVideo const> current;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_position >= m_history.size())
            return;
        next = m_history[m_position];
        current = m_current;
    }
    // The current image already holds the earlier packages, so one run is enough: at position 1 it
    // is m_history[1], and the position becomes 2.
    auto const frame = PackageRunner::Run(current, next);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_position;
        m_current = frame;
        ++m_counter;
    }
    Notify();
}

std::size_t PhotoDrawer::GetUndoCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_position;
}

std::size_t PhotoDrawer::GetRedoCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The position never passes the size of the history, so the unsigned difference cannot wrap.
    return m_history.size() - m_position;
}

void PhotoDrawer::MarkSaved()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_savedPosition = m_position;
}

// Compares positions, not pixels: undoing or redoing back to the saved position makes the photo
// unmodified again. Both start at 0, so a photo just opened is unmodified.
bool PhotoDrawer::IsUnmodified() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_savedPosition == m_position;
}

// `count` must not pass the size of the history; 0 gives the original itself. The packages are
// copied so that they can run without the mutex.
SP<Proc::IDataVideo const> PhotoDrawer::Replay(std::size_t count) const
{
    std::vector<EffectsSettings> steps;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        steps.assign(m_history.begin(), m_history.begin() + static_cast<std::ptrdiff_t>(count));
    }
    SP<Proc::IDataVideo const> frame = m_original;
    for (auto const& step : steps)
        frame = PackageRunner::Run(frame, step);
    return frame;
}

void PhotoDrawer::Notify()
{
    std::vector<IDrawerEventHandler*> handlers;
    bool hasChanges = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        handlers = m_handlers;
        hasChanges = m_savedPosition != m_position;
    }
    for (auto* handler : handlers) {
        if (!m_executor) {
            Deliver(handler, hasChanges);
            continue;
        }
        // Keeps the drawer alive until the executor has run the event. hasChanges is the state at
        // the time of Notify, not of delivery.
        SP<PhotoDrawer> self(this);
        m_executor([self, handler, hasChanges] {
            // The handler may have left while the event travelled.
            if (self->IsRegistered(handler))
                self->Deliver(handler, hasChanges);
        });
    }
}

// If one call throws, the later calls to this handler are skipped, while the loop in Notify goes
// on to the next handler.
void PhotoDrawer::Deliver(IDrawerEventHandler* handler, bool hasChanges)
{
    try {
        handler->HandleFrame();
        handler->HandleUndo();
        handler->HandleChangeToSave(hasChanges);
    } catch (...) {
        LOG(WARNING) << "A drawer event handler failed";
        if (m_errors)
            m_errors(boost::current_exception());
    }
}

bool PhotoDrawer::IsRegistered(IDrawerEventHandler* handler) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end();
}

} // namespace Kelvor::Crestal
