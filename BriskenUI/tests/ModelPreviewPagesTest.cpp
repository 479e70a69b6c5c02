#include "PhotoCatalogue.h"

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreview.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/Cluster.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace Kelvor::Brisken::Test {
namespace {

SortCommand Sort(int sortType, SortCommand::Direction direction)
{
    SortCommand command;
    command.sortType = sortType;
    command.direction = direction;
    return command;
}

SortCommand ByDayLaterFirst()
{
    return Sort(SortCommand::SortDateTaken, SortCommand::Direction0);
}

// The folders of the photos: one the prefix of the others, whose order by bytes differs from the
// order of their paths with a '/' after each.
QStringList const FOLDERS = {"f", "f a", "f-b", "g"};
// The places of the photos: none, a country alone, Berlin, Paris and an id that names no place.
unsigned long long const PLACES[] = {0, 1, 2, 4, 99};

// The grid as a list of lines: a header's title and count, or a row's tile ids in order.
std::vector<QString> Lines(QAbstractItemModel const& model)
{
    std::vector<QString> lines;
    for (int r = 0; r < model.rowCount(); ++r) {
        QModelIndex const index = model.index(r, 0);
        auto const type = model.data(index, RoleItemType).value<IItemModelPreview::Type>();
        if (type & IItemModelPreview::Group) {
            lines.push_back(model.data(index, RoleGroupName).toString() + " (" +
                            model.data(index, RoleCount).toString() + ")");
            continue;
        }
        QStringList ids;
        auto const* row = model.data(index, RoleItemRow).value<IItemModelRow::Ptr>();
        for (std::size_t i = 0; i < row->GetCount(); ++i)
            ids << row->GetId(i);
        lines.push_back(ids.join(' '));
    }
    return lines;
}

// The photos in the rows of the grid so far.
int TilesShown(QAbstractItemModel const& model)
{
    int tiles = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        QModelIndex const index = model.index(r, 0);
        if (model.data(index, RoleItemType).value<IItemModelPreview::Type>() & IItemModelPreview::Row)
            tiles += model.data(index, RoleCount).toInt();
    }
    return tiles;
}

// All photos over fourteen days of different sizes, most of a day taken at one second, two without
// a taken time, in four folders, at five places (two of them named) and imported on four days; the
// same photos form an album. A section is read in pages of at least 10 and then 25
// photos, or whole where a test says so.
class ModelPreviewPagesTest : public ::testing::Test {
protected:
    static constexpr int UNDATED = 2;

    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        DatabaseArtifact::EnsureSearchIndexes(*catalogue.connection);
        ModelPreview::SetPageSizes(10, 25);
        for (auto const& folder : FOLDERS)
            QDir().mkpath(QDir(catalogue.Folder("p")).filePath(folder));
        DataModels photos;
        for (int day = 0; day < 14; ++day)
            for (int i = 0; i < (day * 5) % 11 + 2; ++i)
                photos.push_back(
                    Photo(QString("d%1-%2").arg(day).arg(i),
                          QDateTime(QDate(2023, 3, 1).addDays(day * 2), QTime(i % 4 == 0 ? 8 + i : 15, 30))));
        for (int i = 0; i < UNDATED; ++i)
            photos.push_back(Photo(QString("undated-%1").arg(i), QDateTime(QDate(2023, 1, 1), QTime(1, 0))));
        catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
        for (int i = 0; i < UNDATED; ++i)
            catalogue.Sql(
                QString("UPDATE data SET date_time = NULL WHERE id = '%1'").arg(photos[photos.size() - 1 - i].id));
        // Imports over four days, most of a day at one second, some just after a midnight.
        for (std::size_t i = 0; i < photos.size(); ++i) {
            char const* const time = i % 7 == 6 ? "00:00:00" : i % 3 == 0 ? "23:59:59" : "08:00:00";
            catalogue.Sql(QString("UPDATE data SET import_time = '2024-05-0%1 %2' WHERE id = '%3'")
                              .arg(1 + i % 4)
                              .arg(time)
                              .arg(photos[i].id));
        }
        total = static_cast<int>(photos.size());
        lastDayPhoto = photos.front().id;
        album = catalogue.AddAlbum("Whole", false).id;
        catalogue.source->AddChildrenToParents({{album, DataModel::ToIds(photos)}});
    }

    void TearDown() override
    {
        testers.clear();
        ModelPreview::SetPageSizes(300, 1000);
        Util::ObjectsConnector::Reset();
    }

    DataModel Photo(QString const& name, QDateTime const& taken)
    {
        QString const folder = FOLDERS[made++ % FOLDERS.size()];
        QString const path = QDir(catalogue.Folder("p")).filePath(folder + "/" + name + ".jpg");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        unsigned long long const place = PLACES[(made / 3) % std::size(PLACES)];
        return DataModel(name, PhotoCatalogue::NewId(), ItemType::Photo, FromQString(path), taken, 1,
                         DataModel::GeoInfo(place, QString(), QString()), QDateTime());
    }

    std::unique_ptr<ModelPreview> Make(QString const& id, SortCommand const& sort = ByDayLaterFirst())
    {
        auto model = std::make_unique<ModelPreview>(catalogue.source, id, 4, sort, false, nullptr);
        testers.push_back(std::make_unique<QAbstractItemModelTester>(model.get()));
        return model;
    }

public:
    QString Album() const { return album; }
    // A tag's photos: every third photo and the two without a taken time, a share of the catalogue
    // whose days tie at one second and whose undated members come last.
    QString TagPhotos()
    {
        DataModels const photos = catalogue.source->GetChildrenWithGeo(album, false);
        std::vector<QString> ids;
        for (std::size_t i = 0; i < photos.size(); ++i)
            if (i % 3 == 0 || !photos[i].date_time.isValid())
                ids.push_back(photos[i].id);
        QString const tagged = catalogue.AddAlbum("Tagged", false).id;
        catalogue.source->AddChildrenToParents({{tagged, ids}});
        members = static_cast<int>(ids.size());
        return tagged;
    }

    // The same photos as the favourites.
    QString Favourites()
    {
        std::vector<QString> ids;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(album, false))
            ids.push_back(photo.id);
        catalogue.source->AddChildrenToParents({{SystemID::FavoritesPhotos, ids}});
        return SystemID::FavoritesPhotos;
    }

    // Every photo in clusters of two to five, made in the order of the photos, some with quality
    // marks that tie, so that the names order the rest of a cluster.
    QString SimilarPhotos()
    {
        DataModels const photos = catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false);
        for (std::size_t first = 0, size = 2; first < photos.size(); size = size % 5 + 2) {
            std::size_t end = std::min(photos.size(), first + size);
            // No photo is left alone in a cluster of its own.
            if (photos.size() - end == 1)
                ++end;
            std::vector<QString> ids;
            for (; first < end; ++first)
                ids.push_back(photos[first].id);
            catalogue.source->AddNewCluster(Cluster({0.5f}, static_cast<int>(ids.size())), ids);
        }
        for (std::size_t i = 0; i < photos.size(); i += 3)
            catalogue.Sql(QString("INSERT OR REPLACE INTO data_attr(id_data, id_attr, value) VALUES('%1', 6, '%2')")
                              .arg(photos[i].id)
                              .arg((i / 3) % 2 * 0.5));
        return SystemID::SimilarPhotos;
    }

    // Other endings for most photos: extensions in both cases, none, a lone '.', two extensions and
    // one that no format knows, in both cases.
    QString VaryFormats()
    {
        char const* const endings[] = {"", ".JPG", ".png", ".xyz", ".XYZ", ".", ".tar.gz", ".jpeg"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            char const* const ending = endings[i++ % std::size(endings)];
            catalogue.Sql(QString("UPDATE data SET path = substr(path, 1, length(path) - 4) || '%1' WHERE id = '%2'")
                              .arg(ending, photo.id));
        }
        return SystemID::AllPhotos;
    }

    // Camera models for most photos: two that differ in case only, an empty one, one with a space.
    QString VaryCameras()
    {
        char const* const models[] = {"Canon", "canon", "", "Nikon Z", nullptr, "Canon"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            char const* const model = models[i++ % std::size(models)];
            if (model)
                catalogue.Sql(QString("INSERT INTO data_attr (id_data, id_attr, value) VALUES ('%1', 4, '%2')")
                                  .arg(photo.id, model));
        }
        return SystemID::AllPhotos;
    }

    // Taken times written by other programs: one not starting with a date, an empty one, a date
    // without a time, a day that no month has, and valid ones with a 'T' or with milliseconds.
    QString OddTakenTimes()
    {
        char const* const texts[] = {
            "noon", "", "2023-03-05", "2023-02-30 15:30:00", "2023-03-07T15:30:00", "2023-03-09 15:30:00.250", "9999"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            if (i % 5 == 0 && static_cast<std::size_t>(i / 5) < std::size(texts))
                catalogue.Sql(QString("UPDATE data SET date_time = '%1' WHERE id = '%2'").arg(texts[i / 5], photo.id));
            ++i;
        }
        return SystemID::AllPhotos;
    }

