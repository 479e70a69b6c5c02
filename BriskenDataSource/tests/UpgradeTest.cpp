/*
 * Tests the upgrade of a version-1 catalogue to the current form. The fixture opens such a
 * catalogue, and each test adds old-style rows with SQL, runs DatabaseArtifact::Migrate and
 * queries the tables directly. Checked are the merging of photos whose paths become equal, the
 * change of backslashes in Windows paths, and the undo records that go along. The last test uses
 * two catalogues and makes sure that a step run on one does not disturb the other.
 */
#include "CatalogueFixture.h"

namespace Kelvor::Brisken::Test {

namespace {

QString const ALBUM = "album-1";

// A version-1 catalogue as an older program left it: the same photo catalogued twice under two
// spellings of its path, each copy in its own album or tag folder, with attributes and undo
// records on the copy that the upgrade removes.
class UpgradeTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        // Stays at version 1 until a test calls Migrate, so rows added before that call have the
        // old form.
        connection = CatalogueAtVersion(1);
    }

    void Link(QString const& parent, QString const& child)
    {
        // In this table the column id holds the parent and child holds the item inside it.
        RunSql(*connection, "INSERT INTO child(id, child) VALUES(:p, :c)", {{":p", parent}, {":c", child}});
    }

    void Attribute(QString const& id, int attribute, QString const& value)
    {
        RunSql(*connection, "INSERT INTO data_attr(id_data, id_attr, value) VALUES(:id, :a, :v)",
               {{":id", id}, {":a", attribute}, {":v", value}});
    }

    void MakeAlbum()
    {
        AddItem(*connection, ALBUM, "Holiday", 2);
        Link(SystemID::AllAlbums, ALBUM);
    }

    QStringList Parents(QString const& id)
    {
        return Column(*connection, "SELECT id FROM child WHERE child = :id ORDER BY id", {{":id", id}});
    }

    SP<IDataBaseConnection> connection;
};

} // namespace

TEST_F(UpgradeTest, DuplicatePhotosHandTheirAlbumsTagsAttributesAndUndoRecordsToTheSurvivor)
{
    MakeAlbum();
    // With forward slashes, "keep", "copy" and "old" all have the path C:/photos/one.jpg and merge
    // into "keep". The backslash in "posix" belongs to the file name, so that photo stays apart.
    AddItem(*connection, "keep", "One", 0, "C:\\photos\\one.jpg");
    AddItem(*connection, "copy", "One", 0, "C:/photos/one.jpg");
    AddItem(*connection, "old", "One", 0, "C:/photos/one.jpg");
    AddItem(*connection, "posix", "Back", 0, "/photos/back\\slash.jpg");
    RunSql(*connection, "UPDATE data SET is_deleted = 1 WHERE id = 'old'");
    Link(SystemID::AllPhotos, "posix");
    Link(ALBUM, "posix");
    // "keep" and "copy" are both in AllPhotos, which the survivor must list once. The album comes
    // only from "copy" and FamilyPhotos only from "old".
    Link(SystemID::AllPhotos, "keep");
    Link(SystemID::AllPhotos, "copy");
    Link(ALBUM, "copy");
    Link(SystemID::FamilyPhotos, "old");
    Attribute("keep", 1, "own");
    // Attribute 1 exists on both copies and the survivor's value wins; attribute 4 exists only on
    // the copy and moves over.
    Attribute("copy", 1, "lost to the survivor's own");
    Attribute("copy", 4, "carried over");
    RunSql(*connection, "INSERT INTO undo_str_delete VALUES(3, 'old', 0, 1)");
    RunSql(*connection, "INSERT INTO undo_str_file_rename VALUES(5, 'copy', 'C:\\a.jpg', 'C:\\b.jpg')");
    RunSql(*connection, "INSERT INTO undo_str_image_process VALUES(6, 'copy', '/x.jpg', '/y.jpg', '/t.jpg')");
    RunSql(*connection, "INSERT INTO PreviewIds(id_parent, id_data) VALUES(:album, 'copy')", {{":album", ALBUM}});

    // Migrated also confirms that the upgrade really ran; the checks below would mean little
    // otherwise.
    ASSERT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);

    EXPECT_EQ(Column(*connection, "SELECT id || '=' || path FROM data WHERE type = 0 ORDER BY id"),
              (QStringList{"keep=C:/photos/one.jpg", "posix=/photos/back\\slash.jpg"}));
    QStringList posixParents{ALBUM, SystemID::AllPhotos};
    posixParents.sort();
    EXPECT_EQ(Parents("posix"), posixParents);
    // Sorted here because the query sorts by id and the values of the system ids are not fixed in
    // this test.
    QStringList parents{ALBUM, SystemID::AllPhotos, SystemID::FamilyPhotos};
    parents.sort();
    EXPECT_EQ(Parents("keep"), parents);
    // Selects photos that have no parent in album_union_tag_photo. An empty result means that the
    // merge left no photo without a folder.
    EXPECT_EQ(Column(*connection, "SELECT id FROM data d WHERE type = 0 AND NOT EXISTS (SELECT 42 FROM child c JOIN "
                                  "album_union_tag_photo a ON a.id = c.id WHERE c.child = d.id)"),
              QStringList{});
    EXPECT_EQ(Column(*connection,
                     "SELECT id_attr || '=' || value FROM data_attr WHERE id_data = 'keep' ORDER BY id_attr"),
              (QStringList{"1=own", "4=carried over"}));
    EXPECT_EQ(Column(*connection, "SELECT id_item || ':' || id_data FROM undo_str_delete"), QStringList{"3:keep"});
    // The paths inside the undo record get forward slashes as well, not only the path of the
    // photo.
    EXPECT_EQ(Column(*connection, "SELECT id_data || ':' || old_path || '>' || new_path FROM undo_str_file_rename"),
              QStringList{"keep:C:/a.jpg>C:/b.jpg"});
    EXPECT_EQ(Column(*connection, "SELECT id_data FROM undo_str_image_process"), QStringList{"keep"});
    // No headers were inserted above. The upgrade creates one for each item number that the undo
    // records use.
    EXPECT_EQ(Column(*connection, "SELECT id FROM undo_item ORDER BY id"), (QStringList{"3", "5", "6"}));
    EXPECT_EQ(Column(*connection, "SELECT id_data FROM PreviewIds"), QStringList{"keep"});
    // The upgrade must leave none of its helper tables behind in the attached tmp database.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM tmp.sqlite_master"), 0);
}

