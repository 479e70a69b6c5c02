/*
 * Covers the migration of a catalogue file from version 0 to 4, the extra step to 5, and the SQL
 * statements that rely on the resulting schema. The tests open a catalogue or build one at a
 * chosen version, prepare its state with raw SQL, call Migrate and compare tables, dumps or bytes.
 * Migrate answers Migrated, Actual or TooBigVersion, and throws when a step fails, in which case
 * the file must stay as it was. InsertToDataTable is shared text that is checked and used after
 * Migrate, so that call comes first.
 */
#include "CatalogueFixture.h"

#include "BriskenDataSource/DatabaseArtifact/Migration/VocabularyConfig.h"

#include "NamedStatements.h"

#include "Velmora/Exception.h"

#include <functional>

namespace Kelvor::Brisken::Test {

namespace {

// Counts the entries of a vocabulary in the Qt resources, so that expected row counts follow the
// file and need no change when entries are added. The comma expression in the callback first
// counts the entry and then answers false.
int VocabularyEntries(QString const& name)
{
    int entries = 0;
    DatabaseMigration::VocabularyConfig(FromQString(":/BriskenUtil/configs/" + name + ".json"))
        .Parse([&](Core::Property const&) { return ++entries, false; });
    return entries;
}

// Sorted by num, because the position of the folders is part of what the tests compare.
QStringList GalleryChildren(IDataBaseConnection& connection)
{
    return Column(connection, "SELECT child FROM child WHERE id = :id ORDER BY num", {{":id", SystemID::Gallery}});
}

} // namespace

// Opening the file is enough to create the constant table with version 0; Migrate takes its
// starting point from that row.
TEST_F(CatalogueTest, NewCatalogueHoldsOnlyTheVersionRow)
{
    auto connection = OpenCatalogue();
    EXPECT_EQ(Column(*connection, "SELECT name FROM sqlite_master WHERE type = 'table'"), QStringList{"constant"});
    EXPECT_EQ(Column(*connection, "SELECT name || '=' || value FROM constant"), QStringList{"DataBaseVersion=0"});
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 0);
}

TEST_F(CatalogueTest, NewCatalogueMigratesToVersion4WithTheSystemTree)
{
    auto connection = OpenCatalogue();
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
    // Persons is absent here: it joins the gallery with step 5, as do the face tables whose
    // absence is checked below.
    EXPECT_EQ(GalleryChildren(*connection),
              (QStringList{SystemID::Places, SystemID::Favorites, SystemID::SimilarPhotos, SystemID::AllAlbums,
                           SystemID::AllPhotos, SystemID::Unordered}));
    // The positions must run from 1 without a gap.
    EXPECT_EQ(Column(*connection, "SELECT num FROM child WHERE id = :id ORDER BY num", {{":id", SystemID::Gallery}}),
              (QStringList{"1", "2", "3", "4", "5", "6"}));
    int const autoTags = VocabularyEntries("AutoTag");
    // The total depends on the vocabulary, with three rows for each entry: ten entries would give
    // 25 + 3 + 30 = 58.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM data"), 25 + 3 + 3 * autoTags);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM child WHERE id = :id", {{":id", SystemID::TagsAuto}}), autoTags);
    // The icon paths are joined through the links so that they can be compared in the order of the
    // tags; %1 is left in the stored path.
    EXPECT_EQ(Column(*connection,
                     "SELECT value FROM data_attr a JOIN child c ON c.child = a.id_data AND c.id = :tags "
                     "WHERE a.id_attr = 2 ORDER BY c.num",
                     {{":tags", SystemID::Tags}}),
              (QStringList{":/BriskenUI/IconTag/home/%1.png", ":/BriskenUI/IconTag/palm/%1.png",
                           ":/BriskenUI/IconTag/sport/%1.png", ":/BriskenUI/IconTag/forest/%1.png"}));
    EXPECT_EQ(
        Scalar(*connection, "SELECT name_lower FROM data WHERE id = :id", {{":id", SystemID::AllPhotos}}).toString(),
        "allphotos");
    EXPECT_EQ(Scalar(*connection, "SELECT name FROM data WHERE id = :id", {{":id", SystemID::Garbage}}).toString(), "");
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM name_tr WHERE name = 'Family'"), 9);
    // Locale 9 carries the Russian texts. The stored lower-case form must be folded for Cyrillic
    // too, not only for Latin letters.
    EXPECT_EQ(Scalar(*connection, "SELECT value_lower FROM name_tr WHERE name = 'Family' AND id_locale = 9").toString(),
              QString::fromUtf8("семья"));
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_index WHERE current_index = 0"), 1);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM process_queue"), 0);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM sqlite_master WHERE name IN ('processed', 'shown_demo_names')"),
              2);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM sqlite_master WHERE name IN ('person', 'face', "
                                 "'face_descriptor', 'face_preview_cache')"),
              0);
    // Helper tables that a step puts into the attached tmp database must be gone at the end.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM tmp.sqlite_master"), 0);
    // The insert statement must name path_lower once the schema has that column.
    EXPECT_TRUE(DatabaseArtifact::InsertToDataTable.contains("path_lower"));

    // A second run on a current file must report Actual and change nothing, which the two dumps
    // prove.
    QStringList const migrated = Dump(*connection);
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Actual);
    EXPECT_EQ(Dump(*connection), migrated);
}

