/*
 * Paints tree rows and runs their in-place rename, taking sizes and colours from properties that
 * the style sheet sets on the view. Each row's record is reached through TreeRoleItem, and names
 * are shown translated in painting, tooltip and editor alike. The shared state is editIndex:
 * createEditor sets it, paint reads it to leave out the name under the editor, and setModelData
 * and destroyEditor clear it. A rename is handed to the model, whose refusal shows as a tooltip
 * beside the editor.
 */
#include "BriskenUI/UI/Tree/TreeDelegate.h"

#include "BriskenUI/Model/IItemModelTree.h"
#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/ModelTreeRoles.h"
#include "BriskenUI/UI/Notices/ToolTipWidget.h"

#include "Oskelt/WidgetStyle.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// These names must match the Q_PROPERTY names of the list view, since the lookup is by string and
// a mismatch gives an invalid colour or a size of 0.
char const* const TEXT_NORMAL_COLOR_PROPERTY = "PropertyItemTextNormalColor";
char const* const TEXT_HOVER_COLOR_PROPERTY = "PropertyItemTextHoverColor";
char const* const TEXT_SELECTED_COLOR_PROPERTY = "PropertyItemTextSelectedColor";
char const* const NUMBER_NORMAL_COLOR_PROPERTY = "PropertyItemNumberNormalColor";
char const* const NUMBER_HOVER_COLOR_PROPERTY = "PropertyItemNumberHoverColor";
char const* const NUMBER_SELECTED_COLOR_PROPERTY = "PropertyItemNumberSelectedColor";
char const* const BACKGROUND_COLOR_IN_EDIT_MODE_PROPERTY = "PropertyBackgroundColorInEditMode";
char const* const ITEM_HEIGHT = "PropertyItemHeight";
char const* const ITEM_WIDTH = "PropertyItemWidth";
char const* const DATA_NAME_CONTEXT = "BriskenDataName";

int const ICON_LEFT = 12;
int const TEXT_LEFT = 42;
int const BASELINE_SHIFT = 6;
int const COUNT_RIGHT = 12;
// The room between a name cut short and the count after it.
int const COUNT_GAP = 8;
int const REFUSAL_MS = 3000;
int const REFUSAL_LEFT_OF_END = 60;

QString DisplayedName(QString const& name)
{
    return QCoreApplication::translate(DATA_NAME_CONTEXT, name.toUtf8().constData());
}

// Null when the index is invalid or carries no item; the callers then skip their own drawing or
// editing.
DataModel const* RecordOf(QModelIndex const& index)
{
    auto* item = index.data(TreeRoleItem).value<IItemModelTree::Ptr>();
    return item ? item->GetData() : nullptr;
}

} // namespace

// The look of one row for one paint call, chosen by ColoursFor.
struct TreeDelegate::Colours {
    QColor text;
    QColor number;
    StyleType icon = StyleType::Normal;
    bool editBackground = false;
};

TreeDelegate::TreeDelegate(QPointer<QAbstractItemView> view, QPointer<QAbstractListModel> model, QObject* parent)
    : QStyledItemDelegate(parent), view(view), model(model)
{
    if (!view)
        return;
    // The style sheet's property values must be on the view before the first size hint is asked for.
    view->style()->unpolish(view);
    view->style()->polish(view);
}

QColor TreeDelegate::ViewColour(char const* property) const
{
    QColor colour;
    // A missing view or a text that is no colour name leaves the colour invalid.
    if (view)
        colour.setNamedColor(view->property(property).toString());
    return colour;
}

TreeDelegate::Colours TreeDelegate::ColoursFor(QStyleOptionViewItem const& option, bool editing) const
{
    Colours colours;
    bool const selected = option.state & QStyle::State_Selected;
    // A disabled row does not react to the mouse, and in the choice below selection wins over
    // hovering.
    bool const hovered = (option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled);
    if (hovered && !selected) {
        colours = {ViewColour(TEXT_HOVER_COLOR_PROPERTY), ViewColour(NUMBER_HOVER_COLOR_PROPERTY), StyleType::Hover};
    } else if (selected) {
        colours = {ViewColour(TEXT_SELECTED_COLOR_PROPERTY), ViewColour(NUMBER_SELECTED_COLOR_PROPERTY),
                   StyleType::Selected};
    } else {
        colours = {ViewColour(TEXT_NORMAL_COLOR_PROPERTY), ViewColour(NUMBER_NORMAL_COLOR_PROPERTY), StyleType::Normal};
    }
    // A selected row keeps its selected look while it is edited; another one gets the hover icon
    // and the edit background.
    if (editing && !selected) {
        colours.icon = StyleType::Hover;
        colours.editBackground = true;
    }
    return colours;
}

void TreeDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    // The base class goes first so that the icon, name and count land on top of what it draws.
    QStyledItemDelegate::paint(painter, option, index);
    DataModel const* record = RecordOf(index);
    if (!record)
        return;
    bool const editing = editIndex.isValid() && index == editIndex;
    Colours const colours = ColoursFor(option, editing);
    QRect const rect = option.rect;
    // QRect::bottom() is top + height - 1, hence the + 1. A row at top 40 with height 32 has
    // bottom 71 and middle 40 + 16 = 56, which puts the text baseline at 62.
    int const middle = rect.top() + (rect.bottom() - rect.top() + 1) / 2;

    painter->save();
    // The fill has to come before the icon and texts, or it would cover them.
    if (colours.editBackground)
        painter->fillRect(rect, ViewColour(BACKGROUND_COLOR_IN_EDIT_MODE_PROPERTY));
    if (auto* icons = index.data(TreeRoleIconSource).value<IIconSource*>()) {
        QPixmap const icon = icons->GetIcon(record->id, colours.icon);
        painter->drawPixmap(rect.left() + ICON_LEFT, middle - icon.height() / 2, icon);
    }
    QString const number = CountText(index);
    int const countLeft = rect.right() - COUNT_RIGHT - painter->fontMetrics().horizontalAdvance(number);
    // During a rename the line edit takes the place of the name.
    if (!editing) {
        painter->setPen(colours.text);
        painter->drawText(QPoint(rect.left() + TEXT_LEFT, middle + BASELINE_SHIFT),
                          ShownName(painter->fontMetrics(), rect, number, DisplayedName(record->name)));
    }
    if (!number.isEmpty()) {
        painter->setPen(colours.number);
        painter->drawText(QPoint(countLeft, middle + BASELINE_SHIFT), number);
    }
    painter->restore();
}

QString TreeDelegate::ShownName(QFontMetrics const& metrics, QRect const& rect, QString const& number,
                                QString const& name)
{
    // A long name ends in an ellipsis before the count, or before the row's end without one.
    int const end = number.isEmpty() ? rect.right() - COUNT_RIGHT
                                     : rect.right() - COUNT_RIGHT - metrics.horizontalAdvance(number) - COUNT_GAP;
    return metrics.elidedText(name, Qt::ElideRight, std::max(0, end - rect.left() - TEXT_LEFT));
}

QString TreeDelegate::CountText(QModelIndex const& index)
{
    int const count = index.data(TreeRoleChildrenCount).toInt();
    // An empty text stands for no count: the section does not show counts, or the row has no
    // children.
    return index.data(TreeRoleShowCount).toBool() && count > 0 ? QString::number(count) : QString();
}

bool TreeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* itemView, QStyleOptionViewItem const& option,
                             QModelIndex const& index)
{
    // The whole name of a row whose name is cut short.
    DataModel const* record = RecordOf(index);
    if (event && itemView && record && event->type() == QEvent::ToolTip) {
        QString const name = DisplayedName(record->name);
        // The same ShownName as in paint decides, so the tooltip appears just when the painted
        // name is cut. Other rows fall through to the base class.
        if (ShownName(option.fontMetrics, option.rect, CountText(index), name) != name) {
            QToolTip::showText(event->globalPos(), name, itemView->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, itemView, option, index);
}

QSize TreeDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
    if (!view)
        return {};
    // Every row has the same size, so the index is not needed; TreeViewPage relies on this when it
    // multiplies one height by the row count.
    return {view->property(ITEM_WIDTH).toInt(), view->property(ITEM_HEIGHT).toInt()};
}

QWidget* TreeDelegate::createEditor(QWidget* parent, QStyleOptionViewItem const&, QModelIndex const& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The member is mutable because Qt declares the editor methods const.
    editIndex = index;
    Util::RemoveMacFocusBorder(editor);
    return editor;
}

void TreeDelegate::setEditorData(QWidget* editor, QModelIndex const& index) const
{
    auto* field = qobject_cast<QLineEdit*>(editor);
    DataModel const* record = RecordOf(index);
    if (field && record)
        field->setText(DisplayedName(record->name));
}

void TreeDelegate::updateEditorGeometry(QWidget* editor, QStyleOptionViewItem const& option, QModelIndex const&) const
{
    editor->setGeometry(option.rect);
}

void TreeDelegate::destroyEditor(QWidget* editor, QModelIndex const& index) const
{
    // An abandoned edit does not pass through setModelData, so the mark is cleared here as well.
    editIndex = QModelIndex();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void TreeDelegate::setModelData(QWidget* editor, QAbstractItemModel* target, QModelIndex const& index) const
{
    // A plain QModelIndex may not outlive a model change, so it is dropped before setData can
    // cause one.
    editIndex = QModelIndex();
    auto* field = qobject_cast<QLineEdit*>(editor);
    DataModel const* record = RecordOf(index);
    if (!field || !record || !target)
        return;
    QString const text = field->text();
    // The editor was filled with the translated name, so the comparison uses that too; comparing
    // with the raw name would turn an untouched translated name into a rename.
    if (text.isEmpty() || text == DisplayedName(record->name))
        return;
    if (target->setData(index, text, TreeRoleRename))
        return;
    // For an editor 200 wide and 32 high this is the point (140, 32), on its lower edge near the
    // right end.
    QPoint const point = editor->mapToGlobal(QPoint(editor->width() - REFUSAL_LEFT_OF_END, editor->height()));
    ToolTipWidget::showText(point, tr("Tag with this name already exists!"), REFUSAL_MS, true, ToolTipWidget::ClipLeft);
}

} // namespace Kelvor::Brisken
