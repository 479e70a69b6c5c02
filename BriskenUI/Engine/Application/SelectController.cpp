/*
 * Turns mouse and context-menu events of a watched widget into calls on the selecter, which is
 * looked up once at construction and may be null. The event filter clears the selection directly
 * on a plain left press; for a context-menu event it shows a menu whose single entry depends on
 * the current counts.
 */
#include "BriskenUI/Engine/Application/SelectController.h"

#include "BriskenUI/Engine/Application/ISelecter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace Kelvor::Brisken {
namespace {

ISelecter* SelecterOf(IUIController* controller)
{
    return controller ? controller->GetSelecter() : nullptr;
}

} // namespace

SelectController::SelectController(QObject* parent) : QObject(parent), m_selecter(SelecterOf(GetUIController()))
{}

void SelectController::SubscribeRemoveSelectionOnClick(QWidget* widget)
{
    // The widget is the filter's parent, so Qt deletes the filter together with it.
    widget->installEventFilter(new SelectController(widget));
}

void SelectController::ConfigureContextMenu(QMenu& menu)
{
    if (!m_selecter || m_selecter->GetCount() == 0)
        return;
    auto* action = new QAction(&menu);
    menu.addAction(action);
    ISelecter* selecter = m_selecter;
    // With 5 items and 5 selected the entry clears the selection; with 3 selected it selects all.
    if (m_selecter->GetCount() <= m_selecter->GetSelectedCount()) {
        action->setText(QObject::tr("Remove selection"));
        connect(action, &QAction::triggered, this, [selecter] { selecter->UnselectAll({}); });
        return;
    }
    action->setText(QObject::tr("Select all"));
    connect(action, &QAction::triggered, this, [selecter] { selecter->SelectAll(); });
}

bool SelectController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        ShowContextMenu();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonPress || !m_selecter)
        return QObject::eventFilter(watched, event);
    auto const* mouse = static_cast<QMouseEvent*>(event);
    // A press with Ctrl or Shift held leaves the selection untouched here.
    if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier && m_selecter->GetSelectedCount() > 0)
        m_selecter->UnselectAll({});
    // The base filter returns false, so the widget still receives the press.
    return QObject::eventFilter(watched, event);
}

void SelectController::ShowContextMenu()
{
    QMenu menu;
    ConfigureContextMenu(menu);
    if (!menu.actions().isEmpty())
        menu.exec(QCursor::pos());
}

} // namespace Kelvor::Brisken
