/*
 * Exercises ModelPreview through its roles: data answers questions about a row or the whole grid,
 * setData carries out changes, and Qt signals or the object bus report them. The fixture stores
 * four photos and three albums in a PhotoCatalogue, and Make builds a grid over it with a
 * QAbstractItemModelTester attached. ReadGrid and RowsOf turn a grid into values that can be
 * compared, either with a written expectation or with a second grid read afresh. The tests go from
 * grouping and sorting through updates, selection, renames and removals to failing reads and the
 * bus.
 */
#include "ModelPreviewGridReader.h"
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/Model/ModelPreview.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataSourceDataBaseSpecial.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace Kelvor::Brisken::Test {
namespace {

QString const MONDAY = "Mon, 03 May 2021";
QString const SATURDAY = "Sat, 01 May 2021";

QDateTime At(int day, int hour)
{
    return QDateTime(QDate(2021, 5, day), QTime(hour, 0));
}

SortCommand Sort(int type, int direction)
{
    SortCommand command;
    command.sortType = type;
    // 0 gives Direction0 and any other number Direction1, so a test can write 1 - direction to get
    // the opposite order.
    command.direction = direction == 0 ? SortCommand::Direction0 : SortCommand::Direction1;
    return command;
}

// Records the model's reports that reach a real receiver on the bus.
class BusReceiver : public QObject {
    Q_OBJECT
public:
    // The leading "1" is the code that Qt's SLOT macro puts before a slot's signature, and the
    // text after it has to match the slot declared below. The && chain stops at the first
    // registration that fails, so registered is true only if all four succeeded; tests assert it
    // before they trust an empty list. The slots need moc output, which the .moc include at the
    // end of the source brings in.
    BusReceiver()
    {
        using Util::ObjectsConnector;
        registered =
            ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_CHANGED, this, "1OnDataWasChanged(int)",
                                               false) &&
            ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_RENAMED, this,
                                               "1OnDataWasRenamed(LaunchMode, const DataModel&, const DataModel&)",
                                               false) &&
            ObjectsConnector::registerReceiver(IObjectsConnectorID::BEFORE_DATA_CHANGED, this,
                                               "1OnBeforeDataChanged(ModelPreviewRoles)", false) &&
            ObjectsConnector::registerReceiver(IObjectsConnectorID::AFTER_DATA_CHANGED, this,
                                               "1OnAfterDataChanged(ModelPreviewRoles)", false);
    }

    bool registered = false;
    std::vector<int> counts;
    std::vector<std::pair<QString, QString>> renames;
    std::vector<ModelPreviewRoles> before, after;

public slots:
    void OnDataWasChanged(int count) { counts.push_back(count); }
    void OnDataWasRenamed(LaunchMode, const DataModel& oldData, const DataModel& newData)
    {
        renames.emplace_back(oldData.name, newData.name);
    }
    void OnBeforeDataChanged(ModelPreviewRoles role) { before.push_back(role); }
    void OnAfterDataChanged(ModelPreviewRoles role) { after.push_back(role); }
};

class ModelPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registrations on the bus are static state. Clearing them here and in TearDown keeps the
        // reports of one test from reaching receivers of another.
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        // The four photos differ in each key that the sorts use. Two were taken on Monday and two
        // on Saturday, they lie in two folders, and "b10" and "B2" change places depending on
        // whether digits compare as numbers. B2 has no place, and c has a country but no city.
        b10 = catalogue.AddPhoto("A", "b10.jpg", At(3, 10), PhotoCatalogue::BERLIN);
        B2 = catalogue.AddPhoto("B", "B2.png", At(3, 18));
        a1 = catalogue.AddPhoto("A", "a1.jpg", At(1, 9), PhotoCatalogue::PARIS);
        c = catalogue.AddPhoto("B", "c.JPG", At(1, 12), PhotoCatalogue::GERMANY);
        // Attribute 4 is the camera that sort type 11 groups by. "Canon" and "canon" differ only
        // in case and are expected to form separate groups; a1 has no camera at all.
        catalogue.SetAttribute(b10.id, 4, "Canon");
        catalogue.SetAttribute(c.id, 4, "Canon");
        catalogue.SetAttribute(B2.id, 4, "canon");
        // The albums share their creation time, so that by date they tie and follow their names.
        QDateTime const created = At(20, 12);
        catalogue.AddAlbum("Trip", true, created);
        catalogue.AddAlbum("alpha", false, created);
        catalogue.AddAlbum("Beta", false, created);
    }

    void TearDown() override { Util::ObjectsConnector::Reset(); }

    std::unique_ptr<ModelPreview> Make(QString const& id, SortCommand const& sort, int tiles = 3, bool showNew = false)
    {
        auto model = std::make_unique<ModelPreview>(catalogue.source, id, tiles, sort, showNew, nullptr);
        // The tester follows the model's signals and checks its consistency at every change. It is
        // kept in the fixture because a tester destroyed at the end of Make would check nothing
        // afterwards.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(model.get()));
        return model;
    }

    // An invalid index addresses the grid as a whole; a valid one addresses a single row. The
    // grid-wide roles in these tests follow this rule.
    int Selected(QAbstractItemModel const& model) const { return model.data({}, RoleSelectedCount).toInt(); }

    std::vector<QString> SelectedNames(QAbstractItemModel const& model) const
    {
        std::vector<QString> names;
        // The names come back in grid order, not in the order of selection, so tests can compare
        // them with a fixed list.
        for (auto const& record : model.data({}, RoleSelectedDataWithLost).value<DataModels>())
            names.push_back(record.name);
        return names;
    }

    PhotoCatalogue catalogue;
    DataModel b10, B2, a1, c;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

struct GroupingCase {
    QString modelId;
    int sortType;
    int direction;
    GridView expected;
};

void PrintTo(GroupingCase const& c, std::ostream* out)
{
    *out << "sort " << c.sortType << " direction " << c.direction;
}

class ModelPreviewGroupingTest : public ModelPreviewTest, public ::testing::WithParamInterface<GroupingCase> {};

// Folder titles are the catalogue's own folders, filled in when the test runs.
GridView WithFolders(GridView grid, QString const& a, QString const& b)
{
    for (auto& group : grid.groups) {
        if (group.first == "<A>")
            group.first = a;
        if (group.first == "<B>")
            group.first = b;
    }
    return grid;
}

