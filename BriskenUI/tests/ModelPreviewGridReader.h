/*
 * Reads a preview grid back through its model roles into a plain value that tests can compare and
 * print, and finds the row that shows a given tile. The rows are walked from top to bottom, so
 * tiles belong to the nearest header above them.
 */
#pragma once

#include "BriskenUI/Model/IItemModelGroup.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"

#include <QAbstractItemModel>
#include <QString>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::Test {

// The tile grid as its roles show it: each group's title and its tile names in display order.
struct GridView {
    // Tells a header with an empty title from no header at all, as both give a group with an empty
    // title.
    bool headers = false;
    std::vector<std::pair<QString, std::vector<QString>>> groups;

    bool operator==(GridView const& other) const { return headers == other.headers && groups == other.groups; }
};

// Lets a failed GoogleTest comparison print the grid as text, for example "headers [Sat: a b]".
inline std::ostream& operator<<(std::ostream& out, GridView const& grid)
{
    out << (grid.headers ? "headers" : "no headers");
    for (auto const& [title, names] : grid.groups) {
        out << " [" << title.toStdString() << ":";
        for (auto const& name : names)
            out << " " << name.toStdString();
        out << "]";
    }
    return out;
}

// Tiles are shown by name unless `label` says otherwise.
inline GridView ReadGrid(QAbstractItemModel const& model,
                         std::function<QString(DataModel const&)> const& label = nullptr)
{
    GridView grid;
    for (int r = 0; r < model.rowCount(); ++r) {
        QModelIndex const index = model.index(r, 0);
        auto const type = model.data(index, RoleItemType).value<IItemModelPreview::Type>();
        if (type & IItemModelPreview::Group) {
            grid.headers = true;
            grid.groups.emplace_back(model.data(index, RoleGroupName).toString(), std::vector<QString>());
            continue;
        }
        // Tiles above the first header go into an untitled group. A model without rows gives no
        // group at all, not an empty one.
        if (grid.groups.empty())
            grid.groups.emplace_back(QString(), std::vector<QString>());
        auto const* row = model.data(index, RoleItemRow).value<IItemModelRow::Ptr>();
        for (std::size_t i = 0; i < row->GetCount(); ++i) {
            DataModel const tile = row->GetData(i);
            grid.groups.back().second.push_back(label ? label(tile) : tile.name);
        }
    }
    return grid;
}

// The first match wins if several tiles share the name. `tile` is written only when one is found;
// otherwise it keeps its value and the index returned is invalid.
inline QModelIndex RowOf(QAbstractItemModel const& model, QString const& name, int* tile = nullptr)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        QModelIndex const index = model.index(r, 0);
        auto const* row = model.data(index, RoleItemRow).value<IItemModelRow::Ptr>();
        // A header has no row pointer to give, so the variant yields null and the header is passed
        // over.
        if (!row)
            continue;
        for (std::size_t i = 0; i < row->GetCount(); ++i)
            if (row->GetData(i).name == name) {
                if (tile)
                    *tile = static_cast<int>(i);
                return index;
            }
    }
    return {};
}

} // namespace Kelvor::Brisken::Test
