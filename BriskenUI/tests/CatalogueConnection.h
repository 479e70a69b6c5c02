#pragma once

#include "DataBase/SQLiteConnection.h"

#include <QDir>
#include <QString>

#include <atomic>

namespace Kelvor::Brisken::Test {

// The test's own connection to the catalogue the controller keeps in the data folder, attached as the
// program attaches it; each call gets a connection name of its own.
inline SP<Ambrel::IDataBaseConnection> OpenCatalogueConnection(QString const& dataFolder, QString const& prefix)
{
    static std::atomic<int> counter{0};
    QDir const folder(dataFolder);
    return Ambrel::SQLiteConnection::Create(FromQString(folder.filePath("Brisken.db")),
                                            QString("%1%2").arg(prefix).arg(counter.fetch_add(1)),
                                            Ambrel::SQLiteConnection::SQLiteCreatorDefault,
                                            {{FromQString(folder.filePath("GeoDatabase.db")), "geo"},
                                             {ioPath(":memory:"), "tmp"}});
}

} // namespace Kelvor::Brisken::Test