protected:
    bool WaitForWholeGrid(QAbstractItemModel const& model)
    {
        return QTest::qWaitFor([&] { return TilesShown(model) == Members(); }, 10000);
    }

    // The photos of the section made: every photo unless a folder of a share of them was made.
    int Members() const { return members >= 0 ? members : total; }

    PhotoCatalogue catalogue;
    int made = 0;
    int total = 0;
    int members = -1;
    QString lastDayPhoto;
    QString album;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ModelPreviewPagesTest, PagesArriveBelowTheShownRowsAndEndAsTheSectionReadWhole)
{
    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(album);
    ModelPreview::SetPageSizes(10, 25);
    auto paged = Make(SystemID::AllPhotos);
    ASSERT_LT(paged->rowCount(), whole->rowCount());
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), total);
    ASSERT_TRUE(paged->setData(paged->index(1), 0, RoleSelectItem));
    auto const selected = paged->data({}, RoleSelectedIds).value<std::vector<QString>>();
    ASSERT_EQ(selected.size(), 1u);

    QSignalSpy resets(paged.get(), &QAbstractItemModel::modelReset);
    std::vector<std::pair<int, int>> inserts;
    int shownBefore = paged->rowCount();
    QObject::connect(paged.get(), &QAbstractItemModel::rowsInserted, [&](QModelIndex const&, int first, int last) {
        inserts.emplace_back(first - shownBefore, last);
        shownBefore = last + 1;
    });
    ASSERT_TRUE(WaitForWholeGrid(*paged));

    EXPECT_EQ(Lines(*paged), Lines(*whole));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_FALSE(inserts.empty());
    for (auto const& [gap, last] : inserts)
        EXPECT_EQ(gap, 0) << "rows inserted inside the shown part, up to row " << last;
    EXPECT_EQ(paged->data({}, RoleSelectedIds).value<std::vector<QString>>(), selected);
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), total);
}

