#include "BriskenUI/UI/Navigation/BackStack.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::Brisken {

BackStack::BackStack() = default;

BackStack::~BackStack()
{
    ResetStack();
}

void BackStack::Add(std::unique_ptr<BackStackItem>&& item)
{
    if (item)
        m_items.push_back(std::move(item));
}

void BackStack::Back()
{
    if (m_backPending)
        return;
    m_backPending = true;
    // The timer may fire after the stack is gone; the token tells.
    std::weak_ptr<bool> alive = m_alive;
    QTimer::singleShot(0, [alive, this] {
        if (alive.lock())
            BackImpl();
    });
}

bool BackStack::IsEmpty() const
{
    return m_items.empty();
}

void BackStack::ResetStack()
{
    while (!m_items.empty())
        m_items.pop_back();
    m_items.shrink_to_fit();
}

void BackStack::AddSelected(QString const& id)
{
    for (auto& item : m_items)
        item->AddSelected(id);
}

BriskenState BackStack::GetLastState() const
{
    return m_items.empty() ? BriskenState::Default : m_items.back()->GetBackFunctionState();
}

void BackStack::ExecuteTop()
{
    BackImpl();
}

void BackStack::PopTop()
{
    m_items.pop_back();
}

bool BackStack::RunTop()
{
    if (!(*m_items.back())())
        return false;
    PopTop();
    return true;
}

void BackStack::BackImpl()
{
    m_backPending = false;
    while (!m_items.empty()) {
        try {
            BackFunctionType const type = m_items.back()->GetBackFunctionType();
            if (!RunTop() || type == BackFunctionType::Single)
                return;
            while (!m_items.empty() && m_items.back()->GetBackFunctionType() == type) {
                if (!RunTop())
                    return;
            }
            return;
        } catch (DataSourceException const& e) {
            LOG(WARNING) << "BackImpl exception: " << GetDescription(e);
            if (!m_items.empty())
                PopTop();
        }
    }
}

} // namespace Kelvor::Brisken
