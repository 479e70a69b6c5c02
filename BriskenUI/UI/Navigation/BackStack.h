#pragma once

#include "BriskenUI/UI/Navigation/BackStackItem.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// The back stack: entries pushed before deeper screens, popped by deferred or immediate back steps.
class BackStack : public IBackStack {
public:
    BackStack();
    ~BackStack() override;

    void Add(std::unique_ptr<BackStackItem>&& item) override;
    void Back() override;
    bool IsEmpty() const override;
    void ResetStack() override;
    void AddSelected(QString const& id) override;
    BriskenState GetLastState() const override;
    void ExecuteTop() override;

private:
    void BackImpl();
    // Runs the top entry and pops it on success; throws what its function throws.
    bool RunTop();
    void PopTop();

    std::vector<std::unique_ptr<BackStackItem>> m_items;
    bool m_backPending = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace Kelvor::Brisken
