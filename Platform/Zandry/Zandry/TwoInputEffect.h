/*
 * Carries a two-input effect from typed settings to a processed frame. Settings arrive as an S
 * object, since the property-tree overload throws, and Process hands both frames to the derived
 * Work, which may replace the first through its reference.
 */
#pragma once

#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/ITwoInputEffectVideo.h"
#include "Trivane/ProcException.h"

#include <cstdint>
#include <typeinfo>

namespace Kelvor::Proc {

// What a simple two-input effect of the generic effects library shares: typed settings, a frame
// factory, a call count. The effect supplies Work.
template <class S>
class TwoInputEffect : public RefCounted<ITwoInputEffectVideo> {
public:
    explicit TwoInputEffect(SP<IFactoryDataVideo const> frames)
        : m_frames(frames ? frames : IFactoryDataVideo::Default())
    {}

    Core::Property GetSettings() const override { return Core::Property(S::CLASS_ID); }
    void SetSettings(Core::Property const&) override
    {
        VELMORA_THROW(ProcException, "Settings of " + S::CLASS_ID + " are not read from a property tree");
    }
    // Restores default settings only; the call count runs on.
    void Reset() override { m_settings = S(); }
    Core::Property GetStatistic() const override
    {
        Core::Property statistic(S::CLASS_ID);
        statistic["calls"] = std::to_string(m_calls);
        return statistic;
    }
    // Settings of another type make the cast throw std::bad_cast before the assignment, so the
    // current ones stay.
    void SetSettings(Settings const& settings) override { m_settings = dynamic_cast<S const&>(settings); }
    Settings const& GetSettingsBase() const override { return m_settings; }

    void Process(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) override
    {
        Work(frame, second);
        // Counted after Work, so a call that throws is not included.
        ++m_calls;
    }

protected:
    virtual void Work(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) = 0;

    S m_settings;
    SP<IFactoryDataVideo const> m_frames;
    std::uint64_t m_calls = 0;
};

} // namespace Kelvor::Proc
