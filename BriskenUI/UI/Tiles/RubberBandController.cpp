/*
 * Filters the events of the view and its viewport to run a rubber-band selection. A left press
 * creates the drag state and grabs the mouse, each move redraws the band and selects the tiles
 * under it, and the release drops the state again. While the pointer is above or below the view a
 * timer moves the scroll bar, and the bar's change signal refreshes band and selection although
 * the mouse stands still. The drag object exists exactly while a drag runs, so the other methods
 * test it to know the state.
 */
#include "BriskenUI/UI/Tiles/RubberBandController.h"

#include "BriskenUI/UI/Tiles/PreviewSizeHelper.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Kelvor::Brisken {
namespace {

int const MIN_BAND = 3;
int const PROBE_OFFSET = 32;

bool IsRowOfTiles(QModelIndex const& index)
{
    QVariant const kind = index.data(RoleItemType);
    return kind.canConvert<IItemModelPreview::Type>() &&
           kind.value<IItemModelPreview::Type>() == IItemModelPreview::Row;
}

} // namespace

// Scrolls the view by itself while a drag is held outside it. NeedAutoScroll must come before
// Start, because it also sets the direction that the timer then uses.
class RubberBandController::AutoScrollController : public QObject {
public:
    explicit AutoScrollController(QAbstractItemView* view) : m_view(view)
    {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Scroll(); });
    }

    // Answers false once the bar has reached its end on the pointer's side, so the caller stops
    // the timer there.
    bool NeedAutoScroll(QPoint const& globalPos)
    {
        QScrollBar const* bar = m_view->verticalScrollBar();
        if (globalPos.y() > m_view->mapToGlobal(QPoint(0, m_view->height())).y() && bar->value() < bar->maximum()) {
            m_direction = 1;
            return true;
        }
        if (globalPos.y() < m_view->mapToGlobal(QPoint(0, 0)).y() && bar->value() > bar->minimum()) {
            m_direction = -1;
            return true;
        }
        return false;
    }

    // No interval is set, so Qt's default of 0 applies and Scroll runs once per pass of the event
    // loop.
    void Start() { m_timer.start(); }
    void Stop() { m_timer.stop(); }
    bool IsRunning() const { return m_timer.isActive(); }

private:
    void Scroll()
    {
        QScrollBar* bar = m_view->verticalScrollBar();
        int const value = bar->value() + m_direction;
        if (value > bar->maximum() || value < bar->minimum()) {
            m_timer.stop();
            return;
        }
        // This emits valueChanged, through which OnScrolled stretches the band over the rows that
        // came into view.
        bar->setValue(value);
    }

    QAbstractItemView* m_view;
    QTimer m_timer;
    int m_direction = 1;
};

// The state of one drag: where it began, what was selected then, and the band on screen.
class RubberBandController::Impl {
public:
    Impl(QAbstractItemView* view, PreviewSizeHelper const* sizeHelper, ISelecter* selecter, QPoint start)
        : m_band(new QRubberBand(QRubberBand::Rectangle, view)), m_start(start), m_view(view), m_sizeHelper(sizeHelper),
          m_selecter(selecter)
    {
        // The band stays hidden until the first move, so a plain click shows none.
        m_band->hide();
        // Ctrl is read once, at the press; pressing or letting go of it later does not change the
        // mode of this drag.
        m_toggle = QApplication::keyboardModifiers() & Qt::ControlModifier;
        if (m_toggle && m_selecter)
            m_initialIds = DataModel::ToIds(m_selecter->GetSelectedData(false));
        m_startTopRow = m_view->indexAt(QPoint(0, 0)).row();
        // std::set_symmetric_difference in SelectItems needs both of its ranges sorted.
        std::sort(m_initialIds.begin(), m_initialIds.end());
    }

    // The band is the view's child: the view may already have deleted it.
    ~Impl() { delete m_band.data(); }
    Impl(Impl const&) = delete;
    Impl& operator=(Impl const&) = delete;

