/*
 * Walks a menu bar depth first and passes the bar, its menus and their actions to applyHandlers.
 * parseAction and parseMenu call each other, so nested sub-menus are reached too, and a null
 * pointer ends its branch quietly.
 */
#include "Varnett/ActionParser.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Kelvor::App {

ActionParser::ActionParser(QObject* parent) : AbstractParser(parent)
{}

void ActionParser::parseAction(QAction* action)
{
    if (!action)
        return;
    applyHandlers(*action);
    if (QMenu* menu = action->menu())
        parseMenu(menu);
}

void ActionParser::parseActions(QList<QAction*> actions)
{
    for (QAction* action : actions)
        parseAction(action);
}

void ActionParser::parseMenu(QMenu* menu)
{
    if (!menu)
        return;
    applyHandlers(*menu);
    parseActions(menu->actions());
}

void ActionParser::parseMenuBar(QMenuBar* menuBar)
{
    if (!menuBar)
        return;
    applyHandlers(*menuBar);
    parseActions(menuBar->actions());
}

} // namespace Kelvor::App