struct PathCase {
    char const* name;
    char const* stored;
    char const* upgraded;
};

class UpgradePathTest : public UpgradeTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(UpgradePathTest, OnlyWindowsPathsGetForwardSlashes)
{
    QString const stored = QString::fromUtf8(GetParam().stored);
    QString const upgraded = QString::fromUtf8(GetParam().upgraded);
    AddItem(*connection, "p", "Photo", 0, stored);
    RunSql(*connection, "INSERT INTO undo_str_file_rename VALUES(1, 'p', :path, :path)", {{":path", stored}});
    RunSql(*connection, "INSERT INTO undo_str_image_process VALUES(2, 'p', :path, :path, :path)", {{":path", stored}});

    ASSERT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);

    EXPECT_EQ(Scalar(*connection, "SELECT path FROM data WHERE id = 'p'").toString(), upgraded);
    // Despite its name the column is expected to equal path exactly: C:/photos/one.jpg keeps its
    // capital C.
    EXPECT_EQ(Scalar(*connection, "SELECT path_lower FROM data WHERE id = 'p'").toString(), upgraded);
    EXPECT_EQ(Column(*connection, "SELECT old_path || '|' || new_path FROM undo_str_file_rename"),
              QStringList{upgraded + "|" + upgraded});
    // Only the old and new paths are rewritten. The temp path keeps its stored form, backslashes
    // included, even for a Windows path.
    EXPECT_EQ(Column(*connection, "SELECT old_path || '|' || new_path || '|' || temp_path FROM undo_str_image_process"),
              QStringList{upgraded + "|" + upgraded + "|" + stored});
}

// A path counts as Windows when it begins with a drive letter and colon or with two backslashes.
// "/ph\otos/C:\x.jpg" has a drive letter only further in, so it stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Paths, UpgradePathTest,
    ::testing::Values(PathCase{"DriveLetter", "C:\\photos\\one.jpg", "C:/photos/one.jpg"},
                      PathCase{"LowerDriveLetter", "d:\\one.jpg", "d:/one.jpg"},
                      PathCase{"DriveLetterMixed", "C:/photos\\one.jpg", "C:/photos/one.jpg"},
                      PathCase{"Server", "\\\\server\\share\\one.jpg", "//server/share/one.jpg"},
                      PathCase{"PosixNameWithBackslash", "/photos/back\\slash.jpg", "/photos/back\\slash.jpg"},
                      PathCase{"PosixFolderWithBackslash", "/ph\\otos/C:\\x.jpg", "/ph\\otos/C:\\x.jpg"},
                      PathCase{"PosixPlain", "/photos/one.jpg", "/photos/one.jpg"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, PosixNamesThatDifferOnlyInABackslashStayTwoPhotos)
{
    // If the backslash were replaced, both rows would have the path /photos/a/b.jpg and one photo
    // would be merged away.
    AddItem(*connection, "slash", "a", 0, "/photos/a/b.jpg");
    AddItem(*connection, "backslash", "a", 0, "/photos/a\\b.jpg");

    ASSERT_EQ(DatabaseArtifact::Migrate(*connection), MigrationResult::Migrated);

    EXPECT_EQ(Column(*connection, "SELECT id || '=' || path FROM data WHERE type = 0 ORDER BY id"),
              (QStringList{"backslash=/photos/a\\b.jpg", "slash=/photos/a/b.jpg"}));
}

TEST_F(CatalogueTest, AnEarlierStepRunElsewhereLeavesTheItemInsertWhole)
{
    auto current = OpenCatalogue();
    DatabaseArtifact::Migrate(*current);
    // Declared before the connection, so the database in it is closed before the folder goes away.
    TestSupport::TempDir other;
    auto old = Ambrel::SQLiteConnection::Create(FromQString(other.File("Old.db")), UniqueConnectionName(),
                                                DatabaseArtifact::CreateBriskenDatabase(),
                                                {{FromQString(GeoPath()), "geo"}, {ioPath(":memory:"), "tmp"}});
    // Runs only the first step, in the same process but on the second database. Anything it
    // changed for the whole process would show in the insert below.
    DatabaseMigration::Database00000001(*old);

    AddItem(*current, "p", "Photo", 0, "/photos/p.jpg");

    // The insert into the current catalogue still has to fill path_lower after the old step has
    // run.
    EXPECT_EQ(Scalar(*current, "SELECT path_lower FROM data WHERE id = 'p'").toString(), "/photos/p.jpg");
}

} // namespace Kelvor::Brisken::Test
