#include "BriskenUI/UI/Dialogs/EditTagDelegate.h"

#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/ModelEditTag.h"

#include "Quolm/ThemePalette.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

QColor const TEXT_COLOR = App::ThemeColor(App::ThemeRole::TagText);
QColor const HOVER_COLOR = App::ThemeColor(App::ThemeRole::TagHover);
QString const NEW_TAG_ICON = QStringLiteral(":/BriskenUI/EditTagDialog/New/%1.png");
QString const DELETE_ICON = QStringLiteral(":/BriskenUI/EditTagDialog/Delete/%1.png");
char const* const DATA_NAME_CONTEXT = "BriskenDataName";
char const* const CREATE_TAG_CONTEXT = "BriskenCreateTagContext";
QSize const ROW_SIZE(180, 36);
int const BOLD = 75;
int const NAME_LEFT = 42;
int const NAME_GAP = 8;

} // namespace

EditTagDelegate::EditTagDelegate(QPointer<QAbstractItemView> view, QPointer<QAbstractItemModel> model,
                                 bool showDeleteButton, QObject* parent)
    : QStyledItemDelegate(parent), view(view), model(model), showDeleteButton(showDeleteButton)
{}

QSize EditTagDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
    return ROW_SIZE;
}

QPoint EditTagDelegate::GetCursorPos() const
{
    if (!view)
        return QCursor::pos();
    return view->viewport()->mapFromGlobal(QCursor::pos());
}

QRect EditTagDelegate::GetDeleteButtonRect(QStyleOptionViewItem const& option) const
{
    int const right = option.rect.right();
    int const middle = option.rect.top() + option.rect.height() / 2;
    return QRect(QPoint(right - 25, middle - 6), QPoint(right - 12, middle + 7));
}

void EditTagDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    QRect const& rect = option.rect;
    bool const selected = option.state & QStyle::State_Selected;
    bool const hovered = rect.contains(GetCursorPos());
    StyleType style = selected ? StyleType::Selected : StyleType::Normal;
    if (hovered && !selected && (option.state & QStyle::State_Enabled)) {
        painter->fillRect(rect, HOVER_COLOR);
        style = StyleType::Hover;
    }
    bool const createRow = index.data(ModelEditTag::RoleIsCreateRow).toBool();
    QPixmap icon;
    char const* context = DATA_NAME_CONTEXT;
    if (createRow) {
        QFont font = painter->font();
        font.setWeight(BOLD);
        painter->setFont(font);
        icon = QPixmap(NEW_TAG_ICON.arg(IconHelper::TypeToString(style)));
        context = CREATE_TAG_CONTEXT;
    } else if (auto* icons = index.data(ModelEditTag::RoleIconSource).value<IIconSource*>()) {
        icon = icons->GetIcon(index.data(ModelEditTag::RoleId).toString(), style);
    }
    int const middle = rect.top() + rect.height() / 2;
    painter->drawPixmap(rect.left() + 12, middle - icon.height() / 2, icon);
    painter->setPen(TEXT_COLOR);
    QByteArray const name = index.data(ModelEditTag::RoleName).toString().toUtf8();
    // A long name ends in an ellipsis before the delete button, or before the row's end without one.
    int const end = showDeleteButton ? GetDeleteButtonRect(option).left() - NAME_GAP : rect.right() - NAME_GAP;
    painter->drawText(QPoint(rect.left() + NAME_LEFT, middle + 6),
                      painter->fontMetrics().elidedText(QCoreApplication::translate(context, name.constData()),
                                                        Qt::ElideRight, std::max(0, end - rect.left() - NAME_LEFT)));
    painter->restore();
    if (showDeleteButton && (selected || rect.contains(GetCursorPos())))
        PaintDeleteButton(*painter, option);
}

void EditTagDelegate::PaintDeleteButton(QPainter& painter, QStyleOptionViewItem const& option) const
{
    QRect const button = GetDeleteButtonRect(option);
    bool const onButton = (option.state & QStyle::State_MouseOver) && button.contains(GetCursorPos());
    painter.drawPixmap(button, QPixmap(DELETE_ICON.arg(onButton ? "hover" : "normal")));
}

bool EditTagDelegate::editorEvent(QEvent* event, QAbstractItemModel* target, QStyleOptionViewItem const& option,
                                  QModelIndex const& index)
{
    if (showDeleteButton && event->type() == QEvent::MouseButtonPress &&
        GetDeleteButtonRect(option).contains(GetCursorPos())) {
        QString const id = index.data(ModelEditTag::RoleId).toString();
        target->setData(index, QVariant(), ModelEditTag::RoleRemoveRow);
        emit itemWasRemoved(id);
    }
    return QStyledItemDelegate::editorEvent(event, target, option, index);
}

} // namespace Kelvor::Brisken