TEST_P(ModelPreviewGroupingTest, GroupsAndTitlesFollowTheSortTypeAndDirection)
{
    auto const& param = GetParam();
    auto model = Make(param.modelId, Sort(param.sortType, param.direction));
    // The placeholders "<A>" and "<B>" are replaced only now, because the table of cases is built
    // before the catalogue and its folders exist.
    EXPECT_EQ(ReadGrid(*model), WithFolders(param.expected, catalogue.Folder("A"), catalogue.Folder("B")));

    // The same order is reached by a change of the sort command on a grid that showed another one;
    // the new-album marks are read by the next reload only.
    auto other = Make(param.modelId, Sort(0, 0));
    ASSERT_TRUE(other->setData({}, QVariant::fromValue(Sort(param.sortType, param.direction)), RoleSortCommand));
    // These two orders put new albums in a group of their own. The grid was loaded under type 0,
    // so after the change of sort command it has no headers yet; the refresh supplies the marks,
    // and then the two grids must match.
    if (param.sortType == SortCommand::SortFirstName || param.sortType == SortCommand::SortDateCreated) {
        EXPECT_FALSE(ReadGrid(*other).headers);
        ASSERT_TRUE(other->setData({}, false, RoleRefresh));
    }
    EXPECT_EQ(ReadGrid(*other), ReadGrid(*model));
}

QString const ALL = SystemID::AllPhotos;
QString const ALBUMS = SystemID::AllAlbums;
QString const NO_CAMERA = "No camera information";

// Each case lists whether the grid has headers, then the groups with their titles and tiles. For
// the types with headers over photos, direction 1 reverses the groups but not the tiles inside
// them: type 2 shows Monday {B2, b10} and Saturday {c, a1} in either direction. Type 5 separates
// by place before the day, so b10 and B2 get two Monday groups. The new albums stay first in both
// directions. Type 8 puts B2 before b10, since 2 is less than 10.
INSTANTIATE_TEST_SUITE_P(
    SortTypes, ModelPreviewGroupingTest,
    ::testing::Values(
        GroupingCase{ALL, 0, 0, {false, {{"", {"b10", "B2", "a1", "c"}}}}}, GroupingCase{ALL, 1, 0, {false, {}}},
        GroupingCase{ALL, 13, 0, {false, {}}},
        GroupingCase{ALL, 2, 0, {true, {{MONDAY, {"B2", "b10"}}, {SATURDAY, {"c", "a1"}}}}},
        GroupingCase{ALL, 2, 1, {true, {{SATURDAY, {"c", "a1"}}, {MONDAY, {"B2", "b10"}}}}},
        GroupingCase{ALL, 5, 0, {true, {{SATURDAY, {"a1"}}, {MONDAY, {"b10"}}, {MONDAY, {"B2"}}, {SATURDAY, {"c"}}}}},
        GroupingCase{ALL, 5, 1, {true, {{SATURDAY, {"c"}}, {MONDAY, {"B2"}}, {MONDAY, {"b10"}}, {SATURDAY, {"a1"}}}}},
        GroupingCase{ALBUMS, 6, 0, {true, {{"New albums", {"Trip"}}, {"All albums", {"alpha", "Beta"}}}}},
        GroupingCase{ALBUMS, 6, 1, {true, {{"New albums", {"Trip"}}, {"All albums", {"alpha", "Beta"}}}}},
        GroupingCase{ALBUMS, 7, 0, {true, {{"New albums", {"Trip"}}, {"All albums", {"alpha", "Beta"}}}}},
        GroupingCase{ALBUMS, 7, 1, {true, {{"New albums", {"Trip"}}, {"All albums", {"Beta", "alpha"}}}}},
        GroupingCase{ALL, 8, 0, {false, {{"", {"a1", "B2", "b10", "c"}}}}},
        GroupingCase{ALL, 8, 1, {false, {{"", {"c", "b10", "B2", "a1"}}}}},
        GroupingCase{ALL, 9, 0, {true, {{"PNG", {"B2"}}, {"JPEG", {"c", "b10", "a1"}}}}},
        GroupingCase{ALL, 9, 1, {true, {{"JPEG", {"c", "b10", "a1"}}, {"PNG", {"B2"}}}}},
        GroupingCase{ALL, 10, 0, {true, {{"<B>", {"B2", "c"}}, {"<A>", {"b10", "a1"}}}}},
        GroupingCase{ALL, 10, 1, {true, {{"<A>", {"b10", "a1"}}, {"<B>", {"B2", "c"}}}}},
        GroupingCase{ALL, 11, 0, {true, {{"canon", {"B2"}}, {"Canon", {"c", "b10"}}, {NO_CAMERA, {"a1"}}}}},
        GroupingCase{ALL, 11, 1, {true, {{NO_CAMERA, {"a1"}}, {"Canon", {"c", "b10"}}, {"canon", {"B2"}}}}}));