TEST_F(CatalogueTest, MigrationSurvivesReopening)
{
    // The connection is a temporary that lives until the end of this statement, so the next line
    // opens the file anew.
    DatabaseArtifact::Migrate(*OpenCatalogue());
    auto connection = OpenCatalogue();
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Actual);
    // The statement must also fit the schema when Migrate had nothing left to do.
    EXPECT_TRUE(DatabaseArtifact::InsertToDataTable.contains("path_lower"));
}

// A migration that is bound to fail. inject runs on a catalogue of startVersion and creates an
// object or row that one of the later steps will collide with; name becomes the suffix of the
// test.
struct FailureCase {
    char const* name;
    int startVersion;
    std::function<void(IDataBaseConnection&)> inject;
};

class MigrationFailureTest : public CatalogueTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MigrationFailureTest, LeavesTheFileExactlyAsBefore)
{
    auto connection = CatalogueAtVersion(GetParam().startVersion);
    // Must come before the dump and the bytes are taken, so that the injected object belongs to
    // the expected state.
    GetParam().inject(*connection);
    QStringList const before = Dump(*connection);
    QByteArray const bytes = CatalogueBytes();
    EXPECT_THROW(DatabaseArtifact::Migrate(*connection), Exception);
    // The version must be the one at the start, not that of the last step that worked. In
    // Step4FromANewFile the first three steps pass and the fourth fails, and the file still has to
    // read 0: all steps of a run stand or fall together.
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), GetParam().startVersion);
    EXPECT_EQ(Dump(*connection), before);
    // Stricter than the dump, since it compares the file itself and not only its readable content.
    EXPECT_EQ(CatalogueBytes(), bytes);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM tmp.sqlite_master"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MigrationFailureTest,
    ::testing::Values(
        FailureCase{"Step1AtItsSixthTable", 0, [](IDataBaseConnection& c) { RunSql(c, "CREATE TABLE undo_index(x)"); }},
        FailureCase{"Step2AtItsTagView", 1,
                    [](IDataBaseConnection& c) { RunSql(c, "CREATE VIEW tag_photo AS SELECT 1"); }},
        FailureCase{
            "Step3AfterTagsIconsAndQueue", 2,
            [](IDataBaseConnection& c) {
                // The step adds this system item itself and fails on the id that is already taken,
                // after other parts of it have run.
                RunSql(c, "INSERT INTO data(id, name, type) VALUES(:id, 'x', 2)", {{":id", SystemID::SimilarPhotos}});
            }},
        FailureCase{"Step3AtItsSimilarPhotoTable", 1,
                    [](IDataBaseConnection& c) { RunSql(c, "CREATE TABLE similar_photo_cluster(x)"); }},
        FailureCase{"Step4AtItsSecondTable", 3,
                    [](IDataBaseConnection& c) { RunSql(c, "CREATE TABLE shown_demo_names(x)"); }},
        FailureCase{"Step4FromANewFile", 0, [](IDataBaseConnection& c) { RunSql(c, "CREATE TABLE processed(x)"); }}),
    [](auto const& info) { return std::string(info.param.name); });

