#pragma once

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QKeyEvent;
class QMouseEvent;
class QListView;
class QModelIndex;

namespace Kelvor::Brisken {

class BriskenEvent;
class TileButtonBase;

// The keyboard on the tile grid: a current tile, ringed, that Left/Right move by one tile, Up/Down by
// one line of tiles, Page Up/Down by a screen and Home/End to the first and last tile (day headers are
// skipped), Shift extending the selection from where it started, Return opening the tile as a double
// click does. A click on a tile makes it the current one and gives the grid the keyboard.
class TileKeyboardNavigator : public QObject, private UIControllerUser {
    Q_OBJECT
public:
    TileKeyboardNavigator(QListView& view, QObject* parent);
    ~TileKeyboardNavigator() override;

    // The id of the current tile; empty before the first key or click.
    QString GetCurrentId() const;
    // Where the frame around the current tile is drawn, in the view's viewport.
    bool IsMarkerShown() const;
    QRect MarkerArea() const;

signals:
    void notify(BriskenEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Position {
        int row = -1;
        int tile = -1;
        bool operator==(Position const& other) const { return row == other.row && tile == other.tile; }
    };

    bool HandleKey(QKeyEvent const& key);
    bool IsInGrid(QObject* watched) const;
    void HandlePress(QObject* watched, QMouseEvent const& press);
    void MoveTo(Position const& position, bool extend);
    void Open();
    // The current position, found again by its id when the grid changed under it.
    Position Current() const;
    Position FirstOnScreen() const;
    Position Step(Position const& from, int key) const;
    Position PageStep(Position const& from, int direction) const;
    // The next line of tiles after (direction 1) or before (-1) the row; -1 when none.
    int NextTileRow(int row, int direction) const;
    int TileCount(int row) const;
    QString IdAt(Position const& position) const;
    std::vector<QString> IdsBetween(Position first, Position last) const;
    TileButtonBase* TileAt(Position const& position) const;
    void ShowMarker();
    // Follows the changes of the model that move its rows, after which the search for the current
    // tile starts again from the first row.
    void Watch(QAbstractItemModel const* model);

    QListView& m_view;
    // Known from the start: the view's events still arrive while the view is being destroyed, when it
    // can no longer be asked for its viewport.
    QWidget const* const m_viewport;
    Position m_current;
    Position m_anchor;
    QString m_currentId;
    QString m_anchorId;
    QWidget* m_marker;
    bool m_focusOnReturn = false;
    // The rows of the watched model searched in vain for the current tile: a grid still loading
    // only grows, and they are not searched again but for the last one, which may have grown.
    QPointer<QAbstractItemModel const> m_watched;
    std::vector<QMetaObject::Connection> m_watches;
    mutable QString m_searchedId;
    mutable int m_searchedRows = 0;
};

} // namespace Kelvor::Brisken
