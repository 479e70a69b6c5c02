#pragma once

#include "Varnett/AbstractParser.h"

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace Kelvor::App {

// Hands menus and actions to its handlers: shortcuts, platform visibility, links, languages.
class ActionParser : public AbstractParser {
    Q_OBJECT
public:
    explicit ActionParser(QObject* parent);

    void parseAction(QAction* action);
    void parseActions(QList<QAction*> actions);
    // The menu itself, then its actions and sub-menus.
    void parseMenu(QMenu* menu);
    void parseMenuBar(QMenuBar* menuBar);
};

} // namespace Kelvor::App
