/*
 * Gives tests a catalogue of their own on disk, with small helpers to query and fill it.
 * CatalogueTest points the data folder variable at a temporary folder; OpenCatalogue then makes a
 * geo database if there is none and opens the catalogue together with it. A test that wants the
 * generated geo data copies it before the first opening. Opening does not migrate: a test runs the
 * migration itself or asks CatalogueAtVersion for a given stage.
 */
#pragma once

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

#include "DataBase/SQLiteConnection.h"

#include "TestSupport/SqlStatements.h"
#include "TestSupport/TempDir.h"

#include "TestSupport/GeoDatabasePath.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace Kelvor::Brisken::Test {

using Ambrel::IDataBaseConnection;
using Ambrel::QueryParameters;

inline QString UniqueConnectionName()
{
    return TestSupport::UniqueConnectionName("CatalogueTest");
}

using TestSupport::RunSql;
using TestSupport::Scalar;

// QVariant::toInt gives 0 for NULL as well as for zero, so a test for NULL has to count the rows
// with IS NULL instead.
inline int Count(IDataBaseConnection& connection, QString const& statement, QueryParameters const& parameters = {})
{
    return Scalar(connection, statement, parameters).toInt();
}

// Reads only the first selected column; a NULL becomes an empty string.
inline QStringList Column(IDataBaseConnection& connection, QString const& statement,
                          QueryParameters const& parameters = {})
{
    QStringList values;
    auto reader = connection.Read(statement, true);
    reader->Exec(parameters);
    while (reader->Next())
        values << reader->Value(0).toString();
    return values;
}

