#pragma once

#include "BriskenUI/UI/ContextMenu/ContextAction.h"

#include "BriskenInt/LaunchMode.h"

#include "SorventUtil/Hotkeyable.h"

#include <QObject>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QWidget;

namespace Kelvor::Brisken {

class IUIController;

// The keyboard shortcuts of the grid screens: one action per shortcut-bearing context action on the
// host widget; a key press raises the bus command for the current selection.
class ShortcutedActionProvider : public QObject, public Sorvent::Hotkeyable {
    Q_OBJECT
public:
    static std::unique_ptr<ShortcutedActionProvider> Create(QWidget* hostWidget, IUIController const& uiController);

    ShortcutedActionProvider(QWidget* hostWidget, IUIController const& uiController);
    ~ShortcutedActionProvider() override;

    // Null for a context action without a shortcut.
    QAction* GetAction(ContextMenu::ContextAction action) const;

signals:
    void deleteSelectedData(LaunchMode mode);
    void deleteSelectedDataPermanently(LaunchMode mode);
    void exploreSelected(LaunchMode mode);

private:
    void OnDelete();

    IUIController const& m_uiController;
    std::vector<std::pair<ContextMenu::ContextAction, std::unique_ptr<QAction>>> m_actions;
};

} // namespace Kelvor::Brisken
