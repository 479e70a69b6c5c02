#pragma once

class QLayout;

namespace Kelvor::Sorvent {

// Empties the layout, nested layouts included; the widgets are deleted with `deleteWidgets`, otherwise
// taken out of the layout and from their parent, so that they outlive it.
void ClearLayout(QLayout* layout, bool deleteWidgets);

} // namespace Kelvor::Sorvent
