#pragma once

#include "SorventUtil/IRectItem.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::ChildrenFinder {

// The first visible descendant of `parent` of class T with that object name, depth first in child
// order; an empty name matches the descendants without a name. Null when there is none.
template <typename T>
T FindVisibleChild(QString const& name, QWidget* parent)
{
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        auto* typed = qobject_cast<T>(widget);
        if (typed && widget->objectName() == name && widget->isVisible())
            return typed;
        if (T found = FindVisibleChild<T>(name, widget))
            return found;
    }
    return nullptr;
}

// (list view name, row) of an entry such as "tagsList(3)"; (empty, 0) when it names no row.
std::pair<QString, int> ParseListName(QString const& entry);

// One rectangle item per entry; false at the first entry that cannot be resolved (items found
// before it stay), true when all resolved.
bool FillWithVisibleWidgetsFromList(QStringList const& names, std::vector<std::unique_ptr<Sorvent::IRectItem>>& out,
                                    QWidget* parent);

} // namespace Kelvor::Brisken::ChildrenFinder