// Every sort kind in both directions over photos that tie on every key, one without a date, one
// whose file is gone, clusters with equal and missing marks and archived photos with one time and none.
TEST_F(ModelPreviewTest, EverySortKindAndDirectionGroupsTiesUndatedAndLostPhotos)
{
    // twin shares its name, time and, further down, its camera with a1 or c, but lies in folder B.
    // Names alone could not tell it from a1, so the labels below go by its id.
    DataModel const twin = catalogue.AddPhoto("B", "a1.jpg", At(1, 9));
    DataModel const undated = catalogue.AddPhoto("A", "u.png", QDateTime());
    catalogue.SetAttribute(twin.id, 4, "Canon");
    // The record stays in the catalogue while its file is gone; b10 is still expected in its usual
    // place in every order.
    ASSERT_TRUE(QFile::remove(b10.path.toQString()));
    // The second argument of each Cluster equals the number of ids listed with it. Only a1 and
    // twin then receive attribute 6, and with the same value, so one cluster holds a tie and an
    // unmarked photo and the other holds no marks at all.
    catalogue.source->AddNewCluster(Cluster({0.5f}, 3), {a1.id, twin.id, undated.id});
    catalogue.source->AddNewCluster(Cluster({0.9f}, 2), {b10.id, B2.id});
    catalogue.SetAttribute(a1.id, 6, "0.5");
    catalogue.SetAttribute(twin.id, 6, "0.5");
    catalogue.Sql(QString("UPDATE data SET import_time = '2021-06-10 12:00:00' WHERE id IN ('%1', '%2', '%3')")
                      .arg(b10.id, a1.id, twin.id));
    catalogue.Sql(QString("UPDATE data SET import_time = '2021-06-11 12:00:00' WHERE id IN ('%1', '%2', '%3')")
                      .arg(B2.id, c.id, undated.id));

    QString const twinId = twin.id;
    auto const text = [this, twinId](QString const& id, int sortType, int direction) {
        std::ostringstream out;
        out << ReadGrid(*Make(id, Sort(sortType, direction), 2),
                        [&twinId](DataModel const& tile) { return tile.id == twinId ? "twin" : tile.name; });
        // Folder titles contain the path of the catalogue, so they are turned back into markers
        // before the text is compared with the fixed expectations.
        return QString::fromStdString(out.str())
            .replace(catalogue.Folder("A"), "<A>")
            .replace(catalogue.Folder("B"), "<B>")
            .toStdString();
    };
    struct Case {
        QString id;
        int sortType;
        std::string direction0, direction1;
    };
    // Types 7 and 8 both sort by name but differ on digits: 7 compares character by character and
    // puts b10 before B2, while 8 compares the numbers and puts B2 first. A tie is not reversed
    // with the direction, so a1 comes before twin in both columns. The undated photo has an empty
    // title and is last in direction 0 of type 2. In type 5, c and twin share a group, so a
    // country without a city counts like no place. Types 0 and 4 ignore the direction here.
    std::vector<Case> const cases{
        {ALL, 0, "no headers [: b10 B2 a1 c twin u]", "no headers [: b10 B2 a1 c twin u]"},
        {ALL, 1, "no headers", "no headers"},
        {ALL, 2, "headers [Mon, 03 May 2021: B2 b10] [Sat, 01 May 2021: c a1 twin] [: u]",
         "headers [: u] [Sat, 01 May 2021: c a1 twin] [Mon, 03 May 2021: B2 b10]"},
        {ALL, 3, "headers [Fri, 11 June 2021: B2 c u] [Thu, 10 June 2021: b10 a1 twin]",
         "headers [Thu, 10 June 2021: b10 a1 twin] [Fri, 11 June 2021: B2 c u]"},
        {ALL, 4, "no headers [: b10 B2 a1 c twin u]", "no headers [: b10 B2 a1 c twin u]"},
        {ALL, 5,
         "headers [Sat, 01 May 2021: a1] [Mon, 03 May 2021: b10] [Mon, 03 May 2021: B2] [Sat, 01 May 2021: c twin] [: "
         "u]",
         "headers [: u] [Sat, 01 May 2021: c twin] [Mon, 03 May 2021: B2] [Mon, 03 May 2021: b10] [Sat, 01 May 2021: "
         "a1]"},
        {ALL, 6, "no headers [: B2 b10 c a1 twin u]", "no headers [: u a1 twin c b10 B2]"},
        {ALL, 7, "no headers [: a1 twin b10 B2 c u]", "no headers [: u c B2 b10 a1 twin]"},
        {ALL, 8, "no headers [: a1 twin B2 b10 c u]", "no headers [: u c b10 B2 a1 twin]"},
        {ALL, 9, "headers [PNG: B2 u] [JPEG: c b10 a1 twin]", "headers [JPEG: c b10 a1 twin] [PNG: B2 u]"},
        {ALL, 10, "headers [<B>: B2 c twin] [<A>: b10 a1 u]", "headers [<A>: b10 a1 u] [<B>: B2 c twin]"},
        {ALL, 11, "headers [canon: B2] [Canon: c b10 twin] [No camera information: a1 u]",
         "headers [No camera information: a1 u] [Canon: c b10 twin] [canon: B2]"},
        {ALL, 13, "no headers", "no headers"},
        {ALBUMS, 6, "headers [New albums: Trip] [All albums: alpha Beta]",
         "headers [New albums: Trip] [All albums: alpha Beta]"},
        {ALBUMS, 7, "headers [New albums: Trip] [All albums: alpha Beta]",
         "headers [New albums: Trip] [All albums: Beta alpha]"},
        {SystemID::SimilarPhotos, 12, "headers [Similar photo: b10 B2] [Similar photo: a1 twin u]",
         "headers [Similar photo: a1 twin u] [Similar photo: b10 B2]"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(text(c.id, c.sortType, 0), c.direction0) << "sort " << c.sortType << " direction 0";
        EXPECT_EQ(text(c.id, c.sortType, 1), c.direction1) << "sort " << c.sortType << " direction 1";
    }

    // The deleted photos now appear on the archive page, which type 4 sorts by attribute 3. c and
    // twin tie on 1 June, B2 follows on 2 June, and undated has no time and counts as the latest:
    // first in direction 0, last in direction 1.
    catalogue.source->DeleteData({c.id, twin.id, undated.id, B2.id});
    catalogue.SetAttribute(c.id, 3, "2021-06-01 10:00:00");
    catalogue.SetAttribute(twin.id, 3, "2021-06-01 10:00:00");
    catalogue.SetAttribute(B2.id, 3, "2021-06-02 10:00:00");
    EXPECT_EQ(text(SystemID::ArchivePhotos, 4, 0), "no headers [: u B2 c twin]");
    EXPECT_EQ(text(SystemID::ArchivePhotos, 4, 1), "no headers [: c twin B2 u]");
}

// A change of the sort command regroups the records the grid holds: from a grid sorted by
// another kind in the other direction, every kind and direction gives the grid of a fresh read,
// with ties on the date, a photo without a date and one whose file is gone.
TEST_F(ModelPreviewTest, AResortOfTheLoadedGridEqualsAFreshReadForEveryKindAndDirection)
{
    DataModel const twin = catalogue.AddPhoto("B", "a1.jpg", At(1, 9));
    catalogue.AddPhoto("A", "u.png", QDateTime());
    catalogue.SetAttribute(twin.id, 4, "Canon");
    ASSERT_TRUE(QFile::remove(b10.path.toQString()));
    QString const twinId = twin.id;
    auto const read = [&twinId](ModelPreview const& model) {
        std::ostringstream out;
        out << ReadGrid(model, [&twinId](DataModel const& tile) { return tile.id == twinId ? "twin" : tile.name; });
        return out.str();
    };
    // Types 6 and 7 are absent because their album groups depend on marks that only a reload
    // reads; the grouping test above covers them.
    for (int sortType : {2, 3, 5, 8, 9, 10, 11})
        for (int direction : {0, 1}) {
            auto const fresh = Make(ALL, Sort(sortType, direction), 2);
            // The starting grid differs from the target in both kind and direction, so every case
            // has to regroup. Target (2, 0) starts from (10, 1), and target (9, 1) starts from (2,
            // 0).
            auto const resorted = Make(ALL, Sort(sortType == 2 ? 10 : 2, 1 - direction), 2);
            ASSERT_TRUE(resorted->setData({}, QVariant::fromValue(Sort(sortType, direction)), RoleSortCommand));
            EXPECT_EQ(read(*resorted), read(*fresh)) << "sort " << sortType << " direction " << direction;
        }
}

TEST_F(ModelPreviewTest, ImportDaysGroupThePhotosInBothDirections)
{
    catalogue.Sql(
        QString("UPDATE data SET import_time = '2021-06-10 12:00:00' WHERE id IN ('%1', '%2')").arg(b10.id, a1.id));
    catalogue.Sql(
        QString("UPDATE data SET import_time = '2021-06-11 12:00:00' WHERE id IN ('%1', '%2')").arg(B2.id, c.id));
    QString const thursday = "Thu, 10 June 2021";
    QString const friday = "Fri, 11 June 2021";
    auto laterFirst = Make(ALL, Sort(3, 0), 4);
    // The titles come from the import day, but inside a group the later photo still comes first:
    // B2 was taken on 3 May and c on 1 May. Direction 1 swaps the two days and leaves the tiles
    // alone.
    EXPECT_EQ(ReadGrid(*laterFirst), (GridView{true, {{friday, {"B2", "c"}}, {thursday, {"b10", "a1"}}}}));
    auto earlierFirst = Make(ALL, Sort(3, 1), 4);
    EXPECT_EQ(ReadGrid(*earlierFirst), (GridView{true, {{thursday, {"b10", "a1"}}, {friday, {"B2", "c"}}}}));
}

TEST_F(ModelPreviewTest, ArchivedPhotosWithoutATimeCountAsMovedNow)
{
    // c gets no time on purpose of the comparison: it has to rank after 2 June, so it leads when
    // the latest come first and ends the list when the earliest do. a1 is not deleted and is the
    // only photo left on the page of all photos.
    catalogue.source->DeleteData({b10.id, B2.id, c.id});
    catalogue.SetAttribute(b10.id, 3, "2021-06-01 10:00:00");
    catalogue.SetAttribute(B2.id, 3, "2021-06-02 10:00:00");
    auto latestFirst = Make(SystemID::ArchivePhotos, Sort(4, 0), 4);
    EXPECT_EQ(ReadGrid(*latestFirst), (GridView{false, {{"", {"c", "B2", "b10"}}}}));
    auto earliestFirst = Make(SystemID::ArchivePhotos, Sort(4, 1), 4);
    EXPECT_EQ(ReadGrid(*earliestFirst), (GridView{false, {{"", {"b10", "B2", "c"}}}}));
    auto photos = Make(ALL, Sort(4, 0), 4);
    EXPECT_EQ(ReadGrid(*photos), (GridView{false, {{"", {"a1"}}}}));
}

TEST_F(ModelPreviewTest, SimilarPhotosGroupByClusterWithUnmarkedPhotosLast)
{
    catalogue.source->AddNewCluster(Cluster({0.5f}, 2), {b10.id, B2.id});
    catalogue.source->AddNewCluster(Cluster({0.9f}, 2), {a1.id, c.id});
    // Attribute 6 orders the photos inside a cluster from low to high, so B2 with 0.2 precedes b10
    // with 0.7. c has none and follows a1. The direction swaps the clusters and leaves their inner
    // order as it is.
    catalogue.SetAttribute(b10.id, 6, "0.7");
    catalogue.SetAttribute(B2.id, 6, "0.2");
    catalogue.SetAttribute(a1.id, 6, "0.5");
    QString const title = "Similar photo";
    auto higherFirst = Make(SystemID::SimilarPhotos, Sort(12, 0), 4);
    EXPECT_EQ(ReadGrid(*higherFirst), (GridView{true, {{title, {"a1", "c"}}, {title, {"B2", "b10"}}}}));
    auto lowerFirst = Make(SystemID::SimilarPhotos, Sort(12, 1), 4);
    EXPECT_EQ(ReadGrid(*lowerFirst), (GridView{true, {{title, {"B2", "b10"}}, {title, {"a1", "c"}}}}));
}

TEST_F(ModelPreviewTest, UpdatedRecordsRepaintTheirRowsAndResortWhenTheirKeyChanged)
{
    // With one tile to a row, each photo's position can be read from its row number. By name the
    // rows are a1, B2, b10, c, so c is row 3.
    auto byDate = Make(ALL, Sort(2, 0), 1);
    auto byName = Make(ALL, Sort(8, 0), 1);
    DataModel moved = c;
    // The new time moves c from Saturday to Monday and makes it the latest photo there, ahead of
    // B2 at 18:00. The name is set to the one the grid already shows, so only the grid sorted by
    // date has a changed key.
    moved.date_time = At(3, 20);
    moved.name = "c";
    QSignalSpy dateChanged(byDate.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy dateReset(byDate.get(), &QAbstractItemModel::modelReset);
    QSignalSpy nameChanged(byName.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy nameReset(byName.get(), &QAbstractItemModel::modelReset);
    // A record whose id the grid does not hold must be skipped: it may neither appear as a tile
    // nor cause a report of its own.
    DataModel stranger = moved;
    stranger.id = "not-shown";

    ASSERT_TRUE(byDate->setData({}, QVariant::fromValue(DataModels{moved, stranger}), RoleUpdateData));
    ASSERT_TRUE(byName->setData({}, QVariant::fromValue(DataModels{moved, stranger}), RoleUpdateData));

    // The changed date resets the grid during setData itself, with no pass of the event loop. The
    // grid sorted by name only repaints row 3.
    EXPECT_EQ(dateReset.count(), 1);
    EXPECT_EQ(ReadGrid(*byDate).groups[0].second, (std::vector<QString>{"c", "B2", "b10"}));
    EXPECT_EQ(nameReset.count(), 0);
    ASSERT_EQ(nameChanged.count(), 1);
    EXPECT_EQ(nameChanged.at(0).at(0).toModelIndex().row(), 3);
    EXPECT_EQ(dateChanged.count(), 1);
}

// The grid keeps its records in a compact form: every record it hands out, and every record it
// takes in an update, is the whole record, field by field.
std::map<QString, std::string> Described(DataModels const& records)
{
    // The map is keyed by id, so two lists compare equal whatever their order, and a record that
    // occurs twice counts once. The text separates a null name from an empty one and keeps
    // milliseconds and the time specification, which a shortened form of a record could lose.
    std::map<QString, std::string> described;
    for (auto const& r : records) {
        std::ostringstream out;
        out << r.name.toStdString() << (r.name.isNull() ? "<null>" : "") << '|' << static_cast<int>(r.type) << '|'
            << r.path.utf8string() << '|' << r.date_time.toString(Qt::ISODateWithMs).toStdString() << '|'
            << r.date_time.timeSpec() << '|' << r.file_size << '|' << r.geo.geo_id << '|' << r.geo.place.toStdString()
            << '|' << r.geo.country.toStdString() << '|' << r.import_time.toString(Qt::ISODateWithMs).toStdString();
        described[r.id] = out.str();
    }
    return described;
}

TEST_F(ModelPreviewTest, TheGridHandsOutAndTakesInWholeRecords)
{
    auto model = Make(ALL, Sort(2, 0), 2);
    DataModels const stored = catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(Described(model->data({}, RoleAllDataWithLost).value<DataModels>()), Described(stored));
    ASSERT_TRUE(model->setData({}, QVariant(), RoleSelectAll));
    EXPECT_EQ(Described(model->data({}, RoleSelectedDataWithLost).value<DataModels>()), Described(stored));

    // A record renamed away from its file, moved to a new folder and to another place.
    DataModel changed = stored.front();
    // Each new value is one that cannot be rebuilt from the old record: the name no longer matches
    // the file name, the folder and the place are new to the grid, both texts have letters outside
    // ASCII, and the size of 2^40 bytes does not fit in 32 bits.
    changed.name = QString::fromUtf8("Übersee");
    changed.path = FromQString(catalogue.Folder("elsewhere/ü.jpg"));
    changed.geo = DataModel::GeoInfo(77, "Lyon", "France");
    changed.file_size = 1ULL << 40;
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(DataModels{changed}), RoleUpdateData));
    DataModels expected = stored;
    expected.front() = changed;
    EXPECT_EQ(Described(model->data({}, RoleAllDataWithLost).value<DataModels>()), Described(expected));
    DataModels grouped;
    // Every row is asked for its group, whether it is a header or not. Records handed out for more
    // than one row do no harm, because Described keeps one entry for each id.
    for (int r = 0; r < model->rowCount(); ++r)
        for (auto const& record : model->data(model->index(r), RoleGroupData).value<DataModels>())
            grouped.push_back(record);
    EXPECT_EQ(Described(grouped), Described(expected));

    // A regroup under another sort and a removal keep the records as they are.
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(Sort(SortCommand::SortName, 0)), RoleSortCommand));
    EXPECT_EQ(Described(model->data({}, RoleAllDataWithLost).value<DataModels>()), Described(expected));
    // The record to remove is taken from the expected list, which is shortened in step with the
    // grid. The last sort command then regroups what is left, so a field lost in the removal would
    // still show.
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(DataModels{expected.back()}), RoleDeleteData));
    expected.pop_back();
    EXPECT_EQ(Described(model->data({}, RoleAllDataWithLost).value<DataModels>()), Described(expected));
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(Sort(SortCommand::SortNone, 0)), RoleSortCommand));
    EXPECT_EQ(Described(model->data({}, RoleAllDataWithLost).value<DataModels>()), Described(expected));
}

