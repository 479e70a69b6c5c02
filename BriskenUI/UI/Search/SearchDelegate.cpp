/*
 * Draws each suggestion row at one fixed size, choosing the layout by the item type that the row's
 * index reports. Everything shown comes from the index's data roles, so the delegate keeps no
 * state of its own. The highlight joins the mouse position with the current row that SearchPanel
 * stores in the model. Header texts are cut to fit by one function that both painting and the
 * tooltip use, so a tooltip appears just for names that are drawn shortened.
 */
#include "BriskenUI/UI/Search/SearchDelegate.h"

#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/Item/IItemModelSearch.h"
#include "BriskenUI/Model/ModelSearch.h"

#include "BriskenInt/SearchInfoRecord.h"

#include "Quolm/ThemePalette.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// The colours are read once, during static initialisation, so App::ThemeColor has to be callable
// that early; the constants keep these values for the whole run.
QColor const TEXT_COLOR_NORMAL = App::ThemeColor(App::ThemeRole::SearchCount);
QColor const TEXT_COLOR_HOVER = App::ThemeColor(App::ThemeRole::SearchCountHover);
QColor const HEADER_BACKGROUND = App::ThemeColor(App::ThemeRole::SearchHeader);
QString const ARROW_NORMAL_PATH = QStringLiteral(":/BriskenUI/SearchPanel/ItemArrow/normal.png");
QString const ARROW_HOVER_PATH = QStringLiteral(":/BriskenUI/SearchPanel/ItemArrow/hover.png");
char const* const DATA_NAME_CONTEXT = "BriskenDataName";
QSize const ROW_SIZE(270, 30);
int const FONT_PIXELS = 12;
int const BOLD = 75;
int const NORMAL = 50;
// Where a row's texts start and end: the header's margins, the record's label and the end of its count.
int const MARGIN = 12;
int const LABEL_LEFT = 42;
int const COUNT_END = 226;
int const GAP = 8;

IItemModelSearch::Type KindOf(QModelIndex const& index)
{
    QVariant const kind = index.data(SearchRoleItemType);
    // An index that carries no item type, or a value of another type, counts as Empty and is
    // painted as "Nothing found".
    if (kind.userType() != qMetaTypeId<IItemModelSearch::Type>())
        return IItemModelSearch::Empty;
    return kind.value<IItemModelSearch::Type>();
}

// Size and weight are replaced whatever the given font holds, so just the family and the other
// attributes come from the caller. This lets painter.font() and option.font lead to the same
// measurements.
QFont SizedFont(QFont font, int weight)
{
    font.setPixelSize(FONT_PIXELS);
    font.setWeight(weight);
    return font;
}

} // namespace

SearchDelegate::SearchDelegate(QObject* parent) : QStyledItemDelegate(parent)
{}

QSize SearchDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
    // SearchPanel::SetupCompleter turns on uniform item sizes for the popup list, which holds only
    // while this size is the same for every index.
    return ROW_SIZE;
}

void SearchDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The Paint functions change font and pen freely, so each path through the switch has to reach
    // the restore() below, or the next row would inherit those settings.
    painter->save();
    // The texts take the pop-up's text colour, which the theme gives.
    painter->setPen(option.palette.color(QPalette::Text));
    switch (KindOf(index)) {
    case IItemModelSearch::Record:
        PaintRecord(*painter, option, index);
        break;
    case IItemModelSearch::Group:
        PaintGroup(*painter, option.rect, index);
        break;
    default:
        PaintEmpty(*painter, option.rect);
        break;
    }
    painter->restore();
}

void SearchDelegate::PaintEmpty(QPainter& painter, QRect const& rect) const
{
    painter.setFont(SizedFont(painter.font(), BOLD));
    QString const text = QObject::tr("Nothing found");
    // drawText with a point takes the text's baseline, hence the 5 pixels below the middle: a row
    // from 0 to 30 has its middle at 15 and its baseline at 20.
    int const middle = rect.top() + rect.height() / 2;
    int const x = rect.left() + rect.width() / 2 - painter.fontMetrics().horizontalAdvance(text) / 2;
    painter.drawText(QPoint(x, middle + 5), text);
}

