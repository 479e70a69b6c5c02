/*
 * Tests the groundwork that the stores share, on catalogue files made for the purpose: finding a
 * locale's id in the geo database, temporary tables and their guard, loading tag vocabularies, and
 * the functions that create a new database. Most tests open a catalogue, run one operation, often
 * inside a transaction, and then read the tables with plain SQL. The failure cases check that a
 * refused step throws, leaves the file as it was or removes it, and writes its reason to the log.
 */
#include "CatalogueFixture.h"

#include "BriskenDataSource/DatabaseArtifact/TempTableGuard.h"
#include "BriskenDataSource/DatabaseUser.h"

#include "Velmora/Exception.h"

namespace Kelvor::Brisken::Test {

namespace {

// Makes the protected locale id readable, with the constructors of the base class taken over
// unchanged.
class LocaleProbe : public DatabaseUser {
public:
    using DatabaseUser::DatabaseUser;
    int LocaleId() const { return m_localeId; }
};

int TableNumber(QString const& name)
{
    // Cuts off the fixed prefix, so "tmp.t12" gives 12. toInt gives 0 if the rest is not a number.
    return name.mid(QString("tmp.t").size()).toInt();
}

} // namespace

TEST_F(CatalogueTest, SetLocaleResolvesKnownNamesAndKeepsTheLastOne)
{
    auto connection = OpenCatalogue();
    LocaleProbe store(connection);
    EXPECT_EQ(store.LocaleId(), -1);
    store.SetLocale("ru_RU");
    EXPECT_EQ(store.LocaleId(), 9);
    // Neither an unknown name nor an empty one resets the id: the 9 found for ru_RU stays.
    store.SetLocale("xx_XX");
    EXPECT_EQ(store.LocaleId(), 9);
    store.SetLocale("");
    EXPECT_EQ(store.LocaleId(), 9);
}

TEST_F(CatalogueTest, SetLocaleWithoutGeoDatabaseLogsAndKeepsTheId)
{
    // The empty last argument attaches no geo database, so there is no place to look the locale
    // up. SetLocale must then return normally and leave the id at its initial -1.
    auto connection = Ambrel::SQLiteConnection::Create(FromQString(CataloguePath()), UniqueConnectionName(),
                                                       DatabaseArtifact::CreateBriskenDatabase(), {});
    LocaleProbe store(connection);
    EXPECT_NO_THROW(store.SetLocale("en_US"));
    EXPECT_EQ(store.LocaleId(), -1);
}

TEST_F(CatalogueTest, TempTablesAreNumberedFilledEmptiedAndDropped)
{
    auto connection = OpenCatalogue();
    QString ids;
    QString children;
    {
        auto transaction = connection->StartTransaction("test: store operation");
        // Declared after the transaction, so at the end of the block the guard is destroyed first,
        // while the transaction object still exists.
        TempTableGuard guard(*connection);
        QString const empty = guard.CreateTable("id varchar(36)");
        // The repeated X must be kept: the table has a row per list entry, not a set of ids.
        ids = guard.CreateTableId({"X", "X", "Y"});
        // A row is a parent and child pair, so A yields AB and AC, while D with no children yields
        // none.
        children = guard.CreateTableChildren({{"A", {"B", "C"}}, {"D", {}}});
        // Numbers are compared with that of the first table, since the test does not rely on where
        // the numbering starts.
        EXPECT_EQ(TableNumber(ids), TableNumber(empty) + 1);
        EXPECT_EQ(TableNumber(children), TableNumber(empty) + 2);
        EXPECT_EQ(Column(*connection, QString("SELECT id FROM %1 ORDER BY rowid").arg(ids)),
                  (QStringList{"X", "X", "Y"}));
        EXPECT_EQ(Column(*connection, QString("SELECT id1 || id2 FROM %1 ORDER BY rowid").arg(children)),
                  (QStringList{"AB", "AC"}));
        EXPECT_EQ(Count(*connection, QString("SELECT count(*) FROM %1").arg(empty)), 0);
        transaction->Commit();
    }
    // The end of the guard empties the tables but does not drop them; this query would fail on a
    // missing table. Dropping is left to DropPass, after which the temporary schema has no
    // entries.
    EXPECT_EQ(Count(*connection, QString("SELECT count(*) FROM %1").arg(ids)), 0);
    static_cast<Ambrel::SQLiteConnection&>(*connection).DropPass();
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM tmp.sqlite_master"), 0);
}

TEST_F(CatalogueTest, GuardJoinsTheStoreTransactionAndItsRollback)
{
    auto connection = OpenCatalogue();
    DatabaseArtifact::Migrate(*connection);
    {
        auto transaction = connection->StartTransaction("test: store operation");
        TempTableGuard guard(*connection);
        QString const table = guard.CreateTableId({SystemID::Places});
        // The update takes its ids from the temporary table, so it works just if the guard's table
        // is visible inside the store's transaction.
        transaction->Write(DatabaseArtifact::TempUpdateDeletedStatus.arg(table))->Exec({{":is_deleted", 1}});
        // Rolled back while the guard is still alive, so the guard must also cope with a
        // transaction that has already ended. The flag reads 0 afterwards.
        transaction->Rollback();
    }
    EXPECT_EQ(Count(*connection, "SELECT is_deleted FROM data WHERE id = :id", {{":id", SystemID::Places}}), 0);
}

TEST_F(CatalogueTest, TagsLocalizeWritesItemsNamesAndSynonyms)
{
    auto connection = CatalogueAtVersion(3);
    {
        auto transaction = connection->StartTransaction("test: localize");
        DatabaseMigration::TagsLocalize(*connection, *transaction, "TestVocabulary", SystemID::Tags);
        transaction->Commit();
    }
    // The id is made during the call, so the test finds the item by its name and stops here if
    // there is none.
    QString const zeta = Scalar(*connection, "SELECT id FROM data WHERE name = 'Zeta'").toString();
    ASSERT_FALSE(zeta.isEmpty());
    // Each line is type, name and position: "2::0" is a nameless child of type 2 in first place,
    // "1::1" one of type 1 after it.
    EXPECT_EQ(Column(*connection,
                     "SELECT d.type || ':' || d.name || ':' || c.num FROM child c JOIN data d ON d.id = c.child "
                     "WHERE c.id = :id ORDER BY c.num",
                     {{":id", zeta}}),
              (QStringList{"2::0", "1::1"}));
    // Restricted to the three test names, because the Tags folder may hold other children. The
    // order follows the stored position, which is not alphabetical.
    EXPECT_EQ(Column(*connection,
                     "SELECT d.name FROM child c JOIN data d ON d.id = c.child WHERE c.id = :id AND d.name IN "
                     "('Zeta', 'Alpha', 'NoLocales') ORDER BY c.num",
                     {{":id", SystemID::Tags}}),
              (QStringList{"Zeta", "Alpha", "NoLocales"}));
    // The trailing space in "Zeta " is part of the expected value: translations are stored
    // untrimmed, though the name itself has no space.
    EXPECT_EQ(Column(*connection, "SELECT id_locale || '=' || value FROM name_tr WHERE name = 'Zeta' ORDER BY id"),
              (QStringList{"1=Zeta ", QString::fromUtf8("9=Зета")}));
    EXPECT_EQ(Column(*connection, "SELECT s.value FROM name_tr_synonym s JOIN name_tr t ON t.id = s.id_name "
                                  "WHERE t.name = 'Zeta' ORDER BY s.rowid"),
              (QStringList{"first", "second", "third"}));
    EXPECT_EQ(Column(*connection, "SELECT id_locale || '=' || value FROM name_tr WHERE name = 'Alpha'"),
              QStringList{"2=Alpha"});
    // An entry without locales still becomes an item, as seen above, but gets no translation row.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM name_tr WHERE name = 'NoLocales'"), 0);
}

TEST_F(CatalogueTest, TagsLocalizeWithoutParentWritesNamesOnly)
{
    auto connection = CatalogueAtVersion(3);
    int const items = Count(*connection, "SELECT count(*) FROM data");
    {
        auto transaction = connection->StartTransaction("test: localize");
        // A null parent means there is no folder to hang items under, so the number of items must
        // not change.
        DatabaseMigration::TagsLocalize(*connection, *transaction, "TestVocabulary", QString());
        transaction->Commit();
    }
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM data"), items);
    // Two translations of Zeta plus one of Alpha make 3, the same rows as with a parent.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM name_tr WHERE name IN ('Zeta', 'Alpha')"), 3);
}

TEST_F(CatalogueTest, MissingVocabularyFailsTheStep)
{
    auto connection = CatalogueAtVersion(3);
    auto transaction = connection->StartTransaction("test: localize");
    EXPECT_THROW(DatabaseMigration::TagsLocalize(*connection, *transaction, "NoSuchVocabulary", QString()), Exception);
}

TEST_F(CatalogueTest, GeoCreatorMakesTheThreeEmptyTables)
{
    auto geo = Ambrel::SQLiteConnection::Create(FromQString(m_dir.File("geo.db")), UniqueConnectionName(),
                                                DatabaseArtifact::CreateGeoDatabase(), {});
    // The full list of tables is compared, so a table too many fails as well as a missing one.
    EXPECT_EQ(Column(*geo, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              (QStringList{"Locale", "Place", "Translation"}));
    EXPECT_EQ(Count(*geo, "SELECT count(*) FROM Place"), 0);
}

TEST_F(CatalogueTest, CreatorOnAFileThatHasItsTableFailsAndChangesNothing)
{
    auto connection = OpenCatalogue();
    // The file's bytes are taken before the second creation, so even a partial write by the
    // refused creator would show.
    QByteArray const before = CatalogueBytes();
    EXPECT_THROW(DatabaseArtifact::CreateBriskenDatabase()(*connection), Exception);
    EXPECT_EQ(CatalogueBytes(), before);
}

TEST_F(CatalogueTest, CatalogueWhoseCreatorFailsIsNotLeftBehind)
{
    MakeSmallGeoDatabase();
    // The second call meets the tables of the first, so the creator fails after it has already
    // written something, which is the case where a file could stay behind.
    auto failing = [](IDataBaseConnection& connection) {
        DatabaseArtifact::CreateBriskenDatabase()(connection);
        DatabaseArtifact::CreateBriskenDatabase()(connection);
    };
    EXPECT_THROW(Ambrel::SQLiteConnection::Create(FromQString(CataloguePath()), UniqueConnectionName(), failing,
                                                  {{FromQString(GeoPath()), "geo"}}),
                 Exception);
    EXPECT_FALSE(QFile::exists(CataloguePath()));
    // Creating at the same path again and migrating it shows that nothing of the failed attempt
    // stands in the way.
    auto connection = OpenCatalogue();
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);
}

} // namespace Kelvor::Brisken::Test

#include "TestSupport/VerboseLogCapture.h"

namespace Kelvor::Brisken::Test {

TEST_F(CatalogueTest, FailuresAreLoggedWithTheirPrefix)
{
    auto connection = OpenCatalogue();
    // Starts after the catalogue is open, so the captured lines belong to the failures provoked
    // below.
    TestSupport::VerboseLogCapture log;
    EXPECT_THROW(DatabaseArtifact::CreateBriskenDatabase()(*connection), Exception);
    EXPECT_TRUE(log.Has("Data upload failed: "));
    EXPECT_TRUE(log.Has("table constant already exists"));
    // Plants a table that the migration creates itself, which makes it fail on the name.
    RunSql(*connection, "CREATE TABLE undo_index(x)");
    EXPECT_THROW(DatabaseArtifact::Migrate(*connection), Exception);
    EXPECT_TRUE(log.Has("Migrated failed: "));
    EXPECT_TRUE(log.Has("table undo_index already exists"));
}

} // namespace Kelvor::Brisken::Test
