/*
 * Draws each duplicate as one line of text over the standard item background and offers the full
 * path as a tip when the line is cut. Painting and the tip both get their text from ShownPath, so
 * they agree on what is cut as long as the painter and the viewport have the same font.
 */
#include "BriskenUI/UI/Dialogs/DuplicateDelegate.h"

#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"

#include "Velmora/ioPath.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace Kelvor::Brisken {
namespace {

QColor const TEXT_COLOR_NORMAL(255, 255, 255, 255);
QColor const TEXT_COLOR_HOVER(75, 186, 255, 255);
QSize const ROW_SIZE(370, 30);
int const FONT_PIXELS = 12;
int const SIDE_SPACE = 20;

QFont PathFont(QFont font)
{
    font.setPixelSize(FONT_PIXELS);
    return font;
}

QString PathOf(QModelIndex const& index)
{
    return index.data(DuplicateRolePath).value<ioPath>().toQString();
}

} // namespace

QString DuplicateDelegate::ShownPath(QString const& path, int rowWidth, QFont const& viewFont)
{
    // A row 370 wide leaves 350 pixels for the text; a longer path loses its beginning to an
    // ellipsis.
    return QFontMetrics(PathFont(viewFont)).elidedText(path, Qt::ElideLeft, rowWidth - SIDE_SPACE);
}

DuplicateDelegate::DuplicateDelegate(QObject* parent) : QStyledItemDelegate(parent)
{}

QSize DuplicateDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
    return ROW_SIZE;
}

void DuplicateDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The painter is shared with the other rows, so its font and pen are put back at the end.
    painter->save();
    bool const highlighted = (option.state & QStyle::State_MouseOver) || index.data(DuplicateRoleMarked).toBool();
    QString const shown = ShownPath(PathOf(index), option.rect.width(), painter->font());
    painter->setFont(PathFont(painter->font()));
    QRect const& rect = option.rect;
    painter->setPen(highlighted ? TEXT_COLOR_HOVER : TEXT_COLOR_NORMAL);
    // The point is the text's baseline: in a row 30 high whose top is 0, it lies at 15 + 5 = 20.
    painter->drawText(QPoint(rect.left() + 10, rect.top() + rect.height() / 2 + 5), shown);
    painter->restore();
}

// Only a cut path has a tip: the whole of it.
bool DuplicateDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, QStyleOptionViewItem const& option,
                                  QModelIndex const& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString const path = PathOf(index);
    if (ShownPath(path, option.rect.width(), view->viewport()->font()) == path) {
        // Removes a tip still open from a row whose path was cut.
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), path, view);
    return true;
}

} // namespace Kelvor::Brisken
