/*
 * Lets the keyboard walk a list view whose rows hold several tiles each, and draws a ring on the
 * current tile. An event filter turns keys and mouse presses into a target position, and MoveTo
 * makes it current, scrolls to it and, with Shift, selects the range from the anchor. Item ids are
 * the truth here: a row and tile pair is only a remembered place, checked against its id before
 * use and searched for again when rows have shifted. Paints of the viewport trigger ShowMarker,
 * which puts the ring back over the tile or forgets an item that has left the grid.
 */
#include "BriskenUI/UI/Tiles/TileKeyboardNavigator.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/ItemRowTiles.h"
#include "BriskenUI/UI/Tiles/TileButtonBase.h"

#include "BriskenInt/LaunchMode.h"

#include "Oskelt/ObjectsConnector.h"
#include "Quolm/ThemePalette.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace Kelvor::Brisken {
namespace {

// Null for a row that isn't a line of tiles, and for an invalid index, whose empty variant fails
// the type check. Callers take null as "no tiles here".
IItemModelRow const* RowOf(QModelIndex const& index)
{
    QVariant const kind = index.data(RoleItemType);
    if (!kind.canConvert<IItemModelPreview::Type>() || kind.value<IItemModelPreview::Type>() != IItemModelPreview::Row)
        return nullptr;
    return index.data(RoleItemRow).value<IItemModelRow::Ptr>();
}

// The ring around the current tile: the theme's light focus line inside its dark outline, drawn over
// the line widgets.
class Marker : public QWidget {
public:
    explicit Marker(QWidget* parent) : QWidget(parent)
    {
        // Mouse events must pass through to the tile under the ring, and without a system
        // background the tile's picture stays visible inside it. Hidden until ShowMarker has a
        // tile to frame.
        setObjectName(QStringLiteral("tileKeyboardMarker"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // The three strokes lie side by side from the edge inwards: outline over pixels 0 to 1,
        // ring over 1 to 3, outline again over 3 to 4.
        Stroke(painter, App::ThemeColor(App::ThemeRole::FocusRingOutline), 0, OUTLINE_WIDTH);
        Stroke(painter, App::ThemeColor(App::ThemeRole::FocusRing), OUTLINE_WIDTH, RING_WIDTH);
        Stroke(painter, App::ThemeColor(App::ThemeRole::FocusRingOutline), OUTLINE_WIDTH + RING_WIDTH, OUTLINE_WIDTH);
    }

private:
    // A rounded line of the width, its outer edge `inset` pixels inside the widget's edge.
    void Stroke(QPainter& painter, QColor const& colour, int inset, int width) const
    {
        painter.setPen(QPen(colour, width));
        // A pen paints half its width on either side of its path, so the path runs along the
        // middle of the band: the ring, with inset 1 and width 2, is drawn at 2 and covers 1 to 3.
        qreal const middle = inset + width / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle), RADIUS, RADIUS);
    }

    static constexpr int OUTLINE_WIDTH = 1;
    static constexpr int RING_WIDTH = 2;
    static constexpr int RADIUS = 4;
};

// Keep this list in accord with the switch in Step, whose default branch treats any key but Down
// as Up.
bool IsMoveKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
           key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

// The marker is a child of the viewport, which owns it, so its geometry is in viewport coordinates
// like that of the line widgets.
TileKeyboardNavigator::TileKeyboardNavigator(QListView& view, QObject* parent)
    : QObject(parent), m_view(view), m_viewport(view.viewport()), m_marker(new Marker(view.viewport()))
{
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)),
                                            false);
    // Keys and the show event arrive at the view, paints at its viewport, hence a filter on both.
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
    // A press on a tile reaches the tile's own buttons, never the viewport behind them.
    qApp->installEventFilter(this);
}

TileKeyboardNavigator::~TileKeyboardNavigator() = default;

// Empty before the first move, and again once ShowMarker finds the item gone from a grid that has
// no more rows to fetch.
QString TileKeyboardNavigator::GetCurrentId() const
{
    return m_currentId;
}

bool TileKeyboardNavigator::eventFilter(QObject* watched, QEvent* event)
{
    // A key handled here is consumed, so the list view's own row navigation doesn't run as well;
    // other keys go on to the view.
    if (watched == &m_view && event->type() == QEvent::KeyPress)
        return HandleKey(*static_cast<QKeyEvent*>(event)) || QObject::eventFilter(watched, event);
    if (watched == &m_view && event->type() == QEvent::Show && m_focusOnReturn) {
        // Back from what Return opened: the keyboard goes on where it left.
        m_focusOnReturn = false;
        QTimer::singleShot(0, &m_view, [this] { m_view.setFocus(Qt::OtherFocusReason); });
    }
    // The application-wide filter sees presses in every window, so those outside the grid are
    // dropped here. The press is only observed, not consumed: the tile still gets its click.
    if (event->type() == QEvent::MouseButtonPress && IsInGrid(watched))
        HandlePress(watched, *static_cast<QMouseEvent*>(event));
    else if (watched == m_viewport && event->type() == QEvent::Paint && !m_currentId.isEmpty())
        // Lines get their tiles while they are painted: the marker follows once they exist.
        QTimer::singleShot(0, this, [this] { ShowMarker(); });
    return QObject::eventFilter(watched, event);
}

