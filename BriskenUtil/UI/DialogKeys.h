#pragma once

#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace Kelvor::Brisken {

// What a key asks of a dialog: Return and Enter (the keypad's) confirm, Escape cancels, every other key
// asks nothing.
enum class DialogKey { Confirm, Cancel, None };

DialogKey DialogKeyOf(QKeyEvent const& event);

// Runs `confirm` for a confirming key and `cancel` for Escape (an empty function does nothing); passes
// nothing on, so a dialog that also wants the standard handling calls it itself, before or after.
void HandleDialogKeys(QKeyEvent const& event, std::function<void()> const& confirm,
                      std::function<void()> const& cancel);

// The keys of a dialog that handles them itself and passes none on: Return or Enter click `ok` while
// it is enabled, Escape clicks `cancel`, every other key is left alone.
void HandleOkCancelKeys(QKeyEvent const& event, QAbstractButton& ok, QAbstractButton& cancel);

} // namespace Kelvor::Brisken
