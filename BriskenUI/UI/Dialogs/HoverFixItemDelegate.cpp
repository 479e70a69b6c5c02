/*
 * Draws an item as nothing but its icon and handles the tool tips of the items itself. Painting
 * picks the icon mode from the item's state and leaves disabled items to the base class. Tips
 * appear on hover through helpEvent and on a mouse release through editorEvent; the hover tip
 * starts a timer with the shared duration, which then hides it.
 */
#include "BriskenUI/UI/Dialogs/HoverFixItemDelegate.h"

#include <QCursor>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <atomic>

namespace Kelvor::Brisken {
namespace {

std::atomic<int> g_toolTipDuration{3000};

QIcon::Mode IconMode(QStyleOptionViewItem const& option)
{
    // Selection is tested before hover, so a selected item under the mouse keeps its selected
    // look.
    if (option.state & QStyle::State_Selected)
        return QIcon::Selected;
    if (option.state & QStyle::State_MouseOver)
        return QIcon::Active;
    return QIcon::Normal;
}

void ShowToolTip(QModelIndex const& index)
{
    QToolTip::showText(QCursor::pos(), index.data(Qt::ToolTipRole).toString());
    // Showing an empty text is how QToolTip is told to hide. The duration is read here, so a new
    // value counts from the next tip on.
    QTimer::singleShot(g_toolTipDuration.load(), [] { QToolTip::showText(QCursor::pos(), QString()); });
}

} // namespace

HoverFixItemDelegate::HoverFixItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{}

void HoverFixItemDelegate::SetToolTipDuration(int milliseconds)
{
    g_toolTipDuration = milliseconds;
}

void HoverFixItemDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    if (!(option.state & QStyle::State_Enabled)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The pixmap is drawn from the item's top left corner without stretching, so an icon smaller
    // than the item leaves the rest bare.
    auto const icon = index.data(Qt::DecorationRole).value<QIcon>();
    painter->drawPixmap(option.rect.topLeft(), icon.pixmap(option.rect.size(), IconMode(option), QIcon::Off));
}

bool HoverFixItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, QStyleOptionViewItem const& option,
                                       QModelIndex const& index)
{
    if (event->type() == QEvent::MouseButtonRelease && index.isValid())
        QToolTip::showText(QCursor::pos(), index.data(Qt::ToolTipRole).toString());
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool HoverFixItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                                     QModelIndex const& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid())
        ShowToolTip(index);
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace Kelvor::Brisken