// Old data is prepared so that each photo stands for one rule of the path clean-up: p1 and p2
// differ only in their slashes, p3 and p4 share a path, p5 differs from p4 only in case, and p6
// has no path.
TEST_F(CatalogueTest, VersionOneCatalogueMigratesForward)
{
    auto connection = CatalogueAtVersion(1);
    AddItem(*connection, "p1", "Photo One", 0, "C:\\photos\\one.jpg");
    AddItem(*connection, "p2", "Photo One copy", 0, "C:/photos/one.jpg");
    AddItem(*connection, "p3", "Archived", 0, "/photos/two.jpg");
    AddItem(*connection, "p4", "Live", 0, "/photos/two.jpg");
    AddItem(*connection, "p5", "Case", 0, "/photos/Two.jpg");
    AddItem(*connection, "p6", "Empty path", 0, "");
    AddItem(*connection, "a1", "Album", 2);
    // Makes p3 the archived one of its pair, so that the live p4 is kept although p3 was added
    // first.
    RunSql(*connection, "UPDATE data SET is_deleted = 1 WHERE id = 'p3'");
    RunSql(*connection, "INSERT INTO child(id, child) VALUES(:all, 'a1')", {{":all", SystemID::AllAlbums}});
    // The undo rows use the numbers 3 and 7, and 7 appears in two tables; the migration has to
    // make one undo_item for each number.
    RunSql(*connection, "INSERT INTO undo_str_delete VALUES(3, 'p1', 0, 1)");
    RunSql(*connection, "INSERT INTO undo_str_file_rename VALUES(7, 'p4', 'C:\\a\\b', 'c\\d')");
    // Refers to p3, which will be removed as a duplicate, so the row has to be moved to the
    // surviving photo.
    RunSql(*connection, "INSERT INTO undo_str_image_process VALUES(7, 'p3', 'x', 'y', 'z')");

    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
    // p2 and p3 are gone. Backslashes have become slashes, the case of Two.jpg is kept, so p5 is
    // no duplicate of p4, and the empty path gives NULL.
    EXPECT_EQ(Column(*connection,
                     "SELECT id || '=' || coalesce(path_lower, 'NULL') FROM data WHERE id LIKE 'p%' ORDER BY id"),
              (QStringList{"p1=C:/photos/one.jpg", "p4=/photos/two.jpg", "p5=/photos/Two.jpg", "p6=NULL"}));
    EXPECT_EQ(Column(*connection, "SELECT id || ':' || act || ':' || target FROM undo_item ORDER BY id"),
              (QStringList{"3:0:0", "7:0:0"}));
    // Only the old path is converted: C:\a\b becomes C:/a/b, while c\d stays as it was.
    EXPECT_EQ(Column(*connection, "SELECT old_path || '>' || new_path FROM undo_str_file_rename"),
              QStringList{"C:/a/b>c\\d"});
    // The undo row has followed the photo from p3 to p4.
    EXPECT_EQ(Column(*connection, "SELECT id_data FROM undo_str_image_process"), QStringList{"p4"});
    // Each surviving photo is queued, even p6 without a path; the album a1 is not.
    EXPECT_EQ(Column(*connection, "SELECT id || '=' || value FROM process_queue ORDER BY id"),
              (QStringList{"p1=31", "p4=31", "p5=31", "p6=31"}));
    EXPECT_EQ(Column(*connection, "SELECT id FROM album"), QStringList{"a1"});
    // Lists the photos that are linked to no album or tag. The 42 has no meaning, as NOT EXISTS
    // only asks whether a row is found.
    EXPECT_EQ(Column(*connection,
                     "SELECT id FROM data d WHERE id LIKE 'p%' AND NOT EXISTS (SELECT 42 FROM child c JOIN "
                     "album_union_tag_photo a ON a.id = c.id WHERE c.child = d.id) ORDER BY id"),
              (QStringList{"p1", "p4", "p5", "p6"}));
    // Removing the undo_item must take its detail rows with it; no statement here deletes from
    // undo_str_delete.
    RunSql(*connection, "DELETE FROM undo_item WHERE id = 3");
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_delete"), 0);
    // The queue follows the status without further calls: status 2 removes the photo from it, and
    // going back to 0 queues it again, with 10 in place of the 31 it had after the migration.
    RunSql(*connection, "UPDATE data SET is_deleted = 2 WHERE id = 'p4'");
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM process_queue WHERE id = 'p4'"), 0);
    RunSql(*connection, "UPDATE data SET is_deleted = 0 WHERE id = 'p4'");
    EXPECT_EQ(Scalar(*connection, "SELECT value FROM process_queue WHERE id = 'p4'").toInt(), 10);
}

