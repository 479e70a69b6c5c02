/*
 * Resolves widget names to rectangle items: ParseListName tells an entry with a row from a plain
 * name, and FindVisibleChild then looks for the list view or the widget under the parent.
 */
#include "BriskenUI/UI/Widgets/ChildrenFinder.h"

#include "BriskenUI/UI/Tour/ListItemWithRect.h"

#include "SorventUtil/RectItemWidget.h"

#include <QListView>
#include <QRegularExpression>

namespace Kelvor::Brisken::ChildrenFinder {

std::pair<QString, int> ParseListName(QString const& entry)
{
    // "tagsList(3)" gives ("tagsList", 3), while "tagsList" does not match and is treated as a
    // widget name.
    static QRegularExpression const pattern(R"((\S+)\((\d+)\))");
    QRegularExpressionMatch const match = pattern.match(entry);
    if (!match.hasMatch())
        return {QString(), 0};
    return {match.captured(1), match.captured(2).toInt()};
}

bool FillWithVisibleWidgetsFromList(QStringList const& names, std::vector<std::unique_ptr<Sorvent::IRectItem>>& out,
                                    QWidget* parent)
{
    for (QString const& entry : names) {
        // An empty name would match the first visible widget that has no name, so it is refused
        // before the search.
        if (entry.isEmpty())
            return false;
        auto const [listName, row] = ParseListName(entry);
        if (!listName.isEmpty()) {
            auto* view = FindVisibleChild<QListView*>(listName, parent);
            if (!view)
                return false;
            out.push_back(std::make_unique<ListItemWithRect>(view, row));
            continue;
        }
        auto* widget = FindVisibleChild<QWidget*>(entry, parent);
        if (!widget)
            return false;
        out.push_back(std::make_unique<Sorvent::RectItemWidget>(widget));
    }
    return true;
}

} // namespace Kelvor::Brisken::ChildrenFinder
