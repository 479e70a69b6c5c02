#pragma once

#include "Quolm/ThemePaletteTable.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>

class QApplication;

namespace Kelvor::App {

// The colour of a role of the theme (an alias's target's); a length of the spacing scale gives an
// invalid colour.
QColor ThemeColor(ThemeRole role);

// The sheet with every "@name" of the palette replaced by its value; a name the palette lacks is
// left as it stands (so a test can find it).
QString ExpandThemeTokens(QString const& sheet);

// The icon of a checkable button from two rendered icons (":/<prefix>/<name>/normal.png" and its
// "hover.png"): `off` while unchecked, `on` while checked, so that a checked button looks checked.
QIcon ThemeToggleIcon(QString const& off, QString const& on);

// The theme's colour palette in its three groups: the active window's, an inactive window's (its
// chosen rows and texts as readable as the active one's) and the disabled widgets'.
QPalette ThemeWidgetPalette();

// Gives the application the theme's widget style and colour palette (the ground under the style
// sheet, for every widget the sheet does not name) and the style sheet itself; tool tips then stand clear
// of their widgets (ToolTipPlacement).
void ApplyTheme(QApplication& application, QString const& styleSheet);

} // namespace Kelvor::App
