#pragma once

#include "Crestal/EffectsSettings.h"
#include "Crestal/ICrestalUndoBase.h"

#include "Fenwarp/FrameInfo.h"
#include "Trivane/IDataVideo.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Kelvor::Crestal {

class IDrawerEventHandler;

// The image side of an open photo: applies packages, keeps the edit history, reports changes.
// Layer -1 is the current image, layer 0 the photo as opened (upright).
class ICrestalDrawer : public virtual IRefCountable {
public:
    using Statistics = std::pair<std::string, std::map<std::string, std::string>>;

    virtual Conf::FrameInfo GetFrameInfo(int layer) const = 0;
    virtual SP<Proc::IDataVideo const> GetFrame(int layer) const = 0;
    // Applies the package to the current image as one undoable step; a package that leaves the
    // pixels as they were adds no step and leaves the change counter. Throws on a failing effect,
    // and then nothing changes.
    virtual void Apply(EffectsSettings const& settings, std::map<std::string, int> const& parameters) = 0;
    // Moves whenever the current image changes (apply, undo, redo).
    virtual std::uint32_t GetChangeCounter() const = 0;
    // The statistics record of the package applied last: event name and parameters.
    virtual Statistics GetStatistics() const = 0;
    // The effect settings that made the current image from the original, in order.
    virtual EffectSettingsList GetSettings(int layer) const = 0;
    virtual ICrestalUndoBase& GetUndo() = 0;

    virtual void RegisterEventHandler(IDrawerEventHandler* handler) = 0;
    virtual void UnregisterEventHandler(IDrawerEventHandler* handler) = 0;
};

} // namespace Kelvor::Crestal
