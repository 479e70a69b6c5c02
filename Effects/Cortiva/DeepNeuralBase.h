/*
 * Wraps each run of an effect in a settings check and a count, and leaves the work itself to the
 * derived class. Process tests the held settings, calls ProcessImpl and then raises the count that
 * GetStatistic reports. The general SetSettings casts and forwards to the typed virtual one, which
 * a derived class may override.
 */
#pragma once

#include "Dialmora/ImplPhotoNames.h"
#include "Trivane/EffectException.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/IOneInputEffectVideo.h"
#include "Velmora/Timer.h"

#include <cstdint>
#include <typeinfo>

namespace Kelvor::Proc::NN {

// The effect base of the neural predictor: typed settings, statistics and the run count. A run needs
// valid settings; the work is ProcessImpl's.
template <class EffectType, class SettingsType>
class DeepNeuralBase : public EffectType {
public:
    explicit DeepNeuralBase(SP<IFactoryDataVideo const> const& frameFactory) : m_frameFactory(frameFactory) {}

    void Process(SP<IDataVideo>& frame) override
    {
        if (!m_settings.IsValid())
            VELMORA_THROW(EffectException, "Settings required");
        ProcessImpl(frame);
        // Reached only when ProcessImpl returns, so a run that throws is not counted.
        ++m_runCount;
    }
    void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>&) override {}
    void Reset() override { m_settings = SettingsType(); }
    Core::Property GetSettings() const override { return Core::Property(); }
    Settings const& GetSettingsBase() const override { return m_settings; }
    void SetSettings(Core::Property const&) override {}
    // The reference cast throws std::bad_cast for settings of another type, before the held ones
    // change.
    void SetSettings(Settings const& settings) override { SetSettings(dynamic_cast<SettingsType const&>(settings)); }
    virtual void SetSettings(SettingsType const& settings)
    {
        if (m_settings == settings)
            return;
        // Reset is virtual, so a derived class can drop state tied to the old settings before the
        // new ones are stored.
        Reset();
        m_settings = settings;
    }
    Core::Property GetStatistic() const override
    {
        Core::Property statistics = Core::MakeStatistics("GetStatistic", m_elapsed, m_runCount);
        statistics.SetChildT(Core::PerformanceTimer::IMPL_NAME, SettingsType::CLASS_ID + "_" + ImplPhotoNames::NN);
        UpdateStatistic(statistics);
        return statistics;
    }
    virtual void UpdateStatistic(Core::Property&) const {}

protected:
    virtual void ProcessImpl(SP<IDataVideo>& frame) = 0;

    SettingsType m_settings;
    SP<IFactoryDataVideo const> m_frameFactory;
    std::int64_t m_elapsed = 0;
    std::uint64_t m_runCount = 0;
};

} // namespace Kelvor::Proc::NN
