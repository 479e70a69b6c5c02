#pragma once

#include "SorventUtil/IProgressBar.h"

#include "Trivane/IProgressController.h"

#include <memory>

namespace Kelvor::Sorvent {

// The progress of an operation running on any thread, shown by an optional progress bar on the GUI
// thread, and the stop request the operation polls. The bar hears of the start and end on the GUI
// thread; once the bar is detached (on the GUI thread), nothing reaches it any more, even from
// notices already on their way.
class ProgressController final : public RefCounted<Core::IProgressController> {
public:
    // Create on the GUI thread; `bar` may be null.
    static SP<ProgressController> Create(IProgressBar* bar);
    ~ProgressController() override;

    void SetProgress(double progress) override;
    bool IsCancelled() const override;
    bool CheckForStop() const override;
    void Notify(int event) override;

    void SetMaximum(int maximum);
    int GetMaximum() const;
    void SetStop(bool stop);
    // GUI thread only.
    void DetachProgressBar();

private:
    explicit ProgressController(IProgressBar* bar);

    struct Link;
    std::shared_ptr<Link> m_link;
};

} // namespace Kelvor::Sorvent
