/*
 * Sets up a plain progress bar with a fixed height and a percent range, starting empty.
 */
#include "SorventUtil/CompactProgressBar.h"

namespace Kelvor::Sorvent {

CompactProgressBar::CompactProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setObjectName("compactProgressBar");
    setTextVisible(false);
    setFixedHeight(HEIGHT);
    setRange(0, 100);
    setValue(0);
}

} // namespace Kelvor::Sorvent
