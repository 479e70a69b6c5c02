#include "BriskenUI/UI/Tiles/LineWidgetPool.h"

#include <QTimer>

namespace Kelvor::Brisken {

LineWidgetPool::LineWidgetPool(QObject* parent) : QObject(parent)
{}

LineWidgetPool::~LineWidgetPool()
{
    DropSpares();
}

void LineWidgetPool::Put(QString const& kind, QWidget* widget)
{
    m_spares[kind].emplace_back(widget);
    if (m_dropPosted)
        return;
    // Lines that close outside a paint pass (a reset, a hidden view) are not kept waiting for one.
    m_dropPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_dropPosted = false;
        DropSpares();
    });
}

QWidget* LineWidgetPool::Take(QString const& kind)
{
    auto found = m_spares.find(kind);
    while (found != m_spares.end() && !found->second.empty()) {
        QPointer<QWidget> widget = found->second.back();
        found->second.pop_back();
        if (widget)
            return widget;
    }
    return nullptr;
}

void LineWidgetPool::DropSpares()
{
    for (auto& [kind, widgets] : m_spares) {
        for (auto const& widget : widgets)
            delete widget.data();
    }
    m_spares.clear();
}

} // namespace Kelvor::Brisken