// A kind of section read in pages: the folder whose grid is made and its sort.
struct PagedKind {
    char const* name;
    std::function<QString(ModelPreviewPagesTest&)> folder;
    SortCommand sort = ByDayLaterFirst();
};

void PrintTo(PagedKind const& kind, std::ostream* out)
{
    *out << kind.name;
}

class ModelPreviewPagedKindTest : public ModelPreviewPagesTest, public ::testing::WithParamInterface<PagedKind> {
protected:
    QString Folder() { return GetParam().folder(*this); }
};

TEST_P(ModelPreviewPagedKindTest, TheSectionLoadedInPagesEqualsTheSectionReadWhole)
{
    QString const folder = Folder();
    SortCommand const sort = GetParam().sort;
    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(folder, sort);
    ModelPreview::SetPageSizes(10, 25);
    auto paged = Make(folder, sort);
    ASSERT_LT(TilesShown(*paged), Members());
    QSignalSpy resets(paged.get(), &QAbstractItemModel::modelReset);
    ASSERT_TRUE(WaitForWholeGrid(*paged));
    EXPECT_EQ(Lines(*paged), Lines(*whole));
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), whole->data({}, RoleTotalCount).toInt());
    EXPECT_EQ(paged->data({}, RoleAllDataWithLost).value<DataModels>().size(), static_cast<std::size_t>(Members()));
    EXPECT_EQ(resets.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ModelPreviewPagedKindTest,
    ::testing::Values(
        PagedKind{"all photos", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; }},
        PagedKind{"album", [](ModelPreviewPagesTest& t) { return t.Album(); }},
        PagedKind{"favourites", [](ModelPreviewPagesTest& t) { return t.Favourites(); }},
        PagedKind{"a tag's photos", [](ModelPreviewPagesTest& t) { return t.TagPhotos(); }},
        PagedKind{"a tag's photos, earlier first", [](ModelPreviewPagesTest& t) { return t.TagPhotos(); },
                  Sort(SortCommand::SortDateTaken, SortCommand::Direction1)},
        PagedKind{"all photos, earlier first", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortDateTaken, SortCommand::Direction1)},
        PagedKind{"album, earlier first", [](ModelPreviewPagesTest& t) { return t.Album(); },
                  Sort(SortCommand::SortDateTaken, SortCommand::Direction1)},
        PagedKind{"all photos by folder", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortPath, SortCommand::Direction0)},
        PagedKind{"all photos by folder, backwards", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortPath, SortCommand::Direction1)},
        PagedKind{"all photos by import day", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0)},
        PagedKind{"all photos by import day, backwards", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction1)},
        PagedKind{"all photos by place", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortLocation, SortCommand::Direction0)},
        PagedKind{"all photos by place, backwards", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortLocation, SortCommand::Direction1)},
        PagedKind{"similar photos", [](ModelPreviewPagesTest& t) { return t.SimilarPhotos(); },
                  Sort(SortCommand::SortSimilar, SortCommand::Direction0)},
        PagedKind{"similar photos, backwards", [](ModelPreviewPagesTest& t) { return t.SimilarPhotos(); },
                  Sort(SortCommand::SortSimilar, SortCommand::Direction1)},
        PagedKind{"all photos with odd taken times", [](ModelPreviewPagesTest& t) { return t.OddTakenTimes(); }},
        PagedKind{"album with odd taken times",
                  [](ModelPreviewPagesTest& t) {
                      t.OddTakenTimes();
                      return t.Album();
                  }},
        PagedKind{"all photos with odd taken times, earlier first",
                  [](ModelPreviewPagesTest& t) { return t.OddTakenTimes(); },
                  Sort(SortCommand::SortDateTaken, SortCommand::Direction1)},
        PagedKind{"all photos by format", [](ModelPreviewPagesTest& t) { return t.VaryFormats(); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction0)},
        PagedKind{"all photos by format, backwards", [](ModelPreviewPagesTest& t) { return t.VaryFormats(); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction1)},
        PagedKind{"all photos of one format", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortFormat, SortCommand::Direction0)},
        PagedKind{"all photos by camera", [](ModelPreviewPagesTest& t) { return t.VaryCameras(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction0)},
        PagedKind{"all photos by camera, backwards", [](ModelPreviewPagesTest& t) { return t.VaryCameras(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction1)},
        PagedKind{"all photos without a camera", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction0)}));

