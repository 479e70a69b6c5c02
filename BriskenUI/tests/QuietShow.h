#pragma once

#include <QWidget>

namespace Kelvor::Brisken::Test {

// Shows and lays out a top-level widget without giving it a window on screen, so the application does
// not become active: later tests rely on an application in the background.
inline void QuietShow(QWidget& widget)
{
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
}

} // namespace Kelvor::Brisken::Test
