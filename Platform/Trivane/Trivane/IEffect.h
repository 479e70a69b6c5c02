#pragma once

#include "Trivane/IData.h"
#include "Trivane/IProgressController.h"
#include "Trivane/Settings.h"
#include "Trivane/TimeToProgress.h"

#include "Velmora/Property.h"

#include <vector>

namespace Kelvor::Proc {

// Virtual base of every effect. The progress operations are implemented here.
class IEffect : public virtual IRefCountable {
public:
    IEffect() = default;
    explicit IEffect(TimeToProgress const& progress) : m_progress(progress) {}
    ~IEffect() override = default;

    virtual Core::Property GetSettings() const = 0;
    virtual void SetSettings(Core::Property const& settings) = 0;
    virtual void Reset() = 0;
    virtual void ProcessData(std::vector<SP<IData>> const& data) = 0;
    virtual Core::Property GetStatistic() const = 0;
    virtual void SetSettings(Settings const& settings) = 0;
    virtual Settings const& GetSettingsBase() const = 0;

    virtual void SetProgressController(SP<Core::IProgressController> const& controller);
    virtual TimeToProgress& GetProgress();
    virtual TimeToProgress const& GetProgress() const;
    virtual void SetProgress(TimeToProgress const& progress);

protected:
    // Reports the time figure t through the progress mapping to the controller, when one is set.
    void ReportProgress(std::int64_t t) const;
    SP<Core::IProgressController> const& GetProgressController() const { return m_controller; }

private:
    TimeToProgress m_progress;
    SP<Core::IProgressController> m_controller;
};

} // namespace Kelvor::Proc