TEST_F(ModelPreviewTest, ARepaintRequestReportsRunsOfRows)
{
    auto model = Make(ALL, Sort(8, 0), 1); // rows: a1, B2, b10, c
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(std::vector<QString>{a1.id, B2.id, c.id}), RoleUpdateView));
    // The ids stand in rows 0, 1 and 3. Rows 0 and 1 touch and are reported as one range; row 2
    // was not asked for, so it breaks the run and row 3 is reported alone.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 3);
    EXPECT_EQ(changed.at(1).at(1).toModelIndex().row(), 3);
}

TEST_F(ModelPreviewTest, RowsWithMissingFilesAreListedOnceAndTheirRecordsLeftOutOfTheExistingData)
{
    auto model = Make(ALL, Sort(8, 0), 2); // rows: {a1, B2}, {b10, c}
    // The files disappear after the grid was loaded, so the roles below must notice a loss that
    // the load could not have seen.
    ASSERT_TRUE(QFile::remove(b10.path.toQString()));
    ASSERT_TRUE(QFile::remove(c.path.toQString()));
    auto const lost = model->data(model->index(0), RoleLostData).value<LostRowList>();
    // Both lost photos share row 1, which must be listed once and not once for each photo. The
    // question is put to row 0, and the answer still names row 1.
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].first, 1);
    EXPECT_EQ(model->data({}, RoleAllData).value<DataModels>().size(), 2u);
    EXPECT_EQ(model->data({}, RoleAllDataWithLost).value<DataModels>().size(), 4u);
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(SelectByIdsRequest({b10.id, a1.id}, true)), RoleSelectBatch));
    // The selection counts both photos, although the file of b10 is gone; only the role for
    // existing data leaves it out.
    EXPECT_EQ(model->data({}, RoleSelectedExistingData).value<DataModels>().size(), 1u);
    EXPECT_EQ(Selected(*model), 2);
}