TEST_F(CatalogueTest, HigherVersionIsReportedAndLeftAlone)
{
    auto connection = OpenCatalogue();
    DatabaseArtifact::Migrate(*connection);
    // Applied by hand, because Migrate ends at version 4; this gives a file newer than the runner
    // knows.
    DatabaseMigration::Database00000005(*connection);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 5);
    // Persons takes the second place, and the folders after it keep their order.
    EXPECT_EQ(GalleryChildren(*connection),
              (QStringList{SystemID::Places, SystemID::Persons, SystemID::Favorites, SystemID::SimilarPhotos,
                           SystemID::AllAlbums, SystemID::AllPhotos, SystemID::Unordered}));
    EXPECT_EQ(Column(*connection, "SELECT name FROM pragma_table_info('person')"),
              (QStringList{"id", "name", "id_face"}));
    QStringList const before = Dump(*connection);
    // A newer file is reported by a result and not by an exception, and it must not be written to.
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::TooBigVersion);
    EXPECT_EQ(Dump(*connection), before);
}

TEST_F(CatalogueTest, MissingVersionRowFailsBeforeAnyChange)
{
    auto connection = OpenCatalogue();
    RunSql(*connection, "DELETE FROM constant");
    // The exception is caught by hand because its text is checked as well; FAIL covers the case
    // that nothing is thrown.
    try {
        DatabaseArtifact::Migrate(*connection);
        FAIL();
    } catch (Core::CoreException const& e) {
        EXPECT_EQ(GetDescription(e), "Cannot read current database version");
    }
    // The constant table and one entry that is not a table. A first step that had begun its work
    // would have left more.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM sqlite_master"), 2);
}

// Text that does not parse gives 0, the same version that a new catalogue has.
TEST_F(CatalogueTest, VersionTextThatIsNoNumberReadsZero)
{
    auto connection = OpenCatalogue();
    RunSql(*connection, "UPDATE constant SET value = 'four'");
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 0);
    RunSql(*connection, "UPDATE constant SET value = '4'");
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 4);
}

TEST_F(CatalogueTest, VersionZeroFileWithDataTableOnlyGetsVersionOne)
{
    auto connection = OpenCatalogue();
    // The text primary key makes SQLite add an index of its own, so this statement puts two
    // entries into sqlite_master.
    RunSql(*connection, "CREATE TABLE data(id varchar(36) primary key)");
    DatabaseMigration::Database00000001(*connection);
    EXPECT_EQ(DatabaseArtifact::GetDBVersion(*connection), 1);
    // Two entries from opening the file plus the data table and its index make 4. Step 1 therefore
    // created nothing: it found a data table and only raised the version.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM sqlite_master"), 4);
}

// Catches statements that no longer fit the schema. Read is called without Exec, so they are
// prepared but not run.
TEST_F(CatalogueTest, EveryNamedStatementPreparesOnAVersion4Catalogue)
{
    auto connection = OpenCatalogue();
    DatabaseArtifact::Migrate(*connection);
    // Stands for the temporary tables whose names are filled in at run time; its columns serve all
    // the statements that refer to such a table.
    RunSql(*connection, "CREATE TABLE tmp.tcheck(id, path, id1, id2)");
    for (auto const& [name, text] : NamedStatements()) {
        // Works on a copy, as replace changes the string in place and the named texts are shared.
        QString statement = *text;
        QString const key = QString::fromLatin1(name);
        // What %2 means depends on the statement: a bound parameter in the insert, a column in the
        // create statement, and a table name in the rest. A new statement with another use of %2
        // needs its own case here.
        statement.replace("%2", key.endsWith("TempInsertIntoTableCheckDataAdd") ? ":path"
                                : key.endsWith("TempCreateTable")               ? "id"
                                                                                : "tmp.tcheck");
        statement.replace("%1", "tmp.tcheck");
        // Version 4 has no face tables, so these statements must fail; if one passes,
        // NeedsFacesTables no longer matches the schema.
        if (NeedsFacesTables(name)) {
            EXPECT_THROW(connection->Read(statement, true), Exception) << name;
            continue;
        }
        EXPECT_NO_THROW(connection->Read(statement, true)) << name;
    }
    // The cleanup statements are run and not only prepared, one after the other on the same
    // catalogue.
    for (auto const& list : {DatabaseArtifact::GetCleanupOnExitQuery(), DatabaseArtifact::GetCleanupOnStartQuery()})
        for (auto const& [label, statement] : list)
            EXPECT_NO_THROW(RunSql(*connection, statement)) << label.toStdString();
}