bool TileKeyboardNavigator::HandleKey(QKeyEvent const& key)
{
    m_focusOnReturn = false;
    if (!m_view.model())
        return false;
    bool const extend = key.modifiers().testFlag(Qt::ShiftModifier);
    // Keys of the numeric pad carry the keypad modifier, so it is ignored along with Shift. A
    // combination with Ctrl, Alt or Meta is left to the view.
    auto const other = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (other != Qt::NoModifier)
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        Open();
        return !m_currentId.isEmpty();
    }
    if (!IsMoveKey(key.key()))
        return false;
    // Looked up by id, so a step starts from where the item is now, even if rows were inserted
    // above it.
    Position const current = Current();
    if (current.row < 0) {
        // The first key only shows where the keyboard is.
        MoveTo(FirstOnScreen(), false);
        return true;
    }
    MoveTo(Step(current, key.key()), extend);
    return true;
}

// The cast gives null for objects that aren't widgets, which the application filter also sees;
// HandlePress relies on this check for its static cast.
bool TileKeyboardNavigator::IsInGrid(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget == m_viewport || m_viewport->isAncestorOf(widget));
}

void TileKeyboardNavigator::HandlePress(QObject* watched, QMouseEvent const& press)
{
    // A press the receiver ignores goes on to its parents and comes here again, to the same end.
    m_focusOnReturn = false;
    auto* pressed = static_cast<QWidget*>(watched);
    // The keyboard goes with the click, unless the click went to a field that takes the keyboard itself.
    if (!(pressed->focusPolicy() & Qt::ClickFocus) && !m_view.hasFocus())
        m_view.setFocus(Qt::MouseFocusReason);
    // The pressed widget may be any descendant with its own coordinates, so the point goes through
    // global ones to the viewport's.
    QPoint const point = m_view.viewport()->mapFromGlobal(press.globalPos());
    QModelIndex const index = m_view.indexAt(point);
    // Null over a row without a line widget and over empty space: the current tile then stays as
    // it was.
    auto* line = qobject_cast<ItemRowTiles*>(m_view.indexWidget(index));
    if (!line)
        return;
    for (int tile = 0; tile < line->TileCount(); ++tile) {
        TileButtonBase* button = line->Tile(tile);
        if (button && button->rect().contains(button->mapFrom(m_view.viewport(), point))) {
            MoveTo({index.row(), tile}, false);
            return;
        }
    }
}

// Makes the position current. A move without extend also puts the anchor there and leaves the
// selection alone; a move with extend keeps the anchor and selects everything between the two. A
// position without an item, such as the one FirstOnScreen returns for a grid without tiles,
// changes nothing.
void TileKeyboardNavigator::MoveTo(Position const& position, bool extend)
{
    QString const id = IdAt(position);
    if (id.isEmpty())
        return;
    if (!extend || m_anchorId.isEmpty()) {
        m_anchor = position;
        m_anchorId = id;
    }
    m_current = position;
    m_currentId = id;
    m_view.scrollTo(m_view.model()->index(position.row, 0));
    ShowMarker();
    if (!extend)
        return;
    IUIController* controller = GetUIController();
    ISelecter* selecter = controller ? controller->GetSelecter() : nullptr;
    if (!selecter)
        return;
    Position anchor = m_anchor;
    // If rows have shifted, the anchor's place holds another item; the range then shrinks to the
    // current tile instead of starting at a wrong one.
    if (IdAt(anchor) != m_anchorId)
        anchor = position;
    selecter->SelectItems(IdsBetween(anchor, position), true);
}

// Selects the current item alone, then announces it as clicked. Does nothing if the item can't be
// found in the rows loaded so far.
void TileKeyboardNavigator::Open()
{
    Position const current = Current();
    QString const id = IdAt(current);
    if (id.isEmpty())
        return;
    IUIController* controller = GetUIController();
    if (ISelecter* selecter = controller ? controller->GetSelecter() : nullptr)
        selecter->SelectItems({id}, true);
    // Set before the notification, since directly connected receivers run inside the emit and may
    // already hide and show the view there.
    m_focusOnReturn = true;
    BriskenEvent event(BriskenEvent::PreviewItemClicked,
                       {{BriskenEvent::KEY_ID, id},
                        {BriskenEvent::KEY_LAUNCH_MODE, static_cast<int>(LaunchMode::Shortcut)}});
    emit notify(event);
}