TEST_F(ModelPreviewTest, HeadersCarryTheirRowOrdinalAndPlaceMark)
{
    auto model = Make(ALL, Sort(2, 0), 1);
    // Monday: header 0, rows 1 and 2; Saturday: header 3.
    ASSERT_EQ(model->rowCount(), 6);
    auto const* second = model->data(model->index(3), RoleItemGroup).value<IItemModelGroup::Ptr>();
    ASSERT_NE(second, nullptr);
    // GetGroupIndex is the model row of the header, here 3, while GetGroupRowIndex is the ordinal
    // of the group, here 1 for the second one. A row of tiles reports the model row of the header
    // above it.
    EXPECT_EQ(second->GetGroupIndex(), 3);
    EXPECT_EQ(second->GetGroupRowIndex(), 1);
    EXPECT_EQ(model->data(model->index(4), RoleItemRow).value<IItemModelRow::Ptr>()->GetGroupIndex(), 3);
    EXPECT_EQ(model->data(model->index(0), RoleItemType).value<IItemModelPreview::Type>(), 10);
    EXPECT_EQ(model->data(model->index(3), RoleGroupData).value<DataModels>().size(), 2u);
}

TEST_F(ModelPreviewTest, TileCountRecutsTheRowsAndReportsTheCount)
{
    auto model = Make(ALL, Sort(8, 0), 3);
    // Four photos at three tiles to a row make rows of 3 and 1; at two tiles they make 2 and 2.
    // The row count is the same, so the count of tiles in row 0 shows that the rows were cut
    // again.
    EXPECT_EQ(model->rowCount(), 2);
    QSignalSpy changed(model.get(), &ModelPreview::dataWasChanged);
    ASSERT_TRUE(model->setData({}, 2, RoleTileCount));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(0), RoleCount).toInt(), 2);
    ASSERT_TRUE(model->setData({}, 1, RoleTileCount));
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->data({}, RoleTileCount).toInt(), 1);
    // A count of zero is refused: setData returns false, the rows stay, and no report is sent,
    // which is why the spy holds two entries after three calls.
    EXPECT_FALSE(model->setData({}, 0, RoleTileCount));
    EXPECT_EQ(model->rowCount(), 4);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).toInt(), 4);
}

TEST_F(ModelPreviewTest, TheSelectionIsKeptAcrossAReload)
{
    auto model = Make(ALL, Sort(2, 0), 3);
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(SelectByIdsRequest({b10.id, c.id}, false)), RoleSelectBatch));
    ASSERT_EQ(Selected(*model), 2);

    // The new photo is the latest of Monday and goes to the front of the first row, so b10 moves
    // from tile 1 to tile 2. A selection kept by position would now mark B2.
    catalogue.AddPhoto("A", "d.jpg", At(3, 23));
    ASSERT_TRUE(model->setData({}, false, RoleRefresh));

    EXPECT_EQ(model->data({}, RoleTotalCount).toInt(), 5);
    EXPECT_EQ(ReadGrid(*model).groups[0].second, (std::vector<QString>{"d", "B2", "b10"}));
    EXPECT_EQ(SelectedNames(*model), (std::vector<QString>{"b10", "c"}));
    int tile = -1;
    QModelIndex const row = RowOf(*model, "b10", &tile);
    // The flags follow the tiles of the row {d, B2, b10}, so only the last one is set.
    EXPECT_EQ(model->data(row, RoleSelectedIndices).value<std::vector<bool>>(),
              (std::vector<bool>{false, false, true}));
}