    void UpdateGeometry()
    {
        if (m_band->isHidden())
            m_band->show();
        int const now = m_view->indexAt(QPoint(0, 0)).row();
        // The start point is kept in global coordinates and shifted by the height of the rows
        // scrolled past, so it sticks to the content. Started at y 500 with row 2 on top, and with
        // row 4 there now and rows of 165, it becomes 500 + 330 - 660 = 170.
        QPoint const anchor =
            m_view->mapFromGlobal(QPoint(m_start.x(), m_start.y() + HeightAbove(m_startTopRow) - HeightAbove(now)));
        QPoint const corner = m_view->mapFromGlobal(QCursor::pos());
        QRect rect = QRect(anchor, corner).normalized();
        if (rect.height() < MIN_BAND)
            rect.setBottom(rect.top() + MIN_BAND - 1);
        else if (rect.width() < MIN_BAND)
            rect.setRight(rect.left() + MIN_BAND - 1);
        m_band->setGeometry(rect);
    }

    void SelectItems() const
    {
        if (!m_selecter)
            return;
        int const w = m_band->width(), h = m_band->height();
        int const cx = (w - 1) / 2, c = ((h - 1) - PROBE_OFFSET) / 2, half = h / 2;
        QPoint lower = m_band->mapToGlobal(QPoint(cx, c + half));
        QPoint upper = m_band->mapToGlobal(QPoint(cx, c - half));
        // If the band's middle lies left of the view, its right edge is probed instead, and its
        // left edge if the middle lies to the right. Otherwise the probes would walk down a column
        // where the view has no rows.
        int probeX = cx;
        if (upper.x() < m_view->mapToGlobal(QPoint(0, 0)).x())
            probeX = cx + w / 2;
        else if (upper.x() > m_view->mapToGlobal(QPoint(m_view->width(), 0)).x())
            probeX = cx - w / 2;
        lower.setX(m_band->mapToGlobal(QPoint(probeX, 0)).x());
        upper.setX(lower.x());
        // The last row is sought upwards from the lower probe and the first one downwards from the
        // upper probe, so header lines at either end are passed over.
        int const last = FindRow(lower, upper, -1);
        int const first = FindRow(upper, lower, 1);
        // No row of tiles under the band brings back the ids from the start of the drag, which is
        // an empty list unless Ctrl was held.
        if (last < 0 || first < 0) {
            m_selecter->SelectItems(m_initialIds, true);
            return;
        }
        int const left = m_band->mapToGlobal(QPoint(cx - w / 2, 0)).x();
        int const right = m_band->mapToGlobal(QPoint(cx + w / 2, 0)).x();
        std::vector<QString> ids = Collect(first, last, left, right);
        if (!m_toggle) {
            m_selecter->SelectItems(ids, true);
            return;
        }
        // The result is worked out from the initial ids at each step, not from the previous
        // result, so a shrinking band gives tiles back their old state. With a and b selected at
        // the start and b and c under the band, a and c remain.
        std::sort(ids.begin(), ids.end());
        std::vector<QString> flipped;
        std::set_symmetric_difference(ids.begin(), ids.end(), m_initialIds.begin(), m_initialIds.end(),
                                      std::back_inserter(flipped));
        m_selecter->SelectItems(flipped, true);
    }

private:
    // Sums the delegate's size hints, so it also works for rows that are scrolled out of sight. A
    // row of -1 or a missing model gives 0.
    int HeightAbove(int row) const
    {
        int height = 0;
        QAbstractItemModel const* model = m_view->model();
        for (int r = 0; model && r < row; ++r)
            height += m_view->itemDelegate()->sizeHint(QStyleOptionViewItem(), model->index(r, 0)).height();
        return height;
    }

    // Walks from one probe to the other, one pixel at a time, to the first line of tiles met.
    int FindRow(QPoint from, QPoint to, int step) const
    {
        QPoint point = m_view->viewport()->mapFromGlobal(from);
        QPoint const end = m_view->viewport()->mapFromGlobal(to);
        // A second point must hit the same row. Going down it lies 10 pixels lower, which rejects
        // the gap below the tiles: in a row 169 high, 158 + 10 still hits the row but 159 + 10
        // hits the next one.
        int const check = step < 0 ? -1 : m_sizeHelper->GetSpacing().height();
        while (true) {
            QModelIndex const index = m_view->indexAt(point);
            if (index.isValid() && IsRowOfTiles(index) && m_view->indexAt(point + QPoint(0, check)) == index)
                return index.row();
            if (point.y() == end.y())
                return -1;
            point.ry() += step;
            if ((step < 0 && point.y() < end.y()) || (step > 0 && point.y() > end.y()))
                return -1;
        }
    }