// Finds the row and tile of the current id. The remembered position is tried first; failing that,
// the rows are searched, with m_searchedRows counting those already looked through in vain, so
// that a grid loading page by page isn't searched from the top at each paint.
TileKeyboardNavigator::Position TileKeyboardNavigator::Current() const
{
    QAbstractItemModel const* model = m_view.model();
    if (m_currentId.isEmpty() || !model)
        return {};
    if (IdAt(m_current) == m_currentId)
        return m_current;
    if (model != m_watched)
        const_cast<TileKeyboardNavigator*>(this)->Watch(model);
    // The count of searched rows holds for one id only; another id starts from the top.
    if (m_searchedId != m_currentId) {
        m_searchedId = m_currentId;
        m_searchedRows = 0;
    }
    // Starts one row back, because the last row searched may have gained tiles since. After 40
    // rows without a hit and 10 more appended, the search goes on at row 39.
    for (int row = std::max(0, m_searchedRows - 1); row < model->rowCount(); ++row) {
        IItemModelRow const* line = RowOf(model->index(row, 0));
        if (!line)
            continue;
        for (std::size_t tile = 0; tile < line->GetCount(); ++tile)
            if (line->HasId(tile, m_currentId)) {
                // The count stands for rows known not to hold the id, which no longer applies
                // after a hit; a later search has to begin at the top.
                m_searchedRows = 0;
                return {row, static_cast<int>(tile)};
            }
    }
    m_searchedRows = model->rowCount();
    return {};
}

// Ties the search count to this model: connections to the previous one are dropped, and a change
// that may put the item into rows already searched resets the count.
void TileKeyboardNavigator::Watch(QAbstractItemModel const* model)
{
    for (auto const& connection : m_watches)
        disconnect(connection);
    m_watches.clear();
    m_watched = model;
    m_searchedRows = 0;
    auto const again = [this] { m_searchedRows = 0; };
    m_watches.push_back(connect(model, &QAbstractItemModel::modelReset, this, again));
    m_watches.push_back(connect(model, &QAbstractItemModel::layoutChanged, this, again));
    m_watches.push_back(connect(model, &QAbstractItemModel::rowsRemoved, this, again));
    m_watches.push_back(connect(model, &QAbstractItemModel::rowsMoved, this, again));
    m_watches.push_back(
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](QModelIndex const&, int first, int) {
            // Rows appended at or after the searched part leave the count valid; only an insertion
            // inside it forces a new search.
            if (first < m_searchedRows)
                m_searchedRows = 0;
        }));
}

// The row at the viewport's top left corner, or row 0 if none is there. If that row has no tiles,
// the next one below that has some is taken.
TileKeyboardNavigator::Position TileKeyboardNavigator::FirstOnScreen() const
{
    QModelIndex const top = m_view.indexAt(QPoint(1, 1));
    int const start = top.isValid() ? top.row() : 0;
    int const row = TileCount(start) > 0 ? start : NextTileRow(start, 1);
    return row < 0 ? Position{} : Position{row, 0};
}

// Gives the target of a move key, or the starting position when there is nowhere further to go.
// Left and Right run on across line ends; rows without tiles are skipped.
TileKeyboardNavigator::Position TileKeyboardNavigator::Step(Position const& from, int key) const
{
    switch (key) {
    case Qt::Key_Right: {
        if (from.tile + 1 < TileCount(from.row))
            return {from.row, from.tile + 1};
        int const next = NextTileRow(from.row, 1);
        return next < 0 ? from : Position{next, 0};
    }
    case Qt::Key_Left: {
        if (from.tile > 0)
            return {from.row, from.tile - 1};
        int const previous = NextTileRow(from.row, -1);
        return previous < 0 ? from : Position{previous, TileCount(previous) - 1};
    }
    case Qt::Key_Home: {
        int const first = TileCount(0) > 0 ? 0 : NextTileRow(0, 1);
        return first < 0 ? from : Position{first, 0};
    }
    case Qt::Key_End: {
        int const rows = m_view.model()->rowCount();
        int const last = TileCount(rows - 1) > 0 ? rows - 1 : NextTileRow(rows - 1, -1);
        return last < 0 ? from : Position{last, TileCount(last) - 1};
    }
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        return PageStep(from, key == Qt::Key_PageDown ? 1 : -1);
    default: {
        int const row = NextTileRow(from.row, key == Qt::Key_Down ? 1 : -1);
        // A shorter line clamps the column: going down from tile 4 to a line of 3 tiles lands on
        // tile 2.
        return row < 0 ? from : Position{row, std::min(from.tile, TileCount(row) - 1)};
    }
    }
}