void SearchDelegate::PaintRecord(QPainter& painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    auto const record = index.data(SearchRoleRecord).value<SearchInfoRecord>();
    // Keyboard movement reaches this row through SearchRoleCurrentRow, which
    // SearchPanel::OnSelectionItemChanged writes; the option's selected state is not consulted.
    bool const highlighted =
        (option.state & QStyle::State_MouseOver) || index.row() == index.data(SearchRoleCurrentRow).toInt();
    QRect const& rect = option.rect;
    int const middle = rect.top() + rect.height() / 2;
    QFont font = painter.font();
    font.setPixelSize(FONT_PIXELS);
    painter.setFont(font);

    // A row without an icon source leaves the icon's place blank; the label still starts at
    // LABEL_LEFT.
    if (auto* icons = index.data(SearchRoleIconSource).value<IIconSource*>()) {
        QPixmap const icon =
            icons->GetIcon(RecordTypeToFolderString(record.type), highlighted ? StyleType::Hover : StyleType::Normal);
        painter.drawPixmap(rect.left() + 12, middle - icon.height() / 2, icon);
    }
    QString const label = record.SearchByDates() ? record.name : record.TypeToString();
    QString const count = record.count > 0 ? QString::number(record.count) : QString();
    // The count is right-aligned: its last digit ends at COUNT_END and its width decides where it
    // starts. A count 20 pixels wide starts at 206, so the label must end at 198 and gets 198 - 42
    // = 156 pixels. With no count the label may run to 226 and gets 184.
    int const countLeft = rect.left() + COUNT_END - painter.fontMetrics().horizontalAdvance(count);
    // A long label ends in an ellipsis before the count.
    int const labelEnd = count.isEmpty() ? rect.left() + COUNT_END : countLeft - GAP;
    painter.drawText(
        QPoint(rect.left() + LABEL_LEFT, middle + 5),
        painter.fontMetrics().elidedText(QCoreApplication::translate(DATA_NAME_CONTEXT, label.toUtf8().constData()),
                                         Qt::ElideRight, std::max(0, labelEnd - rect.left() - LABEL_LEFT)));
    if (!count.isEmpty()) {
        painter.save();
        painter.setPen(highlighted ? TEXT_COLOR_HOVER : TEXT_COLOR_NORMAL);
        painter.drawText(QPoint(countLeft, middle + 5), count);
        painter.restore();
    }
    QPixmap const arrow(highlighted ? ARROW_HOVER_PATH : ARROW_NORMAL_PATH);
    painter.drawPixmap(rect.left() + 238, middle - arrow.height() / 2, arrow);
}

void SearchDelegate::PaintGroup(QPainter& painter, QRect const& rect, QModelIndex const& index) const
{
    painter.fillRect(rect, HEADER_BACKGROUND);
    QPoint const base(rect.left() + MARGIN, rect.top() + rect.height() / 2 + 5);
    // Measured from the painter's font before it is changed below; helpEvent calls the same
    // function to learn whether the name was cut.
    HeaderTexts const texts = HeaderTextsOf(painter.font(), rect, index);
    painter.setFont(SizedFont(painter.font(), BOLD));
    painter.drawText(base, texts.bold);
    // The width has to be taken while the bold font is still set, since the rest of the name
    // starts exactly where the bold part ends.
    int const boldWidth = painter.fontMetrics().horizontalAdvance(texts.bold);
    if (texts.rest.isEmpty())
        return;
    painter.setFont(SizedFont(painter.font(), NORMAL));
    painter.drawText(base + QPoint(boldWidth, 0), texts.rest);
}

SearchDelegate::HeaderTexts SearchDelegate::HeaderTextsOf(QFont const& font, QRect const& rect,
                                                          QModelIndex const& index)
{
    QString const name = index.data(SearchRoleGroupName).toString();
    // Only the length of the typed text is used, on the premise that the name begins with it.
    // Typing "Par" splits "Paris 2019" into "Par" and "is 2019"; a typed text longer than the name
    // makes all of it bold.
    int const typed = index.data(SearchRoleText).toString().length();
    QString const bold = name.left(typed);
    // A long name ends in an ellipsis at the row's margin.
    int const room = std::max(0, rect.width() - 2 * MARGIN);
    QFontMetrics const boldMetrics(SizedFont(font, BOLD));
    HeaderTexts texts;
    texts.bold = boldMetrics.elidedText(bold, Qt::ElideRight, room);
    texts.whole = texts.bold == bold;
    // When the typed part alone overflows, it already ends in an ellipsis and the rest is left
    // out.
    if (!texts.whole)
        return texts;
    QString const rest = name.mid(typed);
    // The rest gets what the bold part leaves: a row 270 wide has 270 - 24 = 246 pixels of room,
    // so a bold part of 40 leaves 206.
    texts.rest = QFontMetrics(SizedFont(font, NORMAL))
                     .elidedText(rest, Qt::ElideRight, room - boldMetrics.horizontalAdvance(bold));
    texts.whole = texts.rest == rest;
    return texts;
}

bool SearchDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                               QModelIndex const& index)
{
    // The whole name of a header whose name is cut short.
    if (event && view && event->type() == QEvent::ToolTip && KindOf(index) == IItemModelSearch::Group &&
        !HeaderTextsOf(option.font, option.rect, index).whole) {
        // Passing the row's rectangle makes Qt hide the tooltip as soon as the cursor leaves the
        // row.
        QToolTip::showText(event->globalPos(), index.data(SearchRoleGroupName).toString(), view->viewport(),
                           option.rect);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace Kelvor::Brisken
