/*
 * Draws the icon of a cell centred, with both the cell size and the icon size taken from the model
 * rather than from the view. The model is asked for them at an invalid index, since they hold for
 * the whole grid.
 */
#include "BriskenUI/UI/Dialogs/ResourceIconDelegate.h"

#include "BriskenUI/Model/ModelResourceIcon.h"

#include <QIcon>
#include <QPainter>

namespace Kelvor::Brisken {

ResourceIconDelegate::ResourceIconDelegate(QAbstractItemModel* model, QObject* parent)
    : QStyledItemDelegate(parent), model(model)
{}

QSize ResourceIconDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
    return model ? model->data(QModelIndex(), ModelResourceIcon::RoleItemSize).toSize() : QSize();
}

void ResourceIconDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    QIcon::Mode mode = QIcon::Normal;
    // Hover outranks selection here, and a disabled cell falls to the base class only when it is
    // neither.
    if (option.state & QStyle::State_MouseOver) {
        mode = QIcon::Active;
    } else if (option.state & QStyle::State_Selected) {
        mode = QIcon::Selected;
    } else if (!(option.state & QStyle::State_Enabled)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QSize const size = model ? model->data(QModelIndex(), ModelResourceIcon::RoleIconSize).toSize() : QSize();
    QRect const& rect = option.rect;
    // A cell of 80 by 80 at (10, 0) with an icon of 48 by 48 puts the icon at (26, 16).
    QPoint const at(rect.left() + rect.width() / 2 - size.width() / 2,
                    rect.top() + rect.height() / 2 - size.height() / 2);
    painter->drawPixmap(at, index.data(Qt::DecorationRole).value<QIcon>().pixmap(size, mode, QIcon::Off));
}

} // namespace Kelvor::Brisken