    std::vector<QString> Collect(int first, int last, int left, int right) const
    {
        std::vector<QString> ids;
        QAbstractItemModel const* model = m_view->model();
        for (int row = first; row <= last; ++row) {
            auto const [from, to] = m_sizeHelper->GetTilesNumber(left, right, row);
            QModelIndex const index = model->index(row, 0);
            if (from < 0 || !IsRowOfTiles(index))
                continue;
            auto const* items = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
            // The row's own item count caps the range, and a missing row gives -1, so the loop
            // takes nothing. It also takes nothing when GetTilesNumber returns a first index above
            // the last, for a span inside a gap.
            int const end = items ? std::min(to, static_cast<int>(items->GetCount()) - 1) : -1;
            for (int i = from; i <= end; ++i)
                ids.push_back(items->GetId(static_cast<std::size_t>(i)));
        }
        return ids;
    }

    QPointer<QRubberBand> m_band;
    QPoint m_start;
    QAbstractItemView* m_view;
    PreviewSizeHelper const* m_sizeHelper;
    ISelecter* m_selecter;
    bool m_toggle = false;
    std::vector<QString> m_initialIds;
    int m_startTopRow = -1;
};

RubberBandController::RubberBandController(QAbstractItemView& view, PreviewSizeHelper const& sizeHelper,
                                           QObject* parent)
    : QObject(parent), m_view(view), m_viewport(view.viewport()), m_sizeHelper(sizeHelper),
      m_autoScroll(std::make_unique<AutoScrollController>(&view))
{
    if (IUIController* controller = GetUIController())
        m_selecter = controller->GetSelecter();
    // Both objects are watched because a press may arrive at either, and after grabMouse the moves
    // and the release go to the view.
    view.viewport()->installEventFilter(this);
    view.installEventFilter(this);
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnScrolled(); });
}

RubberBandController::~RubberBandController() = default;

int RubberBandController::GetStartedItemIndex() const
{
    return m_startRow;
}

bool RubberBandController::IsProcess() const
{
    return m_drag != nullptr;
}

void RubberBandController::OnScrolled()
{
    if (!m_drag)
        return;
    m_drag->UpdateGeometry();
    m_drag->SelectItems();
}

// Also reached from a context menu event when no drag is running; each step then leaves things as
// they are.
void RubberBandController::EndDrag()
{
    m_drag.reset();
    m_startRow = -1;
    m_view.releaseMouse();
    m_autoScroll->Stop();
}

bool RubberBandController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_view && watched != m_viewport)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        m_contextMenuGuard = false;
        auto const* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            break;
        m_drag = std::make_unique<Impl>(&m_view, &m_sizeHelper, m_selecter, press->globalPos());
        // Positions from the view have another origin than those from its viewport, and indexAt
        // expects the latter. A press on blank space leaves the row at -1.
        QPoint const local = watched == &m_view ? m_view.viewport()->mapFrom(&m_view, press->pos()) : press->pos();
        m_startRow = m_view.indexAt(local).row();
        m_view.grabMouse();
        // The press is not consumed, so the view still handles it as usual.
        break;
    }
    case QEvent::MouseMove:
        if (!m_drag)
            break;
        m_drag->UpdateGeometry();
        m_drag->SelectItems();
        if (m_autoScroll->NeedAutoScroll(static_cast<QMouseEvent*>(event)->globalPos()))
            m_autoScroll->Start();
        else
            m_autoScroll->Stop();
        break;
    case QEvent::MouseButtonRelease:
        if (!m_drag)
            break;
        EndDrag();
        m_contextMenuGuard = true;
        break;
    case QEvent::ContextMenu:
        // Swallows a context menu event that comes during a drag, or after one with no new press
        // in between. Any press seen here clears the guard, so an ordinary right click gets its
        // menu.
        if (!m_contextMenuGuard && !m_drag)
            break;
        EndDrag();
        m_contextMenuGuard = false;
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Kelvor::Brisken