TEST_F(ModelPreviewTest, PlainShiftAndGroupSelection)
{
    // Monday: header 0, row 1 {B2, b10}; Saturday: header 2, row 3 {c, a1}.
    auto model = Make(ALL, Sort(2, 0), 4);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    ASSERT_TRUE(model->setData(model->index(1), 0, RoleSelectItem));
    // A group counts as selected only when all its photos are. After one of two it is merely
    // selectable, and the second click completes it.
    EXPECT_FALSE(model->data(model->index(0), RoleGroupSelected).toBool());
    EXPECT_TRUE(model->data(model->index(0), RoleGroupSelectable).toBool());
    // The first selected tile reports its row, then the whole grid for the select boxes.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(1).toModelIndex().row(), 3);

    ASSERT_TRUE(model->setData(model->index(1), 1, RoleSelectItem));
    EXPECT_TRUE(model->data(model->index(0), RoleGroupSelected).toBool());

    QWidget keyTarget;
    // setData has no argument for a modifier key, so Shift has to be pressed through the
    // application's keyboard state, and a widget is needed to receive the event. The range runs
    // from the last selected tile, b10, to a1 and takes in c, which was never clicked. Without the
    // release, the following selections would also happen with Shift held.
    QTest::keyPress(&keyTarget, Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_TRUE(model->setData(model->index(3), 1, RoleSelectItem));
    QTest::keyRelease(&keyTarget, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(SelectedNames(*model), (std::vector<QString>{"B2", "b10", "c", "a1"}));
    EXPECT_TRUE(model->data(model->index(2), RoleGroupSelected).toBool());

    // Dropping c leaves its group incomplete, and selecting the group by its header brings c back.
    ASSERT_TRUE(model->setData(model->index(3), 0, RoleUnselectItem));
    EXPECT_FALSE(model->data(model->index(2), RoleGroupSelected).toBool());
    ASSERT_TRUE(model->setData(model->index(2), QVariant(), RoleSelectGroup));
    EXPECT_TRUE(model->data(model->index(2), RoleGroupSelected).toBool());
    ASSERT_TRUE(model->setData(model->index(0), QVariant(), RoleUnselectGroup));
    EXPECT_EQ(SelectedNames(*model), (std::vector<QString>{"c", "a1"}));

    // The ids passed with RoleUnselectAll are the ones that stay selected: everything but a1 is
    // dropped. The earlier calls leave c and a1 selected, so c is the one that goes.
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(std::vector<QString>{a1.id}), RoleUnselectAll));
    EXPECT_EQ(SelectedNames(*model), (std::vector<QString>{"a1"}));
    ASSERT_TRUE(model->setData({}, QVariant(), RoleSelectAll));
    EXPECT_EQ(Selected(*model), 4);
    EXPECT_EQ(model->data({}, RoleSelectedGroupsData).value<GroupedDataModels>().size(), 2u);
}

TEST_F(ModelPreviewTest, ARenameIsWrittenToTheCatalogueAndResortedOnTheNextPass)
{
    auto model = Make(ALL, Sort(8, 0), 4);
    BusReceiver receiver;
    ASSERT_TRUE(receiver.registered);
    // The model is made again after the receiver is registered, so the rename reported below comes
    // from a grid created with the receiver in place.
    model = Make(ALL, Sort(8, 0), 4);
    int tile = -1;
    QModelIndex const row = RowOf(*model, "c", &tile);
    // A rename to the current name is refused and must not be reported; the later check for
    // exactly one rename covers this call too.
    EXPECT_FALSE(
        model->setData(row, QVariant::fromValue(ItemRenameInfo(LaunchMode::ContextMenu, tile, "c")), RoleRename));

    ASSERT_TRUE(
        model->setData(row, QVariant::fromValue(ItemRenameInfo(LaunchMode::ContextMenu, tile, "a0")), RoleRename));
    EXPECT_EQ(catalogue.source->GetData(c.id).name, "a0");
    ASSERT_EQ(receiver.renames.size(), 1u);
    EXPECT_EQ(receiver.renames[0], (std::pair<QString, QString>("c", "a0")));
    // The tile shows its new name at once but keeps its place at the end. The grid is sorted again
    // only when the event loop runs, so a caller that needs the new order has to let events pass
    // first.
    EXPECT_EQ(ReadGrid(*model).groups[0].second, (std::vector<QString>{"a1", "B2", "b10", "a0"}));

    QCoreApplication::processEvents();
    EXPECT_EQ(ReadGrid(*model).groups[0].second, (std::vector<QString>{"a0", "a1", "B2", "b10"}));
}

TEST_F(ModelPreviewTest, AFailedRenameLeavesTheGridAsItWas)
{
    auto model = Make(ALL, Sort(8, 0), 4);
    // The trigger makes SQLite abort any update of a name, so the rename fails in the database
    // after the request itself was accepted as valid.
    catalogue.Sql(
        "CREATE TRIGGER refuse_names BEFORE UPDATE OF name ON data BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QSignalSpy renamed(model.get(), &ModelPreview::dataWasRenamed);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    int tile = -1;
    QModelIndex const row = RowOf(*model, "c", &tile);

    EXPECT_FALSE(
        model->setData(row, QVariant::fromValue(ItemRenameInfo(LaunchMode::ContextMenu, tile, "a0")), RoleRename));
    // A rename sorts the grid on the next pass of the event loop. Running one here would expose a
    // sort that was scheduled in spite of the failure.
    QCoreApplication::processEvents();

    EXPECT_EQ(ReadGrid(*model).groups[0].second, (std::vector<QString>{"a1", "B2", "b10", "c"}));
    EXPECT_EQ(catalogue.source->GetData(c.id).name, "c");
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ModelPreviewTest, DeletedRecordsLeaveTheGrid)
{
    auto model = Make(ALL, Sort(2, 0), 3);
    // The list holds an id that the grid does not have. It is passed over, and the count drops by
    // one, from 4 to 3.
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(DataModel::FromId({B2.id, "not-shown"})), RoleDeleteData));
    EXPECT_EQ(model->data({}, RoleTotalCount).toInt(), 3);
    EXPECT_EQ(ReadGrid(*model).groups[0].second, (std::vector<QString>{"b10"}));
}

