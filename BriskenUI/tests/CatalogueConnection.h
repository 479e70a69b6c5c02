#pragma once

#include "DataBase/SQLiteConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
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
                                             {ioPath(":memory:"), "tmp"}},
                                            Ambrel::Sharing::GuiReadsApart);
}

// Qt's registration of an open connection to the file whose name begins with the prefix (a connection is
// registered under a name of its own while another holds its name); invalid when there is none.
inline QSqlDatabase RegisteredConnection(QString const& file, QString const& prefix = QString())
{
    QString const wanted = QFileInfo(file).canonicalFilePath();
    for (QString const& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        // The GUI thread's own reading connection is not the one the catalogue writes through.
        if (name.startsWith(prefix) && !name.contains(QLatin1String("-gui")) && database.isOpen() &&
            QFileInfo(database.databaseName()).canonicalFilePath() == wanted)
            return database;
    }
    return QSqlDatabase();
}

} // namespace Kelvor::Brisken::Test