// The whole schema and content of the catalogue, for before/after comparisons.
inline QStringList Dump(IDataBaseConnection& connection)
{
    // sql is NULL for the indexes that SQLite makes itself, and a NULL would swallow the whole
    // concatenation, hence the coalesce.
    QStringList dump =
        Column(connection, "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM sqlite_master ORDER BY name");
    // Table and column names cannot be bound as parameters, so they are put into the statement
    // text.
    for (QString const& table :
         Column(connection, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        QStringList quoted;
        // quote() writes NULL as a word and text in quotes, so a NULL differs from an empty string
        // and cannot turn the joined row into NULL. Columns a and b are joined to quote("a") ||
        // ',' || quote("b").
        for (QString const& column : Column(connection, QString("SELECT name FROM pragma_table_info('%1')").arg(table)))
            quoted << QString("quote(\"%1\")").arg(column);
        // The table's name leads its rows, so that equal rows of different tables stay apart.
        dump << table
             << Column(connection, QString("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(" || ',' || "), table));
    }
    return dump;
}

// A catalogue in a temporary data folder, with a small geo database (the geo creator's tables,
// the columns the migration fills and the nine interface locales) or the generated one.
class CatalogueTest : public ::testing::Test {
protected:
    // The variable holds for the whole process, so a fixture that overrides SetUp has to call this
    // one, or its test would use the folder of an earlier test.
    void SetUp() override { qputenv("BRISKEN_DATA_DIR", m_dir.Path().toUtf8()); }

    QString CataloguePath() const { return m_dir.File("Brisken.db"); }
    QString GeoPath() const { return m_dir.File("GeoDatabase.db"); }

    void MakeSmallGeoDatabase()
    {
        auto geo = Ambrel::SQLiteConnection::Create(FromQString(GeoPath()), UniqueConnectionName(),
                                                    DatabaseArtifact::CreateGeoDatabase(), {});
        RunSql(*geo, "ALTER TABLE Place ADD COLUMN name_lower TEXT");
        RunSql(*geo, "ALTER TABLE Translation ADD COLUMN description_lower TEXT");
        char const* const locales[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pt_BR", "ru_RU"};
        // The ids start at 1: en_US gets 1 and ru_RU gets 9.
        for (int i = 0; i < 9; ++i)
            RunSql(*geo, "INSERT INTO Locale(id, locale) VALUES(:id, :locale)",
                   {{":id", i + 1}, {":locale", locales[i]}});
    }

    // Call it before OpenCatalogue: QFile::copy does not overwrite, so an existing geo database
    // makes it fail. A failed assertion leaves only this helper, and the test itself runs on.
    void CopyGeneratedGeoDatabase()
    {
        ASSERT_TRUE(QFile::exists(Kelvor::TestSupport::GeneratedGeoDatabase()))
            << Kelvor::TestSupport::GeneratedGeoDatabase().toStdString();
        ASSERT_TRUE(QFile::copy(Kelvor::TestSupport::GeneratedGeoDatabase(), GeoPath()));
        // QFile::copy takes the permissions along, so a read-only original would give a read-only
        // copy.
        QFile::setPermissions(GeoPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The program's sharing unless a test needs the one connection.
    virtual Ambrel::Sharing CatalogueSharing() const { return Ambrel::Sharing::GuiReadsApart; }

    SP<IDataBaseConnection> OpenCatalogue()
    {
        // An existing geo file is kept, which lets a test reopen its catalogue or bring the
        // generated data.
        if (!QFile::exists(GeoPath()))
            MakeSmallGeoDatabase();
        // Each call makes a new connection to the same file, under a name of its own.
        return Ambrel::SQLiteConnection::Create(FromQString(CataloguePath()), UniqueConnectionName(),
                                                DatabaseArtifact::CreateBriskenDatabase(),
                                                {{FromQString(GeoPath()), "geo"}, {ioPath(":memory:"), "tmp"}},
                                                CatalogueSharing());
    }

    // A catalogue brought to `version` by its own steps (each in a transaction of its own).
    SP<IDataBaseConnection> CatalogueAtVersion(int version)
    {
        auto connection = OpenCatalogue();
        using Step = void (*)(IDataBaseConnection&);
        Step const steps[] = {&DatabaseMigration::Database00000001, &DatabaseMigration::Database00000002,
                              &DatabaseMigration::Database00000003, &DatabaseMigration::Database00000004};
        // version may be 0 to 4, the number of steps: 2 runs the first two, and 0 leaves the
        // catalogue as it was opened.
        for (int i = 0; i < version; ++i)
            steps[i](*connection);
        return connection;
    }

    // Reads the main database file alone; what SQLite still keeps in a journal file beside it is
    // not included.
    QByteArray CatalogueBytes() const
    {
        QFile file(CataloguePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // A path that is left out is stored as NULL.
    static void AddItem(IDataBaseConnection& connection, QString const& id, QString const& name, int type,
                        QVariant const& path = QVariant(QVariant::String))
    {
        // A version-1 catalogue has no path_lower column yet; its items are added in that schema's form.
        bool const version1 =
            Count(connection, "SELECT count(*) FROM pragma_table_info('data') WHERE name = 'path_lower'") == 0;
        // Both statements take the same named values, so the one binding below serves either.
        QString const insert = version1
                                   ? QString("INSERT INTO data (id, name, type, path, date_time, file_size, geo_id) "
                                             "VALUES (:id, :name, :type, :path, :date_time, :file_size, :geo_id)")
                                   : DatabaseArtifact::InsertToDataTable;
        auto transaction = connection.StartTransaction("test: add item");
        // Apart from the four arguments the items are alike: taken on 2020-05-06 at 07:08:09, 100
        // bytes, no place.
        transaction->Write(insert)->Exec({{":id", id},
                                          {":name", name},
                                          {":type", type},
                                          {":path", path},
                                          {":date_time", QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9))},
                                          {":file_size", 100},
                                          {":geo_id", QVariant(QVariant::ULongLong)}});
        transaction->Commit();
    }

    // A member of the base class, so it outlives the connections that derived fixtures hold as
    // members.
    TestSupport::TempDir m_dir;
};

} // namespace Kelvor::Brisken::Test