struct AllCommandCase {
    char const* name;
    std::function<void(ModelPreview&, QString const& lastDayPhoto)> command;
    std::function<int(ModelPreview const&)> photos;
};

void PrintTo(AllCommandCase const& c, std::ostream* out)
{
    *out << c.name;
}

class ModelPreviewAllDuringLoadTest : public ModelPreviewPagesTest,
                                      public ::testing::WithParamInterface<AllCommandCase> {};

TEST_P(ModelPreviewAllDuringLoadTest, ACommandOnTheWholeSectionActsOnEveryPhoto)
{
    auto paged = Make(SystemID::AllPhotos);
    ASSERT_LT(TilesShown(*paged), total);
    GetParam().command(*paged, lastDayPhoto);
    EXPECT_EQ(GetParam().photos(*paged), GetParam().name == std::string("select by id") ? 1 : total);
    EXPECT_EQ(TilesShown(*paged), total);
}

int SelectedCount(ModelPreview const& model)
{
    return model.data({}, RoleSelectedCount).toInt();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ModelPreviewAllDuringLoadTest,
    ::testing::Values(
        AllCommandCase{"select all", [](ModelPreview& m, QString const&) { m.setData({}, QVariant(), RoleSelectAll); },
                       &SelectedCount},
        AllCommandCase{"all records", [](ModelPreview&, QString const&) {},
                       [](ModelPreview const& m) {
                           return static_cast<int>(m.data({}, RoleAllDataWithLost).value<DataModels>().size());
                       }},
        AllCommandCase{"select by id",
                       [](ModelPreview& m, QString const& id) {
                           m.setData({}, QVariant::fromValue(SelectByIdsRequest({id}, true)), RoleSelectBatch);
                       },
                       &SelectedCount},
        AllCommandCase{"re-sort",
                       [](ModelPreview& m, QString const&) {
                           SortCommand byName;
                           byName.sortType = SortCommand::SortName;
                           m.setData({}, QVariant::fromValue(byName), RoleSortCommand);
                           m.setData({}, QVariant(), RoleSelectAll);
                       },
                       &SelectedCount}));

} // namespace
} // namespace Kelvor::Brisken::Test
