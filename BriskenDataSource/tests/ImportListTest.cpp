/*
 * Checks how AddDataToParent takes in a list of photos when two entries share a path, when a path
 * belongs to an archived photo, or when its bytes are not valid UTF-8, and when DeleteData renews
 * the archive time. Each test drives the fixture's source and then compares the returned ids, the
 * handler's records and the rows of the catalogue. States that the tests cannot easily reach
 * through the source are written with raw SQL on the same connection, between adding the photos
 * and archiving them.
 */
#include "DataSourceFixture.h"

#include "TestSupport/LogCapture.h"

namespace Kelvor::Brisken::Test {

namespace {

using ImportListTest = DataSourceFixture;

// The item comes in by value, so the id and name from Photo() stay and only the path changes; that
// is how two items with different ids get one path.
DataModel WithPath(DataModel item, std::string const& path)
{
    item.path = ioPath(path);
    return item;
}

} // namespace

TEST_F(ImportListTest, APathGivenTwiceIsAddedOnceAndTheRestOfTheListIsAdded)
{
    DataModel const first = Photo("a.jpg");
    DataModel const repeat = WithPath(Photo("again.jpg"), first.path.utf8string());
    DataModel const other = Photo("b.jpg");

    std::vector<QString> const added = source->AddDataToParent(SystemID::AllPhotos, {first, repeat, other}, {});

    // The first item with a path wins: three items go in, and the id of the repeat is missing from
    // the answer.
    EXPECT_EQ(added, (std::vector<QString>{first.id, other.id}));
    EXPECT_EQ(Ids(source->GetChildDataSimple(SystemID::AllPhotos, false)), Sorted({first.id, other.id}));
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), 2);
}

TEST_F(ImportListTest, AnArchivedPathGivenTwiceIsRestoredOnce)
{
    DataModel const photo = Photo("a.jpg");
    source->AddDataToParent(SystemID::AllPhotos, {photo}, {});
    source->DeleteData({photo.id});
    DataModel const again = WithPath(Photo("a1.jpg"), photo.path.utf8string());
    DataModel const twice = WithPath(Photo("a2.jpg"), photo.path.utf8string());

    std::vector<QString> const added = source->AddDataToParent(SystemID::AllPhotos, {again, twice}, {});

    // The archived row comes back under its old id; the ids of the two new items are not used, and
    // the handler hears of one restored item, not two.
    EXPECT_EQ(added, std::vector<QString>{photo.id});
    EXPECT_EQ(Ids(source->GetChildDataSimple(SystemID::AllPhotos, false)), std::vector<QString>{photo.id});
    EXPECT_EQ(handler.restoredItems.size(), 1u);
}

TEST_F(ImportListTest, ANameThatIsNotUtf8IsRefusedWithAClearMessageAndTheOthersAreAdded)
{
    // In UTF-8 the byte E9 opens a three-byte sequence, which the following dot cannot continue,
    // so the path does not decode. The valid name below spells the same letter as C3 A9.
    DataModel const latin1 = WithPath(Photo("x.jpg"), m_dir.File("photos/").toStdString() + "caf\xe9.jpg");
    DataModel const otherLatin1 = WithPath(Photo("y.jpg"), m_dir.File("photos/").toStdString() + "caf\xe8.jpg");
    DataModel const valid = Photo(QString::fromUtf8("caf\xc3\xa9.jpg"));
    // Has to exist before the import, since the messages checked below are logged during it.
    TestSupport::LogCapture log(google::GLOG_WARNING);

    std::vector<QString> const added = source->AddDataToParent(SystemID::AllPhotos, {latin1, valid, otherLatin1}, {});

    EXPECT_EQ(added, std::vector<QString>{valid.id});
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), 1);
    // Character 65533 is U+FFFD, which a lossy conversion puts in place of bytes it cannot decode;
    // a hit would mean a damaged path was stored.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE path LIKE '%' || char(65533) || '%'"), 0);
    EXPECT_TRUE(log.Contains("not valid UTF-8")) << (log.Lines().empty() ? "" : log.Lines().front());
    // The log shows the bad byte as the four characters \xE9, so the two refused files can be told
    // apart.
    EXPECT_TRUE(log.Contains("caf\\xE9.jpg"));
    EXPECT_TRUE(log.Contains("caf\\xE8.jpg"));
}

// Decoded with replacement characters, both paths would become the same text, and the second photo
// would look like a repeat of the first.
TEST_F(ImportListTest, ANameThatIsNotUtf8IsNeverTakenForOneAlreadyAdded)
{
    DataModel const first = WithPath(Photo("x.jpg"), "/photos/caf\xe9.jpg");
    source->AddDataToParent(SystemID::AllPhotos, {first}, {});
    DataModel const second = WithPath(Photo("y.jpg"), "/photos/caf\xe8.jpg");

    source->AddDataToParent(SystemID::AllPhotos, {second}, {});

    // Also holds when the handler was asked nothing at all.
    for (auto const& question : handler.questions)
        EXPECT_EQ(question.present, 0u);
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), 0);
}

struct ArchiveCase {
    char const* name;
    int statusBefore;
};

class ArchiveTimeTest : public DataSourceFixture, public ::testing::WithParamInterface<ArchiveCase> {};

TEST_P(ArchiveTimeTest, ArchivingReplacesAStaleArchiveTime)
{
    DataModel const photo = Photo("a.jpg");
    DataModel const other = Photo("b.jpg");
    source->AddDataToParent(SystemID::AllPhotos, {photo, other}, {});
    // The state before archiving is forced by SQL: the photo gets the status of the case, and
    // attribute 3, the archive time, gets a value from 2001.
    RunSql(*connection, "UPDATE data SET is_deleted = :s WHERE id = :id",
           {{":s", GetParam().statusBefore}, {":id", photo.id}});
    RunSql(*connection,
           "INSERT OR REPLACE INTO data_attr(id_data, id_attr, value) VALUES(:id, 3, '2001-01-01 00:00:00')",
           {{":id", photo.id}});

    source->DeleteData({photo.id, other.id});

    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE is_deleted = 1 AND type = 0"), 2);
    // The values are compared as text: '2001-01-01 00:00:00' sorts before '2002', a current time
    // after it. Two rows are expected because the other photo, which had no old time, gets one as
    // well.
    EXPECT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_attr = 3 AND value > '2002'"), 2);
}

INSTANTIATE_TEST_SUITE_P(Statuses, ArchiveTimeTest,
                         ::testing::Values(ArchiveCase{"Live", 0}, ArchiveCase{"DeletedPermanently", 2}),
                         [](auto const& info) { return std::string(info.param.name); });

// Counterpart of the cases above: with status 1 already set, a second DeleteData must not renew
// the time.
TEST_F(ImportListTest, ArchivingAPhotoAlreadyInTheArchiveKeepsItsTime)
{
    DataModel const photo = Photo("a.jpg");
    source->AddDataToParent(SystemID::AllPhotos, {photo}, {});
    source->DeleteData({photo.id});
    RunSql(*connection, "UPDATE data_attr SET value = '2001-01-01 00:00:00' WHERE id_attr = 3");

    source->DeleteData({photo.id});

    EXPECT_EQ(Column(*connection, "SELECT value FROM data_attr WHERE id_attr = 3"), QStringList{"2001-01-01 00:00:00"});
}

} // namespace Kelvor::Brisken::Test
