#pragma once

#include "Nervil/IGeoManager.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace Kelvor::Ambrel::Geo {

class GeoManager {
public:
    using Parameters = std::vector<std::pair<QString, QVariant>>;
    using RowValue = std::function<QVariant(int column)>;
    // Runs one SELECT with named parameters and hands each row, in order, to onRow.
    using RowSource = std::function<void(QString const& statement, Parameters const& parameters,
                                         std::function<void(RowValue const&)> const& onRow)>;

    // Look-ups run on the given connection, on which the geo database's tables Place, Locale and
    // Translation are reachable without prefix (attached as "geo" to the catalogue, or opened alone).
    // The connection is any shared connection whose Read(statement, forwardOnly) gives a reader with
    // Exec(parameters), Next() and Value(column); a template, so that this library depends on no
    // database library of the application's.
    template <class Connection>
    static SP<IGeoManager> Create(SP<Connection> const& connection);
    static SP<IGeoManager> Create(RowSource rows);

    static constexpr double SEARCH_RADIUS_M = 100000.0;
};

template <class Connection>
SP<IGeoManager> GeoManager::Create(SP<Connection> const& connection)
{
    if (!connection)
        return Create(RowSource());
    return Create([connection](QString const& statement, Parameters const& parameters,
                               std::function<void(RowValue const&)> const& onRow) {
        auto reader = connection->Read(statement, true);
        reader->Exec(parameters);
        RowValue const value = [&reader](int column) { return reader->Value(column); };
        while (reader->Next())
            onRow(value);
    });
}

} // namespace Kelvor::Ambrel::Geo
