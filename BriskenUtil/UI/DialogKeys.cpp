/*
 * Reduces a key event to confirm, cancel or nothing, and runs the matching action.
 * HandleOkCancelKeys builds on HandleDialogKeys by passing button clicks as the two actions, so
 * both share one reading of the keys.
 */
#include "BriskenUtil/UI/DialogKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace Kelvor::Brisken {

DialogKey DialogKeyOf(QKeyEvent const& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return DialogKey::Confirm;
    case Qt::Key_Escape:
        return DialogKey::Cancel;
    default:
        return DialogKey::None;
    }
}

void HandleDialogKeys(QKeyEvent const& event, std::function<void()> const& confirm, std::function<void()> const& cancel)
{
    auto const key = DialogKeyOf(event);
    if (key == DialogKey::Confirm && confirm)
        confirm();
    else if (key == DialogKey::Cancel && cancel)
        cancel();
}

void HandleOkCancelKeys(QKeyEvent const& event, QAbstractButton& ok, QAbstractButton& cancel)
{
    HandleDialogKeys(
        event,
        [&ok] {
            // With the button disabled the key does nothing; it does not fall through to cancel.
            if (ok.isEnabled())
                ok.click();
        },
        [&cancel] { cancel.click(); });
}

} // namespace Kelvor::Brisken
