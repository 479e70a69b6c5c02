/*
 * Draws tiles and keeps the model informed of which rows can be seen. An event filter on the
 * view's viewport catches each paint event and has Impl work out the visible rows, compare them
 * with those of the last pass and write the differences to the model. Painting and tool tips are
 * separate from this and depend only on the item at hand. The tool tip duration is shared by all
 * instances.
 */
#include "BriskenUI/UI/Dialogs/VisibilityNotificationDelegate.h"

#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <atomic>
#include <set>

namespace Kelvor::Brisken {
namespace {

std::atomic<int> g_toolTipDuration{3000};

QIcon::Mode IconMode(QStyleOptionViewItem const& option)
{
    if (option.state & QStyle::State_Selected)
        return QIcon::Selected;
    if (option.state & QStyle::State_MouseOver)
        return QIcon::Active;
    return QIcon::Normal;
}

} // namespace

// Remembers the rows last reported as visible, so that a repaint without scrolling writes nothing
// to the model.
class VisibilityNotificationDelegate::Impl {
public:
    explicit Impl(QPointer<QAbstractItemView> view) : m_view(std::move(view)) {}

    void CheckVisibility()
    {
        // The QPointer turns null when the view is destroyed; without a view or model the
        // remembered rows stay as they are.
        auto* model = m_view ? m_view->model() : nullptr;
        if (!model)
            return;
        std::set<int> visible;
        auto const [first, last] = VisibleRange(*model);
        for (int row = first; row <= last; ++row)
            visible.insert(row);
        // Rows that left are reported before rows that came in. Going from rows 3 to 8 to rows 5
        // to 10 sends false for 3 and 4, then true for 9 and 10.
        for (int row : m_visible)
            if (!visible.count(row))
                model->setData(model->index(row, 0), false, Qt::UserRole);
        for (int row : visible)
            if (!m_visible.count(row))
                model->setData(model->index(row, 0), true, Qt::UserRole);
        // Swapped only after both loops, as each of them compares with the previous pass.
        m_visible.swap(visible);
    }

private:
    bool Intersects(QAbstractItemModel const& model, int row, QRect const& viewport) const
    {
        return m_view->visualRect(model.index(row, 0)).intersects(viewport);
    }

    // The rows are laid out in reading order, so the visible ones form one range: the first row
    // whose bottom is inside or below the viewport's top, up to the last row whose top is above the
    // viewport's bottom. Binary searches keep a paint pass independent of the number of rows.
    std::pair<int, int> VisibleRange(QAbstractItemModel const& model) const
    {
        int const count = model.rowCount();
        QRect const viewport(QPoint(0, 0), m_view->viewport()->size());
        // Ten rows of height 50, one per line, scrolled down by 120 in a viewport 200 high: row 1
        // ends at -21 and row 2 at 29, so this search stops at 2.
        int low = 0;
        int high = count;
        while (low < high) {
            int const middle = (low + high) / 2;
            if (m_view->visualRect(model.index(middle, 0)).bottom() < viewport.top())
                low = middle + 1;
            else
                high = middle;
        }
        int const first = low;
        // The second search starts from the first visible row. In the same example row 6 starts at
        // 180 and row 7 at 230, beyond the bottom at 199, so low ends at 7 and last is 6.
        high = count;
        while (low < high) {
            int const middle = (low + high) / 2;
            if (m_view->visualRect(model.index(middle, 0)).top() <= viewport.bottom())
                low = middle + 1;
            else
                high = middle;
        }
        int last = low - 1;
        // The searches compare vertical edges only, so rows at either end that still miss the
        // viewport are cut off here. If none is left, begin is greater than last and the caller's
        // loop does nothing; an empty model gives 0 and -1.
        int begin = first;
        while (begin <= last && !Intersects(model, begin, viewport))
            ++begin;
        while (last >= begin && !Intersects(model, last, viewport))
            --last;
        return {begin, last};
    }

    QPointer<QAbstractItemView> m_view;
    std::set<int> m_visible;
};

VisibilityNotificationDelegate::VisibilityNotificationDelegate(QPointer<QAbstractItemView> view, QObject* parent)
    : QStyledItemDelegate(parent), m_impl(std::make_unique<Impl>(view))
{
    // A scroll area's content is painted on its viewport, so the paint events arrive there and not
    // at the view itself.
    if (view)
        view->viewport()->installEventFilter(this);
}

VisibilityNotificationDelegate::~VisibilityNotificationDelegate() = default;

void VisibilityNotificationDelegate::SetToolTipDuration(int milliseconds)
{
    g_toolTipDuration = milliseconds;
}

bool VisibilityNotificationDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the viewport does, so the model learns of new rows before
    // paint asks for their icons.
    if (event->type() == QEvent::Paint)
        m_impl->CheckVisibility();
    return QStyledItemDelegate::eventFilter(watched, event);
}

void VisibilityNotificationDelegate::paint(QPainter* painter, QStyleOptionViewItem const& option,
                                           QModelIndex const& index) const
{
    if (!(option.state & QStyle::State_Enabled)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    auto const icon = index.data(Qt::DecorationRole).value<QIcon>();
    // Drawing into a rectangle stretches the pixmap to the decoration size, so a smaller preview
    // still fills its tile.
    painter->drawPixmap(QRect(option.rect.topLeft(), option.decorationSize),
                        icon.pixmap(option.decorationSize, IconMode(option), QIcon::Off));
}

QSize VisibilityNotificationDelegate::sizeHint(QStyleOptionViewItem const& option, QModelIndex const&) const
{
    return option.decorationSize;
}

bool VisibilityNotificationDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                               QStyleOptionViewItem const& option, QModelIndex const& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The event counts as handled without a call to the base class, which would show a tip of its
    // own.
    QToolTip::showText(QCursor::pos(), index.data(Qt::ToolTipRole).toString());
    QTimer::singleShot(g_toolTipDuration.load(), [] { QToolTip::showText(QCursor::pos(), QString()); });
    return true;
}

} // namespace Kelvor::Brisken
