#include "BriskenUI/UI/Dialogs/DuplicateDelegate.h"

#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"

#include "Velmora/ioPath.h"

#include <QFontMetrics>
#include <QPainter>

namespace Kelvor::Brisken {
namespace {

QColor const TEXT_COLOR_NORMAL(255, 255, 255, 255);
QColor const TEXT_COLOR_HOVER(75, 186, 255, 255);
QSize const ROW_SIZE(370, 30);
int const FONT_PIXELS = 12;
int const SIDE_SPACE = 20;

} // namespace

DuplicateDelegate::DuplicateDelegate(QObject* parent) : QStyledItemDelegate(parent)
{}

QSize DuplicateDelegate::sizeHint(QStyleOptionViewItem const&, QModelIndex const&) const
{
    return ROW_SIZE;
}

void DuplicateDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option, QModelIndex const& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    QString const path = index.data(DuplicateRolePath).value<ioPath>().toQString();
    bool const highlighted = (option.state & QStyle::State_MouseOver) || index.data(DuplicateRoleMarked).toBool();
    QFont font = painter->font();
    font.setPixelSize(FONT_PIXELS);
    painter->setFont(font);
    QRect const& rect = option.rect;
    QString const shown = QFontMetrics(font).elidedText(path, Qt::ElideMiddle, rect.width() - SIDE_SPACE);
    painter->setPen(highlighted ? TEXT_COLOR_HOVER : TEXT_COLOR_NORMAL);
    painter->drawText(QPoint(rect.left() + 10, rect.top() + rect.height() / 2 + 5), shown);
    painter->restore();
}

} // namespace Kelvor::Brisken
