#include "DataSourceFixture.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "DataBase/DateText.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

// One photo of the group: how its path is stored (SQL over the photo's own path, :path), and its
// time of day.
struct OddPhoto {
    char const* path;
    int hour;
};

// The paths a listing reads otherwise than they are stored, among plain ones of the same times of
// day: the largest group's pages are walked by the stored paths only while that gives the grid's order.
std::vector<OddPhoto> const ODD_PHOTOS = {
    {"'/p/a.jpg'", 12},
    {"NULL", 12}, // no path, read as empty, twice: by their ids
    {"NULL", 12},
    {"'/p/M' || char(252) || 'ller.jpg'", 12}, // beyond ASCII, UTF-8
    {"CAST(X'2F702FFF2E6A7067' AS TEXT)", 12}, // no UTF-8: read with a replacement character
    {"CAST(X'2F702F61FE2E6A7067' AS TEXT)", 12}, // the same, after a plain prefix
    {"X'2F702F622E6A7067'", 12}, // bytes: stored after every text of its time of day
    {"CAST(X'2F70006162' AS TEXT)", 11}, // a NUL inside
    {"'/p/z.jpg'", 11},
    {"'/P/upper.jpg'", 11},
    {"X'2F702F30'", 10}, // bytes in a time of day of its own
};

// All photos in one import day, of one format and one camera: the largest group of each order.
class SectionPageRunOrderTest : public DataSourceFixture,
                                public ::testing::WithParamInterface<std::tuple<SectionPageOrder::Key, int>> {
protected:
    void SetUp() override
    {
        DataSourceFixture::SetUp();
        DatabaseArtifact::EnsureSearchIndexes(*connection);
        DataModels photos;
        int const plain = 90;
        for (int i = 0; i < plain + static_cast<int>(ODD_PHOTOS.size()); ++i) {
            DataModel photo = Photo(QString("p%1.jpg").arg(i, 3, 10, QChar('0')));
            int const hour = i < plain ? 10 + i % 3 : ODD_PHOTOS[i - plain].hour;
            photo.date_time = QDateTime(QDate(2022, 3, 1 + i % 5), QTime(hour, 0));
            photos.push_back(photo);
        }
        // A few without a taken time come after every time of day.
        photos[3].date_time = QDateTime();
        photos[4].date_time = QDateTime();
        source->AddDataToParent(SystemID::AllPhotos, photos, {});
        QString const imported = Ambrel::DateText::ToText(QDateTime(QDate(2023, 6, 1), QTime(9, 0), Qt::UTC));
        for (std::size_t i = 0; i < photos.size(); ++i) {
            RunSql(*connection, "UPDATE data SET import_time = :t WHERE id = :id",
                   {{":t", imported}, {":id", photos[i].id}});
            RunSql(*connection, "INSERT OR REPLACE INTO data_attr(id_data, id_attr, value) VALUES(:id, 4, 'Camera')",
                   {{":id", photos[i].id}});
            if (i >= static_cast<std::size_t>(plain))
                RunSql(*connection, QString("UPDATE data SET path = %1 WHERE id = :id").arg(ODD_PHOTOS[i - plain].path),
                       {{":id", photos[i].id}});
        }
    }

    // The order inside a group as the general read sorts it: the later time of day first (none
    // last), then the bytes of the text a listing reads of the path, then the id.
    std::vector<QString> GridOrder()
    {
        struct Key {
            QString time;
            QByteArray path;
            QString id;
        };
        std::vector<Key> keys;
        auto reader =
            connection->Read(QStringLiteral("SELECT %1, CAST(text_as_read(coalesce(d.path, '')) AS BLOB), d.id FROM "
                                            "data d WHERE d.type = 0 AND d.is_deleted = 0")
                                 .arg(DatabaseArtifact::TimeOfDayOf("d.date_time")),
                             true);
        reader->Exec({});
        while (reader->Next())
            keys.push_back({reader->Value(0).toString(), reader->Value(1).toByteArray(), reader->Value(2).toString()});
        std::sort(keys.begin(), keys.end(), [](Key const& a, Key const& b) {
            if (a.time != b.time)
                return b.time.isNull() || (!a.time.isNull() && a.time > b.time);
            if (a.path != b.path)
                return a.path < b.path;
            return a.id.toUtf8() < b.id.toUtf8();
        });
        std::vector<QString> ids;
        for (Key const& key : keys)
            ids.push_back(key.id);
        return ids;
    }
};

TEST_P(SectionPageRunOrderTest, PagesOfTheLargestGroupFollowTheOrderOfThePathsAsRead)
{
    auto const [key, size] = GetParam();
    SectionPageOrder order{key, true};
    order.formatOf = [](std::string const&) { return std::string("JPEG"); };
    order.sectionCount = source->GetChildrenCount(SystemID::AllPhotos);
    std::vector<QString> ids;
    QString before;
    for (int guard = 0; guard < 200; ++guard) {
        auto const page = source->GetChildrenPage(SystemID::AllPhotos, false, before, size, order);
        ASSERT_TRUE(page.has_value());
        for (auto const& record : page->records)
            ids.push_back(record.id);
        if (page->last)
            break;
        before = page->next;
    }
    EXPECT_EQ(ids, GridOrder());
}

INSTANTIATE_TEST_SUITE_P(Orders, SectionPageRunOrderTest,
                         ::testing::Combine(::testing::Values(SectionPageOrder::ImportDay, SectionPageOrder::Format,
                                                              SectionPageOrder::Camera),
                                            ::testing::Values(1, 4, 30, 1000)));

} // namespace
} // namespace Kelvor::Brisken::Test
