#pragma once

#include "Quolm/ThemePaletteTable.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <vector>

class QApplication;

namespace Kelvor::App {

// The theme's palette: the base colours (window, surface, raised, text, textSecondary, accent,
// danger), the spacing scale (space4 .. space16), and the colours that painted views use.
std::vector<ThemeToken> const& ThemePalette();

// The colour of a palette entry; an unknown name gives an invalid colour.
QColor ThemeColor(char const* name);

// The sheet with every "@name" of the palette replaced by its value; a name the palette lacks is
// left as it stands (so a test can find it).
QString ExpandThemeTokens(QString const& sheet);

// The icon of a checkable button from two rendered icons (":/<prefix>/<name>/normal.png" and its
// "hover.png"): `off` while unchecked, `on` while checked, so that a checked button looks checked.
QIcon ThemeToggleIcon(QString const& off, QString const& on);

// Gives the application the theme's widget style and colour palette (the ground under the style
// sheet, for every widget the sheet does not name) and the style sheet itself; tool tips then stand clear
// of their widgets (ToolTipPlacement).
void ApplyTheme(QApplication& application, QString const& styleSheet);

} // namespace Kelvor::App
