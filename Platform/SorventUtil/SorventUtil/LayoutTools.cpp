/*
 * Takes items off the front until none is left, emptying nested layouts before they are deleted.
 */
#include "SorventUtil/LayoutTools.h"

#include <QLayout>
#include <QWidget>

namespace Kelvor::Sorvent {

void ClearLayout(QLayout* layout, bool deleteWidgets)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* inner = item->layout())
            ClearLayout(inner, deleteWidgets);
        if (QWidget* widget = item->widget()) {
            if (deleteWidgets)
                delete widget;
            else
                widget->setParent(nullptr);
        }
        // takeAt passed ownership here; for a nested layout the item is that layout itself.
        delete item;
    }
}

} // namespace Kelvor::Sorvent