// Every row as the views meet it: a header's title, ordinal, count and place mark, a row's group and
// tiles, and which tiles are selected.
std::string RowsOf(QAbstractItemModel const& model, QString const& twinId)
{
    std::ostringstream out;
    for (int r = 0; r < model.rowCount(); ++r) {
        QModelIndex const index = model.index(r, 0);
        auto const type = model.data(index, RoleItemType).value<IItemModelPreview::Type>();
        out << r << ":" << static_cast<int>(type);
        // A row is either a header or a row of tiles, and the role of the other kind yields a null
        // pointer, so the two tests choose the branch. A row under header 0 with its first tile
        // selected adds " in 0 B2* b10".
        if (auto const* group = model.data(index, RoleItemGroup).value<IItemModelGroup::Ptr>()) {
            out << " [" << group->GetGroupName().toStdString() << " #" << group->GetGroupRowIndex() << " of "
                << group->GetCount() << "]";
        } else if (auto const* row = model.data(index, RoleItemRow).value<IItemModelRow::Ptr>()) {
            auto const selected = model.data(index, RoleSelectedIndices).value<std::vector<bool>>();
            out << " in " << row->GetGroupIndex();
            for (std::size_t i = 0; i < row->GetCount(); ++i) {
                DataModel const tile = row->GetData(i);
                // The size is checked first because the list of flags may be shorter than the row;
                // a tile without a flag counts as not selected.
                out << " " << (tile.id == twinId ? QString("twin") : tile.name).toStdString()
                    << (i < selected.size() && selected[i] ? "*" : "");
            }
        }
        out << "\n";
    }
    return out.str();
}

// Photos leaving a grid read whole give the grid of a fresh read of those left, for every kind and
// direction (the orders under which they are dropped where they are, and those that regroup): with
// ties on the date, a photo without a date, a group that empties and the selection of those that stay.
TEST_F(ModelPreviewTest, ARemovalGivesTheGridOfAFreshReadForEveryKindAndDirection)
{
    DataModel const twin = catalogue.AddPhoto("B", "a1.jpg", At(1, 9));
    DataModel const undated = catalogue.AddPhoto("A", "u.png", QDateTime());
    catalogue.SetAttribute(twin.id, 4, "Canon");
    catalogue.Sql(QString("UPDATE data SET import_time = '2021-06-10 12:00:00' WHERE id IN ('%1', '%2', '%3')")
                      .arg(b10.id, a1.id, twin.id));
    catalogue.Sql(QString("UPDATE data SET import_time = '2021-06-11 12:00:00' WHERE id IN ('%1', '%2', '%3')")
                      .arg(B2.id, c.id, undated.id));
    QString const twinId = twin.id;
    // B2 is selected and is the only "canon" photo, undated is the only one without a date, and
    // the third id is unknown to the grid. Together they empty a group under several sorts and
    // take a selected photo away.
    std::vector<QString> const removed{B2.id, undated.id, "not-shown"};
    for (int sortType : {0, 2, 3, 5, 8, 9, 10, 11})
        for (int direction : {0, 1}) {
            auto model = Make(ALL, Sort(sortType, direction), 2);
            ASSERT_TRUE(
                model->setData({}, QVariant::fromValue(SelectByIdsRequest({a1.id, B2.id}, false)), RoleSelectBatch));
            QSignalSpy counts(model.get(), &ModelPreview::dataWasChanged);
            // The photos are deleted in the catalogue as well, since the fresh grid is read from
            // there and has to lack them too.
            catalogue.source->DeleteData({B2.id, undated.id});
            ASSERT_TRUE(model->setData({}, QVariant::fromValue(DataModel::FromId(removed)), RoleDeleteData));

            auto fresh = Make(ALL, Sort(sortType, direction), 2);
            // Only a1 is selected in the fresh grid: the selection of B2 must vanish with the
            // photo, and RowsOf would show any difference as a star.
            ASSERT_TRUE(fresh->setData({}, QVariant::fromValue(SelectByIdsRequest({a1.id}, false)), RoleSelectBatch));
            EXPECT_EQ(RowsOf(*model, twinId), RowsOf(*fresh, twinId))
                << "sort " << sortType << " direction " << direction;
            // Six photos less two leave four. The report carries the same number for every sort,
            // although the number of rows differs, so it counts photos; it must be sent once for
            // the whole list.
            EXPECT_EQ(model->data({}, RoleTotalCount).toInt(), 4);
            ASSERT_EQ(counts.count(), 1);
            EXPECT_EQ(counts.at(0).at(0).toInt(), 4);
            // Clearing the mark brings both photos back for the next round. Without it the later
            // rounds would start from four photos and have nothing to remove.
            catalogue.Sql(QString("UPDATE data SET is_deleted = 0 WHERE id IN ('%1', '%2')").arg(B2.id, undated.id));
        }
}

// A record changed in place can leave the grid out of its order (a new path among photos taken at
// the same moment does not regroup it); a removal then regroups the grid as a fresh read does.
TEST_F(ModelPreviewTest, ARemovalFromAGridLeftOutOfOrderRegroupsIt)
{
    DataModel const twin = catalogue.AddPhoto("B", "a1.jpg", At(1, 9));
    QString const twinId = twin.id;
    auto const label = [&twinId](DataModel const& tile) { return tile.id == twinId ? "twin" : tile.name; };
    auto model = Make(ALL, Sort(2, 0), 3);
    DataModel moved = catalogue.source->GetData(a1.id);
    ASSERT_TRUE(QDir().mkpath(catalogue.Folder("C")));
    // a1 and twin have the same time, so their paths decide: A/a1.jpg comes before B/a1.jpg. After
    // the move to folder C, a1 belongs behind twin.
    moved.path = FromQString(catalogue.Folder("C/a1.jpg"));
    // The file is copied and the catalogue's path changed too, so that the grid and a fresh read
    // work on the same record with an existing file.
    ASSERT_TRUE(QFile::copy(a1.path.toQString(), moved.path.toQString()));
    catalogue.Sql(QString("UPDATE data SET path = '%1' WHERE id = '%2'").arg(moved.path.toQString(), a1.id));
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(DataModels{moved}), RoleUpdateData));
    // Any sort left for the event loop runs here, so the next check shows the order that really
    // remains: a1 still before twin, because the date did not change.
    QCoreApplication::processEvents();
    ASSERT_EQ(ReadGrid(*model, label).groups[1].second, (std::vector<QString>{"c", "a1", "twin"}))
        << "the changed record is expected to stay where it was";

    catalogue.source->DeleteData({B2.id});
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(DataModel::FromId({B2.id})), RoleDeleteData));
    EXPECT_EQ(RowsOf(*model, twinId), RowsOf(*Make(ALL, Sort(2, 0), 3), twinId));
    // B2 was in the Monday group, yet its removal also puts the Saturday group right. Dropping the
    // tile where it stood would have kept a1 ahead of twin.
    EXPECT_EQ(ReadGrid(*model, label).groups[1].second, (std::vector<QString>{"c", "twin", "a1"}));
}

