#pragma once

class QLayout;

namespace Kelvor::Sorvent {

// Empties the layout, nested layouts included; the widgets are deleted with `deleteWidgets`, otherwise
// only taken out of the layout and kept alive.
void ClearLayout(QLayout* layout, bool deleteWidgets);

} // namespace Kelvor::Sorvent
