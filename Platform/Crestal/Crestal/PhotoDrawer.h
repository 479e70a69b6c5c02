#pragma once

#include "Crestal/ICrestalDrawer.h"

#include <boost/exception_ptr.hpp>

#include <functional>
#include <mutex>
#include <vector>

namespace Kelvor::Crestal {

class IStatisticsEventHandler;

// The drawer of the photo core: the original frame, the packages applied to it and the current
// image. An undo replays the history from the original, so every state is what its packages make.
class PhotoDrawer final : public RefCounted<ICrestalDrawer>, public ICrestalUndoBase {
public:
    using Executor = std::function<void(std::function<void()>)>;
    using ErrorSink = std::function<void(boost::exception_ptr const&)>;

    PhotoDrawer(SP<Proc::IDataVideo const> original, Executor executor, IStatisticsEventHandler* statistics,
                ErrorSink errors);

    Conf::FrameInfo GetFrameInfo(int layer) const override;
    SP<Proc::IDataVideo const> GetFrame(int layer) const override;
    void Apply(EffectsSettings const& settings, std::map<std::string, int> const& parameters) override;
    std::uint32_t GetChangeCounter() const override;
    Statistics GetStatistics() const override;
    EffectSettingsList GetSettings(int layer) const override;
    ICrestalUndoBase& GetUndo() override { return *this; }
    void RegisterEventHandler(IDrawerEventHandler* handler) override;
    void UnregisterEventHandler(IDrawerEventHandler* handler) override;

    bool CanUndo() const override;
    bool CanRedo() const override;
    void Undo() override;
    void Redo() override;
    std::size_t GetUndoCount() const override;
    std::size_t GetRedoCount() const override;

    // The current image is the one written last.
    void MarkSaved();
    bool IsUnmodified() const;

private:
    SP<Proc::IDataVideo const> Replay(std::size_t count) const;
    void Notify();
    void Deliver(IDrawerEventHandler* handler, bool hasChanges);
    bool IsRegistered(IDrawerEventHandler* handler) const;

    mutable std::mutex m_mutex;
    SP<Proc::IDataVideo const> const m_original;
    SP<Proc::IDataVideo const> m_current;
    std::vector<EffectsSettings> m_history;
    std::size_t m_position = 0;
    std::size_t m_savedPosition = 0;
    std::uint32_t m_counter = 0;
    Statistics m_statistics;
    std::vector<IDrawerEventHandler*> m_handlers;
    Executor const m_executor;
    IStatisticsEventHandler* const m_statisticsHandler;
    ErrorSink const m_errors;
};

} // namespace Kelvor::Crestal