TEST_F(ModelPreviewTest, PhotosMarkedNewFormTheFirstGroup)
{
    // Attribute 5 marks a photo as new when it is "1". c has "2" and has to stay in its Saturday
    // group.
    catalogue.SetAttribute(a1.id, 5, "1");
    catalogue.SetAttribute(b10.id, 5, "1");
    catalogue.SetAttribute(c.id, 5, "2");
    auto model = Make(ALL, Sort(2, 0), 3, true);
    GridView const grid = ReadGrid(*model);
    ASSERT_EQ(grid.groups.size(), 3u);
    EXPECT_EQ(grid.groups[0], (std::pair<QString, std::vector<QString>>("New photos", {"b10", "a1"})));
    EXPECT_EQ(grid.groups[1].second, (std::vector<QString>{"B2"}));
    EXPECT_EQ(grid.groups[2].second, (std::vector<QString>{"c"}));
    EXPECT_TRUE(model->data({}, RoleShowNew).toBool());

    // A reload keeps the group; the order of sort type 0 shows the new photos first.
    ASSERT_TRUE(model->setData({}, false, RoleRefresh));
    EXPECT_EQ(ReadGrid(*model).groups[0].first, "New photos");
    auto unsorted = Make(ALL, Sort(0, 0), 3, true);
    // Without headers the new photos still come first, b10 and then a1, and the others follow in
    // the order in which they were added.
    EXPECT_EQ(ReadGrid(*unsorted), (GridView{false, {{"", {"b10", "a1", "B2", "c"}}}}));

    // The command repeats the sort the grid already has, and even so it ends the display of new
    // photos. b10 and a1 go back to their days, which leaves two groups.
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(Sort(2, 0)), RoleSortCommand));
    EXPECT_FALSE(model->data({}, RoleShowNew).toBool());
    EXPECT_EQ(ReadGrid(*model).groups.size(), 2u);
}

TEST_F(ModelPreviewTest, AnEmptyGridSelectsNothingAndReportsNothing)
{
    DataModel const album = catalogue.AddAlbum("Empty", false);
    auto model = Make(album.id, Sort(2, 0));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->data({}, RoleTotalCount).toInt(), 0);
    EXPECT_TRUE(model->data({}, RoleSelectedIds).value<std::vector<QString>>().empty());
    // Selecting everything in an empty grid succeeds, yet it may not send dataChanged, as there is
    // no row to name in the report.
    EXPECT_TRUE(model->setData({}, QVariant(), RoleSelectAll));
    EXPECT_EQ(Selected(*model), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ModelPreviewTest, RolesOfTheOtherKindGiveNothing)
{
    auto model = Make(ALL, Sort(2, 0), 4);
    // With four tiles to a row, row 0 is a header and row 1 holds tiles. A role meant for the
    // other kind of row gives an invalid QVariant, and so does a grid-wide role asked of a row or
    // a row's role asked of the grid.
    EXPECT_FALSE(model->data(model->index(1), RoleGroupName).isValid());
    EXPECT_FALSE(model->data(model->index(0), RoleItemRow).isValid());
    EXPECT_FALSE(model->data(model->index(0), RoleCameraModel).isValid());
    EXPECT_FALSE(model->data(model->index(0), RoleTotalCount).isValid());
    EXPECT_FALSE(model->data({}, RoleItemType).isValid());
    EXPECT_FALSE(model->data({}, RoleItemType + 31).isValid());
    EXPECT_EQ(model->flags({}), Qt::ItemIsEnabled);
    EXPECT_TRUE(model->flags(model->index(1)).testFlag(Qt::ItemIsEditable));
}

// The catalogue store logs a failed read and answers nothing: the grid is then empty and consistent.
TEST_F(ModelPreviewTest, AFailedReloadEndsItsResetWithAnEmptyGrid)
{
    auto model = Make(ALL, Sort(2, 0), 3);
    ASSERT_TRUE(model->setData({}, QVariant::fromValue(SelectByIdsRequest({b10.id}, false)), RoleSelectBatch));
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    // Renaming the table makes the next read of the page's photos fail while the grid still holds
    // its old rows and a selection.
    catalogue.Sql("ALTER TABLE child RENAME TO child_gone");

    EXPECT_THROW(model->setData({}, false, RoleRefresh), DataSourceException);

    // The exception reaches the caller, but the reset that was begun must still be ended, or
    // attached views would be left inside an open reset. Rows, total and selection are all empty
    // by then.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->data({}, RoleTotalCount).toInt(), 0);
    EXPECT_EQ(Selected(*model), 0);
}

// A back end whose routing source lacks the similar-photo source cannot answer the reload of a
// grid grouped by similarity.
TEST_F(ModelPreviewTest, AReloadThatThrowsReachesTheCaller)
{
    // The only source registered is the catalogue. Sort type 12 needs another one, so the first
    // load fails inside the constructor, and std::out_of_range leaves it with no model created.
    MetaDataSource::Sources sources;
    sources.emplace_back(DataSourceType::Catalogue,
                         DataSourceDataBaseSpecial::Create(DataBaseImpl::Create(catalogue.connection,
                                                                                catalogue.m_handler),
                                                           catalogue.m_handler));
    auto const partial = std::make_shared<MetaDataSource>(std::move(sources));
    EXPECT_THROW(ModelPreview(partial, ALL, 3, Sort(12, 0), false, nullptr), std::out_of_range);
}

TEST_F(ModelPreviewTest, TheBusCarriesTheReportsToARealReceiverAndForgetsADestroyedModel)
{
    BusReceiver receiver;
    ASSERT_TRUE(receiver.registered);
    auto model = Make(ALL, Sort(2, 0), 4);
    ASSERT_TRUE(model->setData(model->index(1), 0, RoleSelectItem));
    // The first selected tile is announced twice, once for its row and once for the whole grid, as
    // the selection test above also shows. Each change has one report before it and one after, in
    // the same order.
    EXPECT_EQ(receiver.before, (std::vector<ModelPreviewRoles>{RoleSelectItem, RoleSelectItem}));
    EXPECT_EQ(receiver.after, receiver.before);
    ASSERT_TRUE(model->setData({}, true, RoleRefresh));
    // Neither building the grid nor selecting a tile sent a count; the refresh alone did.
    EXPECT_EQ(receiver.counts, (std::vector<int>{4}));

    // The testers go first, so that none of them is left attached to the model when it is
    // destroyed.
    testers.clear();
    model.reset();
    auto next = Make(ALL, Sort(8, 0), 4);
    EXPECT_EQ(receiver.counts, (std::vector<int>{4}));
    ASSERT_TRUE(next->setData({}, true, RoleRefresh));
    // One more entry, not two: the refresh of the second grid is reported once, and the destroyed
    // grid adds nothing.
    EXPECT_EQ(receiver.counts, (std::vector<int>{4, 4}));
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ModelPreviewTest.moc"
