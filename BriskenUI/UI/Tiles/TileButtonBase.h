#pragma once

#include "BriskenUI/Engine/Application/ITileRenamable.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMimeData;

namespace Kelvor::Brisken {

struct ItemRenameInfo;
namespace ContextMenu {
enum ContextAction : int;
}

// One catalogue item of the tile grid: holds a copy of the item and the tile's index in its row,
// shows the tile's context menu and starts drags. What the user asks of the tile leaves as signals
// carrying the tile index, which the row of tiles turns into commands.
class TileButtonBase : public QFrame, public ITileRenamable, protected UIControllerUser {
    Q_OBJECT
public:
    TileButtonBase(int index, QWidget* parent);
    ~TileButtonBase() override;

    virtual void SetData(DataModel const& data);
    // Forgets what the tile was doing for its item (a press, questions in flight), before the tile
    // shows another item of a reused row.
    virtual void Recycle();
    virtual void SetSelected(bool selected) = 0;
    virtual void OnRenameModeActivated() = 0;
    virtual void OnRenameModeDeactivated() = 0;
    virtual void SetQualityStar(bool shown) = 0;
    virtual void UiSetSelected(bool selected) = 0;
    virtual void UiSetHovered(bool hovered) = 0;
    virtual bool CheckSelected() const = 0;
    virtual bool CheckFavotite() const = 0;
    // Fills the menu shown on a right click; an empty menu is not shown.
    virtual void ConfigureContextMenuActions(QMenu& menu);
    // True when the name typed into the inline editor is taken already.
    virtual bool CheckContainsName() const;

    int GetIndex() const { return m_index; }
    DataModel const& GetData() const { return *m_item; }
    bool IsDataReady() const { return m_item != nullptr; }
    QString const& GetDataName() const { return m_item->name; }
    // The existence answer of the last SetData: hovering and restyling never ask the disk again.
    bool IsDataLost() const { return m_item && m_lost; }
    // Dragging stays off in the archive whatever is asked.
    void SetDragable(bool allow);
    bool IsDragable() const { return m_dragAllowed; }
    bool IsDragAllowed() const;
    QMenu* GetMenu() const { return m_menu.get(); }
    // What a drag from this tile carries: the selection when the tile is selected, else its own item.
    DataModels GetDragItems() const;
    // Names as text, ids under the tile-ids type, both joined by single blanks.
    static QMimeData* MakeDragData(DataModels const& items);

signals:
    void selectChanged(int index, bool selected);
    void rename(Kelvor::Brisken::ItemRenameInfo const& info);
    void addDataTagClicked(LaunchMode launchMode, int index);
    void addToAlbumClicked(LaunchMode launchMode, int index);
    void albumInfoClicked(LaunchMode launchMode, int index);
    void dataInfoClicked(LaunchMode launchMode, int index);
    void deleteClicked(LaunchMode launchMode, int index);
    void deletePermanentlyClicked(LaunchMode launchMode, int index);
    void doubleclicked(LaunchMode launchMode, int index);
    void duplicateClicked(LaunchMode launchMode, int index);
    void exploreFileClicked(LaunchMode launchMode, int index);
    void exportClicked(LaunchMode launchMode, int index);
    void favoriteChanged(LaunchMode launchMode, int index, bool favorite);
    void findFileClicked(LaunchMode launchMode, int index);
    void openPhotoInFullScreen(LaunchMode launchMode, int index);
    void openWithMarbleoClicked(LaunchMode launchMode, int index);
    void removeDataTagClicked(LaunchMode launchMode, int index);
    void renameDataClicked(LaunchMode launchMode, int index);
    void restoreClicked(LaunchMode launchMode, int index);

    // Commands on the current selection, on the bus.
    void addSelectedDataTagClicked(LaunchMode launchMode);
    void addSelectedToAlbumClicked(LaunchMode launchMode);
    void clusterizeClicked(LaunchMode launchMode);
    void deleteSelectedData(LaunchMode launchMode);
    void deleteSelectedDataPermanently(LaunchMode launchMode);
    void duplicate(LaunchMode launchMode);
    void exploreSelected(LaunchMode launchMode);
    void exportSelectedData(LaunchMode launchMode);
    void processData(LaunchMode launchMode, QString const& name, DataModel const& item);
    void processSelectedData(LaunchMode launchMode, QString const& name);
    void removeSelectedDataTagClicked(LaunchMode launchMode);
    void renameSelectedData(LaunchMode launchMode);
    void restoreSelected(LaunchMode launchMode);
    void setSelectedFavorite(LaunchMode launchMode, bool favorite);

public slots:
    void OnSelected(bool isSelected);
    void OnShowMenu(QPoint const& pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void RegisterSelectionCommands();
    // A shortcut action goes back to the shortcut alone once the menu that borrowed it has closed.
    void ReleaseShortcutActions();
    QAction* TakeAction(int action, QObject* parent);
    void FilterActions(bool single, std::vector<ContextMenu::ContextAction>& actions) const;
    void AddEntry(QMenu& menu, int action, QObject* parent, std::function<void(TileButtonBase&)> handler);
    static void MarkAvailability(QMenu& edit, QAction& entry, QString const& name);
    // 0 when no selected item's file is missing, 1 when all are, 2 for a mix.
    int SelectedLostState() const;
    void StartDrag();

    int const m_index;
    bool m_dragAllowed = false;
    bool m_lost = false;
    // Cleared when a drag starts, so one press starts at most one drag.
    bool m_pressArmed = false;
    QPoint m_pressPos;
    std::unique_ptr<DataModel> m_item;
    std::unique_ptr<QMenu> m_menu;
    std::vector<QPointer<QAction>> m_borrowedShortcuts;
};

} // namespace Kelvor::Brisken
