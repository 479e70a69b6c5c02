/*
 * Turns a list of object names into rectangles of visible widgets, measured in the coordinates of
 * a given parent. FillWithVisibleWidgetsFromList lets ParseListName tell a list row from a plain
 * widget name, then wraps a row in ListRowRect and a widget in RectItemWidget. Rows are measured
 * anew at each request, so scrolling is taken into account.
 */
#include "BriskenUI/UI/ChildrenFinder.h"

#include "SorventUtil/RectItemWidget.h"

#include <QListView>
#include <QPointer>
#include <QRegularExpression>

namespace Kelvor::Brisken::ChildrenFinder {
namespace {

// One row (column 0) of a list view, in the coordinates of whoever asks.
class ListRowRect : public Sorvent::IRectItem {
public:
    ListRowRect(QListView* view, int row) : m_view(view), m_row(row) {}

    QRect GetRectInParentCoords(QWidget* parent) const override
    {
        // The QPointer is null once the view has been destroyed; the row then has no rectangle. A
        // row outside the model ends the same way at the isEmpty check below.
        if (!m_view || !m_view->model() || !parent)
            return {};
        QRect const rect = m_view->visualRect(m_view->model()->index(m_row, 0));
        if (rect.isEmpty())
            return {};
        QWidget* viewport = m_view->viewport();
        // Goes through the window because mapTo accepts only an ancestor, which parent need not be
        // for the viewport. A row at (100, 90) in the window, with parent at (20, 10), comes out
        // at (80, 80).
        return QRect(viewport->mapTo(parent->window(), rect.topLeft()), rect.size())
            .translated(-parent->mapTo(parent->window(), QPoint(0, 0)));
    }

    QRegion GetVisibleRegionInParentCoords(QWidget* parent) const override
    {
        if (!m_view || !parent)
            return {};
        QRect const viewport(m_view->viewport()->mapTo(parent->window(), QPoint(0, 0)) -
                                 parent->mapTo(parent->window(), QPoint(0, 0)),
                             m_view->viewport()->size());
        // Clips the row to the viewport, so a row scrolled half out of sight yields just its
        // visible half.
        return QRegion(GetRectInParentCoords(parent).intersected(viewport));
    }

private:
    QPointer<QListView> m_view;
    int m_row;
};

} // namespace

// "photos(3)" gives ("photos", 3). An entry without a number in brackets gives an empty name,
// which the caller reads as a plain widget name.
std::pair<QString, int> ParseListName(QString const& entry)
{
    static QRegularExpression const pattern(R"((\S+)\((\d+)\))");
    QRegularExpressionMatch const match = pattern.match(entry);
    if (!match.hasMatch())
        return {QString(), 0};
    return {match.captured(1), match.captured(2).toInt()};
}

// Stops at the first empty or unfound entry and returns false, but entries found before it remain
// in out. The result is complete only on true.
bool FillWithVisibleWidgetsFromList(QStringList const& names, std::vector<std::unique_ptr<Sorvent::IRectItem>>& out,
                                    QWidget* parent)
{
    for (QString const& entry : names) {
        if (entry.isEmpty())
            return false;
        auto const [listName, row] = ParseListName(entry);
        if (!listName.isEmpty()) {
            auto* view = FindVisibleChild<QListView*>(listName, parent);
            if (!view)
                return false;
            out.push_back(std::make_unique<ListRowRect>(view, row));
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
