#pragma once

class QAbstractButton;
class QKeyEvent;

namespace Kelvor::Brisken {

// The keys of a dialog that handles them itself and passes none on: Return or Enter click `ok` while
// it is enabled, Escape clicks `cancel`, every other key is left alone.
void HandleOkCancelKeys(QKeyEvent const& event, QAbstractButton& ok, QAbstractButton& cancel);

} // namespace Kelvor::Brisken
