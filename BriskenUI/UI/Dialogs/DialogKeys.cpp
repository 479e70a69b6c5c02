/*
 * Turns Return, Enter and Escape into button clicks, so that the keyboard runs the same slots as
 * the mouse.
 */
#include "BriskenUI/UI/Dialogs/DialogKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace Kelvor::Brisken {

void HandleOkCancelKeys(QKeyEvent const& event, QAbstractButton& ok, QAbstractButton& cancel)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ok.isEnabled())
            ok.click();
        break;
    case Qt::Key_Escape:
        cancel.click();
        break;
    default:
        break;
    }
}

} // namespace Kelvor::Brisken
