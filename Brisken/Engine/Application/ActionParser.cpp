/*
 * Forwards parsing requests, from direct calls or from the bus, to the two parsers that the
 * running Application holds. Menus and actions go to its action parser, buttons inside widgets to
 * its controls parser. Each request looks the parser up anew and is dropped silently when there is
 * none.
 */
#include "Brisken/Engine/Application/ActionParser.h"

#include "Brisken/Engine/Application/Application.h"

#include "Varnett/ActionParser.h"
#include "Varnett/WidgetControlsParser.h"

#include "Oskelt/ObjectsConnector.h"
#include "SorventUtil/IObjectsConnectorID.h"

#include <QAbstractButton>

namespace Kelvor::Brisken {
namespace {

App::ActionParser* Actions()
{
    // Null without a running Application, so callers test the result before use.
    Application* application = Application::Instance();
    return application ? application->actionParser() : nullptr;
}

App::WidgetControlsParser* Controls()
{
    Application* application = Application::Instance();
    return application ? application->controlsParser() : nullptr;
}

} // namespace

ActionParser::ActionParser(QObject* parent) : QObject(parent)
{
    namespace Id = Sorvent::Hotkey::IObjectsConnectorID;
    // SLOT turns the signature into text that is matched at run time: renaming a slot or changing
    // its parameters must be repeated here, as the compiler will not notice.
    Util::ObjectsConnector::registerReceiver(Id::PARSE_ACTION, this, SLOT(ParseAction(QAction*)), false);
    Util::ObjectsConnector::registerReceiver(Id::PARSE_MENU, this, SLOT(ParseMenu(QMenu*)), false);
    Util::ObjectsConnector::registerReceiver(Id::PARSE_WIDGET, this, SLOT(ParseControls(QWidget*)), false);
}

void ActionParser::ParseAction(QAction* action)
{
    if (auto* parser = Actions())
        parser->parseAction(action);
}

void ActionParser::ParseActionsList(QList<QAction*> const& actions)
{
    if (auto* parser = Actions())
        parser->parseActions(actions);
}

void ActionParser::ParseControls(QWidget* widget)
{
    // The template argument limits the parse to buttons; other kinds of child widget are not asked
    // for.
    if (auto* parser = Controls())
        parser->parse<QAbstractButton>(widget);
}

void ActionParser::ParseMenu(QMenu* menu)
{
    if (auto* parser = Actions())
        parser->parseMenu(menu);
}

void ActionParser::ParseMenuBar(QMenuBar* menuBar)
{
    if (auto* parser = Actions())
        parser->parseMenuBar(menuBar);
}

void ActionParser::Update()
{
    if (auto* parser = Controls())
        parser->update();
}

} // namespace Kelvor::Brisken