TileKeyboardNavigator::Position TileKeyboardNavigator::PageStep(Position const& from, int direction) const
{
    // The line of tiles about a screen's height away, in the same column where it has one.
    int const page = std::max(1, m_view.viewport()->height());
    int const start = m_view.visualRect(m_view.model()->index(from.row, 0)).top();
    int row = from.row;
    for (int next = NextTileRow(row, direction); next >= 0; next = NextTileRow(next, direction)) {
        int const top = m_view.visualRect(m_view.model()->index(next, 0)).top();
        if (std::abs(top - start) > page)
            break;
        row = next;
    }
    // When even the nearest line is more than a page away, move to it anyway, or the key would be
    // stuck.
    if (row == from.row) {
        int const next = NextTileRow(row, direction);
        row = next < 0 ? row : next;
    }
    return {row, std::min(from.tile, TileCount(row) - 1)};
}

// The given row itself isn't examined, so callers that would accept it test its TileCount first.
// Gives -1 when no row with tiles lies in that direction.
int TileKeyboardNavigator::NextTileRow(int row, int direction) const
{
    int const rows = m_view.model()->rowCount();
    for (int next = row + direction; next >= 0 && next < rows; next += direction)
        if (TileCount(next) > 0)
            return next;
    return -1;
}

int TileKeyboardNavigator::TileCount(int row) const
{
    IItemModelRow const* line = RowOf(m_view.model()->index(row, 0));
    return line ? static_cast<int>(line->GetCount()) : 0;
}

// The empty id stands for "no item" throughout: it comes back for a negative position, a row
// without tiles, or a tile past the end of its line.
QString TileKeyboardNavigator::IdAt(Position const& position) const
{
    if (position.row < 0 || position.tile < 0 || !m_view.model())
        return {};
    IItemModelRow const* line = RowOf(m_view.model()->index(position.row, 0));
    if (!line || position.tile >= static_cast<int>(line->GetCount()))
        return {};
    return line->GetId(static_cast<std::size_t>(position.tile));
}

// Ids in reading order with both ends included, whichever end comes first. From row 2, tile 3 to
// row 4, tile 1: row 2 from tile 3 on, all of row 3, then tiles 0 and 1 of row 4.
std::vector<QString> TileKeyboardNavigator::IdsBetween(Position first, Position last) const
{
    if (last.row < first.row || (last.row == first.row && last.tile < first.tile))
        std::swap(first, last);
    std::vector<QString> ids;
    for (int row = first.row; row <= last.row; ++row) {
        int const count = TileCount(row);
        int const from = row == first.row ? first.tile : 0;
        int const to = row == last.row ? last.tile : count - 1;
        for (int tile = from; tile <= to && tile < count; ++tile)
            ids.push_back(IdAt({row, tile}));
    }
    return ids;
}

// Null while the row has no line widget, even if the model knows the item; ShowMarker then hides
// the ring until a later paint.
TileButtonBase* TileKeyboardNavigator::TileAt(Position const& position) const
{
    if (position.row < 0 || !m_view.model())
        return nullptr;
    auto* line = qobject_cast<ItemRowTiles*>(m_view.indexWidget(m_view.model()->index(position.row, 0)));
    return line ? line->Tile(position.tile) : nullptr;
}

void TileKeyboardNavigator::ShowMarker()
{
    Position const current = Current();
    if (current.row < 0) {
        // The tile left the grid (or the grid is another one): nothing to look for at the next paint;
        // unless the grid is still loading, whose pages to come may bring it (a grid read again in
        // another order).
        QAbstractItemModel const* model = m_view.model();
        if (!model || !model->canFetchMore(QModelIndex())) {
            m_currentId.clear();
            m_anchorId.clear();
        }
    } else {
        // Remembers where the search found the item, so the next Current succeeds at its first
        // comparison.
        m_current = current;
    }
    TileButtonBase* tile = TileAt(current);
    if (!tile || !tile->isVisible()) {
        m_marker->hide();
        return;
    }
    // The tile sits inside its line widget, so its corner is mapped up to the viewport, the
    // marker's parent.
    QRect const area(tile->mapTo(m_view.viewport(), QPoint(0, 0)), tile->size());
    m_marker->setGeometry(area);
    // The last child is topmost, and line widgets created later would cover the ring. Raising only
    // when needed keeps a paint from causing further changes once the ring is in place.
    if (!m_marker->isVisible() || m_view.viewport()->children().constLast() != m_marker) {
        m_marker->show();
        m_marker->raise();
    }
}

bool TileKeyboardNavigator::IsMarkerShown() const
{
    return m_marker->isVisible();
}

// In viewport coordinates. A hidden marker keeps its last geometry, so this means something only
// while IsMarkerShown is true.
QRect TileKeyboardNavigator::MarkerArea() const
{
    return m_marker->geometry();
}

} // namespace Kelvor::Brisken
