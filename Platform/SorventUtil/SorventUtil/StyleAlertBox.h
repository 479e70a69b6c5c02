#pragma once

#include "Oskelt/AlertBox.h"

#include <vector>

namespace Kelvor::Sorvent {

// Gives a message box the product's look: the buttons in the given order (all of them when the
// order is empty) and the given default button (none for NoButton).
void StyleAlertBox(Util::AlertBox& box, std::vector<QMessageBox::StandardButton> const& order,
                   QMessageBox::StandardButton defaultButton);

} // namespace Kelvor::Sorvent
