#pragma once

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QObject>

class QMenu;
class QWidget;

namespace Kelvor::Brisken {

class ISelecter;

// Selection gestures on the empty area of a tile grid: a plain left click clears the selection,
// a context-menu request offers to select everything or to clear the selection.
class SelectController : public QObject, private UIControllerUser {
    Q_OBJECT
public:
    explicit SelectController(QObject* parent);

    // Gives the widget the two gestures for as long as it lives.
    static void SubscribeRemoveSelectionOnClick(QWidget* widget);

    // Adds the select-all or remove-selection entry; nothing for an empty grid.
    void ConfigureContextMenu(QMenu& menu);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu();

    ISelecter* m_selecter;
};

} // namespace Kelvor::Brisken
