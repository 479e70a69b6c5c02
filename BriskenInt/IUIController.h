#pragma once

#include "SorventUtil/IWorkspaceUser.h"

#include <QString>

#include <cstdint>
#include <vector>

class QAction;
class QWidget;

namespace Kelvor::Crestal {
class IStatisticsEventHandler;
}

namespace Kelvor::Sorvent {
class CoreEventHandlerUI;
class IToolTipProvider;
} // namespace Kelvor::Sorvent

namespace Kelvor::Brisken {

// Defined with the screen states of the user-interface library.
enum class BriskenState : std::int32_t;
namespace ContextMenu {
enum ContextAction : int;
}
class IDialogFactory;
class IFileWatcher;
class IModelFactory;
class ISelecter;

// The user-interface controller that the screen state machine implements.
class IUIController : public virtual Sorvent::IWorkspaceUser {
public:
    ~IUIController() override = default;

    // The workspace's file watcher; null when the application has none.
    virtual IFileWatcher* GetFileWatcher() const = 0;
    // True while the album being built holds photos imported for it.
    virtual bool WasNewPhotoAddedForAlbum() const = 0;
    // Forgets those ids from the photos imported for the album being built.
    virtual void OnNewPhotoDeletedForAlbum(std::vector<QString> const& ids) = 0;
    virtual int GetSelectedFavoriteState() const = 0;
    // The usage-statistics sink of the workspace.
    virtual Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() = 0;
    // Shows the toast and takes the provider over.
    virtual void ShowToolTip(Sorvent::IToolTipProvider* provider) const = 0;
    virtual QWidget* GetCentralWidget() const = 0;
    virtual BriskenState GetCurrentState() const = 0;
    virtual BriskenState GetPreviousState() const = 0;
    // The state that the empty screen stands for while it is shown.
    virtual BriskenState GetEmptyTargetState() const = 0;
    virtual ISelecter* GetSelecter() = 0;
    virtual IModelFactory* GetModelFactory() = 0;
    // The dialogs that the application controller asks the user with; null where none can be shown.
    virtual IDialogFactory* GetDialogFactory() { return nullptr; }
    // The onboarding tours recorded as shown in the catalogue's application settings. The screen
    // state machine forwards both to the application controller; an implementation without a
    // catalogue records nothing.
    virtual std::vector<QString> GetAllShownDemo() const { return {}; }
    virtual void SetDemoShowed(QString const& name) { static_cast<void>(name); }
    // The handler that shows the user what photo processing reports; null before the application has
    // started and where there is none.
    virtual Sorvent::CoreEventHandlerUI* GetCoreEventHandler() { return nullptr; }

    // Asked by a tile's context menu. Whether any of the items (the selection when `ids` is empty)
    // carries a tag; a screen without tags answers false.
    virtual bool IsAnyItemsTagged(std::vector<QString> const& ids) const
    {
        static_cast<void>(ids);
        return false;
    }
    // The keyboard-shortcut action of a context action; null when it has none.
    virtual QAction* GetShortcutedAction(ContextMenu::ContextAction action) const
    {
        static_cast<void>(action);
        return nullptr;
    }
};

} // namespace Kelvor::Brisken
