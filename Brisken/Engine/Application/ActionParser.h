#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace Kelvor::Brisken {

// The shell's front to the framework's parsers: widgets built anywhere can have their menus and
// buttons parsed by asking on the bus (PARSE_ACTION, PARSE_MENU, PARSE_WIDGET).
class ActionParser : public QObject {
    Q_OBJECT
public:
    explicit ActionParser(QObject* parent);

public slots:
    void ParseAction(QAction* action);
    void ParseActionsList(QList<QAction*> const& actions);
    void ParseControls(QWidget* widget);
    void ParseMenu(QMenu* menu);
    void ParseMenuBar(QMenuBar* menuBar);
    void Update();
};

} // namespace Kelvor::Brisken