// The lower() built into SQLite folds only ASCII letters, so Cyrillic names need folding of their
// own, both in the stored column and in the search text.
TEST_F(CatalogueTest, SearchFoldsCyrillicCase)
{
    auto connection = OpenCatalogue();
    DatabaseArtifact::Migrate(*connection);
    AddItem(*connection, "c1", QString::fromUtf8("Москва Зимой"), 0, "/photos/moscow.jpg");
    EXPECT_EQ(Scalar(*connection, "SELECT name_lower FROM data WHERE id = 'c1'").toString(),
              QString::fromUtf8("москва зимой"));
    // The search text is in capitals and only the start of the name, yet it has to find the photo.
    EXPECT_EQ(Column(*connection, DatabaseArtifact::SelectSearchPhotos, {{":search_str", QString::fromUtf8("МОСК")}}),
              QStringList{QString::fromUtf8("Москва Зимой")});
    // Sets only name, so the new name_lower shows that the database itself keeps the two columns
    // in step.
    RunSql(*connection, "UPDATE data SET name = :n WHERE id = 'c1'", {{":n", QString::fromUtf8("ЁЛКА")}});
    EXPECT_EQ(Scalar(*connection, "SELECT name_lower FROM data WHERE id = 'c1'").toString(), QString::fromUtf8("ёлка"));
}

TEST_F(CatalogueTest, RealGeoDatabaseMigratesAndGivesLocalizedCountries)
{
    // The geo database has to be in place before the catalogue is opened.
    CopyGeneratedGeoDatabase();
    auto connection = OpenCatalogue();
    EXPECT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);
    // The country is part of the condition because a place name alone may not be unique. Without a
    // match the value reads as 0, which the next check stops on.
    qulonglong const paris = Scalar(*connection, "SELECT p.id FROM Place p JOIN Place c ON c.id = p.country "
                                                 "WHERE p.name = 'Paris' AND c.name = 'France'")
                                 .toULongLong();
    ASSERT_NE(paris, 0u);
    {
        // Both inserts belong to one transaction: the photo row and its link to AllPhotos. The
        // block ends it before the reads below.
        auto transaction = connection->StartTransaction("test: add photo");
        transaction->Write(DatabaseArtifact::InsertToDataTable)
            ->Exec({{":id", "paris-photo"},
                    {":name", "Eiffel"},
                    {":type", 0},
                    {":path", "/p/eiffel.jpg"},
                    {":date_time", QDateTime::currentDateTime()},
                    {":file_size", 1},
                    {":geo_id", paris}});
        // QVariant(QVariant::Int) is a null value of type int, so the photo is linked with no
        // position.
        transaction->Write(DatabaseArtifact::InsertToChildTable)
            ->Exec({{":id", SystemID::AllPhotos}, {":child", "paris-photo"}, {":num", QVariant(QVariant::Int)}});
        transaction->Commit();
    }
    // The country follows the locale, while the place is expected as "Paris" in both.
    for (auto const& [locale, country] :
         {std::pair<char const*, QString>{"en_US", "France"}, {"ru_RU", QString::fromUtf8("Франция")}}) {
        int const localeId = Scalar(*connection, DatabaseArtifact::SelectLocaleId, {{":locale_name", locale}}).toInt();
        auto reader = connection->Read(DatabaseArtifact::SelectChildrenWithGeo, true);
        reader->Exec({{":id", SystemID::AllPhotos},
                      {":is_deleted", 0},
                      {":id_locale_place", localeId},
                      {":id_locale_country", localeId}});
        ASSERT_TRUE(reader->Next());
        EXPECT_EQ(reader->Value(reader->IndexOf("GEO_PLACE_NAME", true)).toString(), "Paris");
        EXPECT_EQ(reader->Value(reader->IndexOf("GEO_COUNTRY_NAME", true)).toString(), country) << locale;
    }
    // The capitals ФРАН must match Франция in locale 9. The search answers with the id of the
    // country and not its name, so the expected value is the country of the Paris row, written as
    // text.
    EXPECT_EQ(Column(*connection, DatabaseArtifact::SelectSearchCountries,
                     {{":search_str", QString::fromUtf8("ФРАН")}, {":id_locale", 9}}),
              QStringList{QString::number(
                  Scalar(*connection, "SELECT country FROM Place WHERE id = :id", {{":id", paris}}).toULongLong())});
}

} // namespace Kelvor::Brisken::Test
