#include "PhotoCatalogue.h"

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreview.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/Cluster.h"
#include "BriskenUtil/SearchHelper.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include "TestSupport/TimeZoneGuard.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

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

// The grid's selection as a list of lines: a header's title and whether it is selected, or a row's
// tiles as 1 (selected) and 0.
std::vector<std::string> SelectionLines(QAbstractItemModel const& model)
{
    std::vector<std::string> lines;
    for (int r = 0; r < model.rowCount(); ++r) {
        QModelIndex const index = model.index(r, 0);
        auto const type = model.data(index, RoleItemType).value<IItemModelPreview::Type>();
        if (type & IItemModelPreview::Group) {
            lines.push_back(model.data(index, RoleGroupName).toString().toStdString() +
                            (model.data(index, RoleGroupSelected).toBool() ? " selected" : ""));
            continue;
        }
        // A row whose selection never changed may hold no flags.
        auto const flags = model.data(index, RoleSelectedIndices).value<std::vector<bool>>();
        std::string line;
        for (std::size_t i = 0; i < static_cast<std::size_t>(model.data(index, RoleCount).toInt()); ++i)
            line += i < flags.size() && flags[i] ? '1' : '0';
        lines.push_back(line);
    }
    return lines;
}

std::vector<QString> Sorted(std::vector<QString> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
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

    std::unique_ptr<ModelPreview> Make(QString const& id, SortCommand const& sort = ByDayLaterFirst(), int tiles = 4)
    {
        auto model = std::make_unique<ModelPreview>(catalogue.source, id, tiles, sort, false, nullptr);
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

    // The photos in no album: two in three taken out of the album, spread over the days among the
    // photos of the album. The section holds those alone.
    QString Unsorted()
    {
        std::vector<QString> out;
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(album, false))
            if (i++ % 3 != 0)
                out.push_back(photo.id);
        catalogue.source->RemoveChildren(album, out);
        total = static_cast<int>(out.size());
        return SystemID::Unordered;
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

    // Names that order by the numbers in them ("IMG_2" before "IMG_10"), that differ in case or in
    // leading zeros only, and so tie, empty ones, a number too large to read, and, beyond ASCII,
    // letters with accents in both cases.
    QString VaryNames(bool beyondAscii)
    {
        char const* const names[] = {
            "IMG_10", "IMG_2",  "img_2", "IMG_0002", "",     "IMG_2.jpg", "IMG_99999999999999999999",
            "a1b",    "A1B",    "123",   "x",        "X",    "IMG_1",     "IMG_",
            "Ärger2", "ärger1", "Zoo",   "zoo 3",    "zoo 3"};
        std::size_t const count = std::size(names) - (beyondAscii ? 0 : 5);
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            QString name = QString::fromUtf8(names[(i++ * 7) % count]);
            if (!beyondAscii && i % 3 == 0)
                name = "zoo 3";
            catalogue.Sql(QString("UPDATE data SET name = '%1' WHERE id = '%2'").arg(name, photo.id));
        }
        return SystemID::AllPhotos;
    }

    // ASCII names whose order of bytes is not the natural one: numbers after the same text ("IMG_9"
    // before "IMG_10"), leading zeros and cases that tie, a text that begins another but is followed
    // by a digit ("a1" before "a b", "a-b" and "a.1"), names that begin with a number or hold no
    // digit, empty and missing names, and a number of 18 digits; `alike`: most names share their first
    // text and number ("IMG_5") and differ past it, so that a page ends among them; `tooLong`: besides,
    // numbers of 19 digits and more, one too large to read and one with many leading zeros.
    QString NamesOutOfByteOrder(bool alike, bool tooLong = false)
    {
        std::vector<QString> const various = {"a-b",
                                              "a1",
                                              "a b",
                                              "a.1",
                                              "A2",
                                              "a10",
                                              "a9",
                                              "IMG_10",
                                              "IMG_9",
                                              "IMG_010",
                                              "img_9",
                                              "IMG_0009.jpg",
                                              "IMG_9.jpg",
                                              "IMG_9a",
                                              "",
                                              QString(),
                                              "0",
                                              "007",
                                              "7",
                                              "x",
                                              "X",
                                              "x0",
                                              "IMG",
                                              "img_",
                                              "img 5",
                                              "img-5",
                                              "img.5",
                                              "img_5_2",
                                              "img_5_10",
                                              "img_5_9",
                                              "img_999999999999999999"};
        std::vector<QString> const fives = {"IMG_5.jpg", "img_5",  "IMG_5 copy", "IMG_5-2", "IMG_5_10",
                                            "IMG_5_9",   "IMG_05", "IMG_5.JPG",  "IMG_4",   "IMG_6"};
        std::vector<QString> names = alike ? fives : various;
        if (tooLong)
            names.insert(names.begin() + 3, {"IMG_99999999999999999999", "img_0000000000000000000000009"});
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            QString const& name = names[(i++ * 7) % names.size()];
            catalogue.Sql(QString("UPDATE data SET name = %1 WHERE id = '%2'")
                              .arg(name.isNull() ? QString("NULL") : "'" + name + "'", photo.id));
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

    // Taken times that other programs wrote with white space before them (or after), which the
    // grid reads as their day once trimmed: both photos of the earliest day, some of the latest
    // and others; one a no-break space, whose bytes sort after every digit.
    QString SpacedTakenTimes()
    {
        char const* const forms[] = {"' ' || date_time", "char(9) || date_time", "char(160) || date_time",
                                     "'  ' || date_time || ' '", "char(8195, 32) || date_time"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            bool const earliest = photo.name.startsWith("d0-");
            if ((earliest || i % 4 == 1) && photo.date_time.isValid())
                catalogue.Sql(QString("UPDATE data SET date_time = %1 WHERE id = '%2'")
                                  .arg(forms[i % std::size(forms)], photo.id));
            ++i;
        }
        return SystemID::AllPhotos;
    }

    // Taken times in the hour that the spring switch of Berlin skips and in the hour that its
    // autumn switch repeats, and just around them, for photos of one group across several pages.
    QString DaylightSavingTimes()
    {
        char const* const texts[] = {"2023-03-26 02:00:00", "2023-03-26 02:30:00", "2023-03-26 02:59:59",
                                     "2023-03-26 01:59:59", "2023-03-26 03:00:00", "2023-03-26 03:30:00",
                                     "2023-10-29 02:00:00", "2023-10-29 02:30:00", "2023-10-29 01:30:00",
                                     "2023-10-29 03:00:00", "2023-10-29 02:59:59", "2023-03-27 02:30:00"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            if (i % 3 == 0 && static_cast<std::size_t>(i / 3) < std::size(texts))
                catalogue.Sql(QString("UPDATE data SET date_time = '%1' WHERE id = '%2'").arg(texts[i / 3], photo.id));
            ++i;
        }
        return SystemID::AllPhotos;
    }

    // Camera models stored by other programs: bytes that are no UTF-8 (two that read as the same
    // text), the bytes of a model as a blob beside the same model as text, an empty blob, a blob
    // that starts with a zero byte, numbers and the text of one.
    QString OddCameras()
    {
        char const* const values[] = {"'Canon'",
                                      "CAST(x'43616e6f6eff' AS TEXT)",
                                      "x'43616e6f6e'",
                                      "CAST(x'ff' AS TEXT)",
                                      "CAST(x'fe' AS TEXT)",
                                      "x''",
                                      "x'004e'",
                                      "5",
                                      "2.5",
                                      "'5'",
                                      "CAST(x'4e696b6f6ec3' AS TEXT)",
                                      "NULL",
                                      "x'4e696b6f6e'",
                                      "'Nikon'",
                                      nullptr};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            char const* const value = values[i++ % std::size(values)];
            if (value)
                catalogue.Sql(QString("INSERT INTO data_attr (id_data, id_attr, value) VALUES ('%1', 4, %2)")
                                  .arg(photo.id, value));
        }
        return SystemID::AllPhotos;
    }

    // Paths whose folders or extensions hold bytes that are no UTF-8: two folders that read as
    // the same text, and extensions likewise.
    QString OddPathBytes()
    {
        char const* const forms[] = {"path",
                                     "replace(path, '/f/', CAST(x'2fff2f' AS TEXT))",
                                     "replace(path, '/f/', CAST(x'2ffe2f' AS TEXT))",
                                     "replace(path, '.jpg', CAST(x'2eff' AS TEXT))",
                                     "replace(path, '.jpg', CAST(x'2efe' AS TEXT))",
                                     "replace(path, '/g/', CAST(x'2f67c32f' AS TEXT))",
                                     "replace(path, '.jpg', CAST(x'2e6aff67' AS TEXT))"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false))
            catalogue.Sql(
                QString("UPDATE data SET path = %1 WHERE id = '%2'").arg(forms[i++ % std::size(forms)], photo.id));
        return SystemID::AllPhotos;
    }

    // Every photo imported on one local day of Berlin (from its first second to its last), most at
    // one second, some with import times that are no date: a day of more than a page, and of most
    // of the section.
    QString OneImportDay()
    {
        char const* const times[] = {"'2024-06-01 08:00:00'", "'2024-05-31 22:00:00'",
                                     "'2024-06-01 08:00:00'", "''",
                                     "'2024-06-01 21:59:59'", "'2024-06-01 08:00:00'",
                                     "'2024-06-01 08:00:00'", "'unknown'"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false))
            catalogue.Sql(QString("UPDATE data SET import_time = %1 WHERE id = '%2'")
                              .arg(times[i++ % std::size(times)], photo.id));
        return SystemID::AllPhotos;
    }

    // Some photos of the four days of import with import times that other programs wrote and that
    // are no date: empty, a word, a number.
    QString SomeWithoutImportTime()
    {
        char const* const texts[] = {"''", "'unknown'", "5"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            if (i % 8 == 3)
                catalogue.Sql(QString("UPDATE data SET import_time = %1 WHERE id = '%2'")
                                  .arg(texts[(i / 8) % std::size(texts)], photo.id));
            ++i;
        }
        return SystemID::AllPhotos;
    }

    // Three photos in four archived, with archive times that tie for a run of more than a page, one
    // written apart, one in the future, none (the missing ones and those that are no time, or an
    // edited time in another form, count as moved when the grid is set up); with `daylightSaving`,
    // times on the days around the switches of Berlin. (A day with a switch is read whole: the C
    // library resolves a time that the switch repeats after the times converted before it.)
    // An archived album is no photo of the archive.
    QString ArchivedPhotos(bool daylightSaving)
    {
        std::vector<char const*> times = {"'2024-05-01 10:00:00'",
                                          "'2024-05-01 10:00:00'",
                                          "'2024-04-30 23:59:59'",
                                          "'2024-05-01 10:00:00'",
                                          nullptr,
                                          "'yesterday'",
                                          "'2024-05-01 10:00:00'",
                                          "'2024-05-01T11:00:00'",
                                          "'2099-01-01 00:00:00'",
                                          "'2024-05-01 10:00:01'",
                                          "' 2024-05-01 10:00:00'",
                                          "'2024-05-01 10:00:00'",
                                          "'2024-05-01 10:00'",
                                          "'2023-12-31 23:00:00'"};
        if (daylightSaving)
            times.insert(times.end(), {"'2023-10-28 02:30:00'", "'2023-10-30 02:10:00'", "'2023-10-28 23:59:59'",
                                       "'2023-10-30 00:00:00'", "'2023-03-25 02:30:00'", "'2023-03-27 02:30:00'",
                                       "'2023-03-27 03:30:00'", "'2023-03-25 23:59:59'"});
        std::vector<QString> ids;
        DataModels const photos = catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false);
        for (std::size_t i = 0; i < photos.size(); ++i)
            if (i % 4 != 1)
                ids.push_back(photos[i].id);
        catalogue.source->DeleteData(ids);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            char const* const time = times[(i * 5) % times.size()];
            catalogue.Sql(
                time ? QString("UPDATE data_attr SET value = %1 WHERE id_attr = 3 AND id_data = '%2'").arg(time, ids[i])
                     : QString("DELETE FROM data_attr WHERE id_attr = 3 AND id_data = '%1'").arg(ids[i]));
        }
        DataModel const archivedAlbum = catalogue.AddAlbum("Archived", false);
        catalogue.source->DeleteData({archivedAlbum.id});
        members = static_cast<int>(ids.size());
        return SystemID::ArchivePhotos;
    }

    // Import times that other programs wrote: some start with a digit but are no date (a day that
    // no month has, an hour past 23, a text cut short, a number with a word), others are dates in
    // another form (a 'T' between date and time, white space before or after, milliseconds, a day
    // alone) that sort outside the texts of their days; one of them the only photo of its day, and
    // the bytes of a date as a blob.
    QString OddImportTimes()
    {
        char const* const texts[] = {"'2024-02-30 10:00:00'",
                                     "'2024-05-02T10:00:00'",
                                     "' 2024-05-03 09:00:00'",
                                     "'2024-05-01 23:30:00.500'",
                                     "'2024-05-04 25:00:00'",
                                     "'2024-05-0x'",
                                     "'2020-01-01T10:00:00'",
                                     "'2024-05-01T22:30:00'",
                                     "'12 o''clock'",
                                     "char(9) || '2024-05-04 07:00:00 '",
                                     "'2024-05-02 08:00:0'",
                                     "'2024-05-03'",
                                     "x'323032342d30352d30322030383a30303a3030'",
                                     "'2024-05-02 8:00:00'",
                                     "'9999'",
                                     "'2024-05-02t10:00:00'"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            if (i % 3 == 1 && static_cast<std::size_t>(i / 3) < std::size(texts))
                catalogue.Sql(QString("UPDATE data SET import_time = %1 WHERE id = '%2'").arg(texts[i / 3], photo.id));
            ++i;
        }
        return SystemID::AllPhotos;
    }

    // Names stored by other programs as bytes that are no UTF-8, some of them also the bytes of the
    // file's own name in its path, beside names that differ from them in those bytes only, and the
    // bytes of some as a blob.
    QString NamesThatAreNoText()
    {
        char const* const names[] = {"x'494d475fff32'", "x'494d475f32'",     "x'494d475ffe32'",
                                     "x'c3'",           "x'494d475fc3a432'", "x'4dc3e4'",
                                     "x'41ff'",         "'IMG_3'",           "x'ff'"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            QString const bytes = QString("CAST(%1 AS TEXT)").arg(names[i % std::size(names)]);
            // Now and then the bytes of a name as a blob.
            if (i % 10 == 4)
                catalogue.Sql(QString("UPDATE data SET name = %1 WHERE id = '%2'").arg(names[i % 5], photo.id));
            else if (i % 2 == 0)
                catalogue.Sql(QString("UPDATE data SET name = %1 WHERE id = '%2'").arg(bytes, photo.id));
            else
                catalogue.Sql(QString("UPDATE data SET name = %1 || '%3', path = substr(path, 1, length(path) - "
                                      "length(name) - 4) || %1 || '%3.jpg' WHERE id = '%2'")
                                  .arg(bytes, photo.id)
                                  .arg(i));
            ++i;
        }
        return SystemID::AllPhotos;
    }

    // File names in the paths (not the folders) that hold bytes that are no UTF-8, beside names whose
    // bytes sort on the other side of them once read as text (a character past U+FFFD, the
    // replacement character itself, a letter with an accent), for photos taken at one time of day;
    // some of those paths stored as blobs, when `blobs`.
    QString FileNamesThatAreNoText(bool blobs = true)
    {
        char const* const forms[] = {"x'61ff'", "x'61f09f9880'", "x'61efbfbd'", "x'61c3a4'",
                                     "x'61'",   "x'6180'",       "x'61c3'"};
        int i = 0;
        for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false)) {
            if (i % 3 != 2)
                catalogue.Sql(QString("UPDATE data SET path = substr(path, 1, length(path) - length(name) - 4) || "
                                      "CAST(%1 AS TEXT) || '%3.jpg' WHERE id = '%2'")
                                  .arg(forms[i % std::size(forms)], photo.id)
                                  .arg(i));
            // Now and then the bytes of such a path as a blob.
            if (blobs && i % 12 == 4)
                catalogue.Sql(QString("UPDATE data SET path = CAST(path AS BLOB) WHERE id = '%1'").arg(photo.id));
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

// Search results are no folder of the catalogue: the grid reads them whole from the search, whether
// the search is by a name or by days (whose folder the catalogue tree neither counts nor pages).
TEST_F(ModelPreviewPagesTest, SearchResultsAreReadWholeFromTheSearch)
{
    QDate const from(2023, 3, 1);
    QDate const to(2023, 3, 5);
    int inDays = 0;
    for (auto const& photo : catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false))
        inDays += photo.date_time.isValid() && photo.date_time.date() >= from && photo.date_time.date() <= to;
    ASSERT_GT(inDays, 10) << "more than a first page";
    struct Search {
        QString id;
        int found;
    };
    for (auto const& search : {Search{SearchHelper::GetDatesStr({from, to}) + SystemID::SearchPhotosByDate, inDays},
                               Search{QStringLiteral("d1-3") + SystemID::SearchPhotos, 1}}) {
        std::unique_ptr<ModelPreview> grid;
        ASSERT_NO_THROW(grid = Make(search.id)) << search.id.toStdString();
        EXPECT_EQ(TilesShown(*grid), search.found) << search.id.toStdString();
        EXPECT_EQ(grid->data({}, RoleTotalCount).toInt(), search.found) << search.id.toStdString();
    }
}

// Photos archived during the load, one shown and one still to come: the grid drops them without
// reading the rest of the section on the spot, and ends as the section read whole without them.
TEST_F(ModelPreviewPagesTest, PhotosArchivedDuringTheLoadLeaveWithoutTheRestBeingRead)
{
    auto paged = Make(SystemID::AllPhotos);
    ASSERT_LT(TilesShown(*paged), total);
    DataModels const photos = catalogue.source->GetChildrenWithGeo(SystemID::AllPhotos, false);
    std::vector<QString> const gone = {lastDayPhoto, photos.back().id};
    catalogue.source->DeleteData(gone);
    int const shown = TilesShown(*paged);

    paged->setData({}, QVariant::fromValue(DataModel::FromId(gone)), RoleDeleteData);

    EXPECT_LT(TilesShown(*paged), total - 2);
    // The rows shown stay: as many photos are read again as were held.
    EXPECT_GE(TilesShown(*paged), shown - 1);
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), total - 2);
    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(SystemID::AllPhotos);
    ModelPreview::SetPageSizes(10, 25);
    ASSERT_TRUE(QTest::qWaitFor([&] { return TilesShown(*paged) == total - 2; }, 10000));
    EXPECT_EQ(Lines(*paged), Lines(*whole));
}

// A kind of section read in pages: the folder whose grid is made and its sort.
struct PagedKind {
    char const* name;
    std::function<QString(ModelPreviewPagesTest&)> folder;
    SortCommand sort = ByDayLaterFirst();
    // The time zone of the test, when it needs one.
    char const* zone = nullptr;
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
    std::optional<TestSupport::TimeZoneGuard> zone;
    if (GetParam().zone)
        zone.emplace(GetParam().zone);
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

TEST_P(ModelPreviewPagedKindTest, ASortChosenDuringTheLoadEndsAsTheSectionReadWholeInThatSort)
{
    QString const folder = Folder();
    SortCommand const sort = GetParam().sort;
    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(folder, sort);
    ModelPreview::SetPageSizes(10, 25);
    // The section as it opens, by day, before the sort of the kind is chosen.
    auto paged = Make(folder);
    paged->setData({}, QVariant::fromValue(sort), RoleSortCommand);
    EXPECT_EQ(paged->data({}, RoleSortCommand).value<SortCommand>().sortType, sort.sortType);
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), whole->data({}, RoleTotalCount).toInt());
    ASSERT_TRUE(WaitForWholeGrid(*paged));
    EXPECT_EQ(Lines(*paged), Lines(*whole));
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), whole->data({}, RoleTotalCount).toInt());
}

TEST_P(ModelPreviewPagedKindTest, AnotherTileCountDuringTheLoadEndsAsTheSectionReadWholeWithIt)
{
    QString const folder = Folder();
    SortCommand const sort = GetParam().sort;
    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(folder, sort, 3);
    ModelPreview::SetPageSizes(10, 25);
    auto paged = Make(folder, sort);
    ASSERT_LT(TilesShown(*paged), total);
    int const shown = TilesShown(*paged);
    ASSERT_TRUE(paged->setData({}, 3, RoleTileCount));
    // The photos read so far stay; none is read on the spot.
    EXPECT_EQ(TilesShown(*paged), shown);
    EXPECT_EQ(paged->data({}, RoleTileCount).toInt(), 3);
    ASSERT_TRUE(WaitForWholeGrid(*paged));
    EXPECT_EQ(Lines(*paged), Lines(*whole));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, ModelPreviewPagedKindTest,
    ::testing::Values(
        PagedKind{"all photos", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; }},
        PagedKind{"album", [](ModelPreviewPagesTest& t) { return t.Album(); }},
        PagedKind{"favourites", [](ModelPreviewPagesTest& t) { return t.Favourites(); }},
        PagedKind{"photos in no album", [](ModelPreviewPagesTest& t) { return t.Unsorted(); }},
        PagedKind{"photos in no album, earlier first", [](ModelPreviewPagesTest& t) { return t.Unsorted(); },
                  Sort(SortCommand::SortDateTaken, SortCommand::Direction1)},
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
        PagedKind{ "album with odd taken times", [](ModelPreviewPagesTest& t) { t.OddTakenTimes(); return t.Album(); }},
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
        PagedKind{"all photos by name", [](ModelPreviewPagesTest& t) { return t.VaryNames(false); },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by name, backwards", [](ModelPreviewPagesTest& t) { return t.VaryNames(false); },
                  Sort(SortCommand::SortName, SortCommand::Direction1)},
        PagedKind{"all photos by name beyond ASCII", [](ModelPreviewPagesTest& t) { return t.VaryNames(true); },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by name beyond ASCII, backwards",
                  [](ModelPreviewPagesTest& t) { return t.VaryNames(true); },
                  Sort(SortCommand::SortName, SortCommand::Direction1)},
        PagedKind{"all photos by their own names", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by names out of byte order", [](ModelPreviewPagesTest& t) { return t.NamesOutOfByteOrder(false); },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by names out of byte order, backwards", [](ModelPreviewPagesTest& t) { return t.NamesOutOfByteOrder(false); },
                  Sort(SortCommand::SortName, SortCommand::Direction1)},
        PagedKind{"all photos by names alike in their first number", [](ModelPreviewPagesTest& t) { return t.NamesOutOfByteOrder(true); },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by names alike in their first number, backwards", [](ModelPreviewPagesTest& t) { return t.NamesOutOfByteOrder(true); },
                  Sort(SortCommand::SortName, SortCommand::Direction1)},
        PagedKind{"all photos by names out of byte order, some numbers too long", [](ModelPreviewPagesTest& t) { return t.NamesOutOfByteOrder(false, true); },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by their own names, backwards", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortName, SortCommand::Direction1)},
        PagedKind{"all photos without a camera", [](ModelPreviewPagesTest&) { return SystemID::AllPhotos; },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction0)},
        PagedKind{"all photos with taken times after white space",
                  [](ModelPreviewPagesTest& t) { return t.SpacedTakenTimes(); }},
        PagedKind{"all photos with taken times after white space, earlier first",
                  [](ModelPreviewPagesTest& t) { return t.SpacedTakenTimes(); },
                  Sort(SortCommand::SortDateTaken, SortCommand::Direction1)},
        PagedKind{"all photos of one format across daylight-saving switches",
                  [](ModelPreviewPagesTest& t) { return t.DaylightSavingTimes(); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction0), "Europe/Berlin"},
        PagedKind{"all photos by folder across daylight-saving switches",
                  [](ModelPreviewPagesTest& t) { return t.DaylightSavingTimes(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction1), "Europe/Berlin"},
        PagedKind{"all photos without a camera across daylight-saving switches",
                  [](ModelPreviewPagesTest& t) { return t.DaylightSavingTimes(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction0), "Europe/Berlin"},
        PagedKind{"all photos by day across daylight-saving switches",
                  [](ModelPreviewPagesTest& t) { return t.DaylightSavingTimes(); }, ByDayLaterFirst(), "Europe/Berlin"},
        PagedKind{"all photos by odd camera values", [](ModelPreviewPagesTest& t) { return t.OddCameras(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction0)},
        PagedKind{"all photos by odd camera values, backwards", [](ModelPreviewPagesTest& t) { return t.OddCameras(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction1)},
        PagedKind{"all photos by folder with bytes that are no text",
                  [](ModelPreviewPagesTest& t) { return t.OddPathBytes(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction0)},
        PagedKind{"all photos by folder with bytes that are no text, backwards",
                  [](ModelPreviewPagesTest& t) { return t.OddPathBytes(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction1)},
        PagedKind{"all photos by format with bytes that are no text",
                  [](ModelPreviewPagesTest& t) { return t.OddPathBytes(); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction0)},
        PagedKind{"all photos by format with bytes that are no text, backwards",
                  [](ModelPreviewPagesTest& t) { return t.OddPathBytes(); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction1)},
        PagedKind{"all photos imported on one day", [](ModelPreviewPagesTest& t) { return t.OneImportDay(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0), "Europe/Berlin"},
        PagedKind{"all photos imported on one day, backwards",
                  [](ModelPreviewPagesTest& t) { return t.OneImportDay(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction1), "Europe/Berlin"},
        PagedKind{"all photos by import day, some without a valid import time",
                  [](ModelPreviewPagesTest& t) { return t.SomeWithoutImportTime(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0)},
        PagedKind{"all photos by import day, some without a valid import time, backwards",
                  [](ModelPreviewPagesTest& t) { return t.SomeWithoutImportTime(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction1)},
        PagedKind{"all photos by folder with odd taken times", [](ModelPreviewPagesTest& t) { return t.OddTakenTimes(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction0)},
        PagedKind{"all photos by folder with odd taken times, backwards",
                  [](ModelPreviewPagesTest& t) { return t.OddTakenTimes(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction1)},
        PagedKind{"all photos by folder with taken times after white space",
                  [](ModelPreviewPagesTest& t) { return t.SpacedTakenTimes(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction0)},
        PagedKind{"all photos of one format with odd taken times",
                  [](ModelPreviewPagesTest& t) { return t.OddTakenTimes(); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction0)},
        PagedKind{"all photos without a camera with taken times after white space",
                  [](ModelPreviewPagesTest& t) { return t.SpacedTakenTimes(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction1)},
        PagedKind{"all photos imported on one day with odd taken times",
                  [](ModelPreviewPagesTest& t) { t.OddTakenTimes(); return t.OneImportDay(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0), "Europe/Berlin"},
        PagedKind{"archive, latest move first", [](ModelPreviewPagesTest& t) { return t.ArchivedPhotos(false); },
                  Sort(SortCommand::SortType4, SortCommand::Direction0)},
        PagedKind{"archive, earliest move first", [](ModelPreviewPagesTest& t) { return t.ArchivedPhotos(false); },
                  Sort(SortCommand::SortType4, SortCommand::Direction1)},
        PagedKind{"archive beside a daylight-saving switch, latest move first",
                  [](ModelPreviewPagesTest& t) { return t.ArchivedPhotos(true); },
                  Sort(SortCommand::SortType4, SortCommand::Direction0), "Europe/Berlin"},
        PagedKind{"archive beside a daylight-saving switch, earliest move first",
                  [](ModelPreviewPagesTest& t) { return t.ArchivedPhotos(true); },
                  Sort(SortCommand::SortType4, SortCommand::Direction1), "Europe/Berlin"},
        PagedKind{"all photos by import day with odd import times",
                  [](ModelPreviewPagesTest& t) { return t.OddImportTimes(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0), "Europe/Berlin"},
        PagedKind{"all photos by import day with odd import times, backwards",
                  [](ModelPreviewPagesTest& t) { return t.OddImportTimes(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction1), "Europe/Berlin"},
        PagedKind{"all photos by import day with odd import times in UTC",
                  [](ModelPreviewPagesTest& t) { return t.OddImportTimes(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0), "UTC"},
        PagedKind{"all photos by name with names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.NamesThatAreNoText(); },
                  Sort(SortCommand::SortName, SortCommand::Direction0)},
        PagedKind{"all photos by name with names that are no text, backwards",
                  [](ModelPreviewPagesTest& t) { return t.NamesThatAreNoText(); },
                  Sort(SortCommand::SortName, SortCommand::Direction1)},
        PagedKind{"all photos by folder with file names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.FileNamesThatAreNoText(); },
                  Sort(SortCommand::SortPath, SortCommand::Direction0)},
        PagedKind{"all photos by format with file names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.FileNamesThatAreNoText(false); },
                  Sort(SortCommand::SortFormat, SortCommand::Direction0)},
        PagedKind{"all photos without a camera with file names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.FileNamesThatAreNoText(); },
                  Sort(SortCommand::SortCameraModel, SortCommand::Direction0)},
        PagedKind{"all photos by import day with file names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.FileNamesThatAreNoText(); },
                  Sort(SortCommand::SortDateImported, SortCommand::Direction0)},
        PagedKind{"all photos by day with file names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.FileNamesThatAreNoText(); }},
        PagedKind{"all photos by place with file names that are no text",
                  [](ModelPreviewPagesTest& t) { return t.FileNamesThatAreNoText(); },
                  Sort(SortCommand::SortLocation, SortCommand::Direction0)}));
// clang-format on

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

// The archive by archive time is loaded in pages too: select all during the load selects every
// archived photo, in the order of the archive read whole.
TEST_F(ModelPreviewPagesTest, SelectAllDuringTheArchiveLoadSelectsTheWholeArchive)
{
    QString const archive = ArchivedPhotos(false);
    SortCommand const latestFirst = Sort(SortCommand::SortType4, SortCommand::Direction0);
    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(archive, latestFirst);
    std::vector<QString> wholeIds;
    for (auto const& record : whole->data({}, RoleAllDataWithLost).value<DataModels>())
        wholeIds.push_back(record.id);
    ModelPreview::SetPageSizes(10, 25);
    auto paged = Make(archive, latestFirst);
    ASSERT_LT(TilesShown(*paged), Members());
    EXPECT_EQ(paged->data({}, RoleTotalCount).toInt(), Members());
    paged->setData({}, QVariant(), RoleSelectAll);
    EXPECT_EQ(SelectedCount(*paged), Members());
    EXPECT_EQ(TilesShown(*paged), Members());
    EXPECT_EQ(paged->data({}, RoleSelectedIds).value<std::vector<QString>>(), wholeIds);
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
        AllCommandCase{"re-sort in pages, then select all",
                       [](ModelPreview& m, QString const&) {
                           m.setData({}, QVariant::fromValue(Sort(SortCommand::SortDateTaken, SortCommand::Direction1)),
                                     RoleSortCommand);
                           m.setData({}, QVariant(), RoleSelectAll);
                       },
                       &SelectedCount},
        AllCommandCase{"re-sort in pages, then all records",
                       [](ModelPreview& m, QString const&) {
                           m.setData({}, QVariant::fromValue(Sort(SortCommand::SortPath, SortCommand::Direction0)),
                                     RoleSortCommand);
                       },
                       [](ModelPreview const& m) {
                           return static_cast<int>(m.data({}, RoleAllDataWithLost).value<DataModels>().size());
                       }},
        AllCommandCase{"select all, re-sort in pages, then the selected records",
                       [](ModelPreview& m, QString const&) {
                           m.setData({}, QVariant(), RoleSelectAll);
                           m.setData({}, QVariant::fromValue(Sort(SortCommand::SortDateTaken, SortCommand::Direction1)),
                                     RoleSortCommand);
                       },
                       [](ModelPreview const& m) {
                           return static_cast<int>(m.data({}, RoleSelectedDataWithLost).value<DataModels>().size());
                       }},
        AllCommandCase{"re-sort",
                       [](ModelPreview& m, QString const&) {
                           SortCommand byName;
                           byName.sortType = SortCommand::SortName;
                           m.setData({}, QVariant::fromValue(byName), RoleSortCommand);
                           m.setData({}, QVariant(), RoleSelectAll);
                       },
                       &SelectedCount}));

// A selection made on the whole section before the sort is changed, and what is done to it during
// the load in the new order.
struct SelectionCase {
    char const* name;
    std::function<void(ModelPreview&, std::vector<QString> const& ends)> before;
    std::function<void(ModelPreview&, std::vector<QString> const& ends)> during;
};

void PrintTo(SelectionCase const& c, std::ostream* out)
{
    *out << c.name;
}

class ModelPreviewSortSelectionTest : public ModelPreviewPagesTest,
                                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ModelPreviewSortSelectionTest, TheSelectionStaysAcrossASortChangeThatReadsThePagesAgain)
{
    SortCommand const earlierFirst = Sort(SortCommand::SortDateTaken, SortCommand::Direction1);
    // A photo of the last page in either order and one of the first: the first and last photos by day.
    auto first = Make(SystemID::AllPhotos);
    ASSERT_TRUE(WaitForWholeGrid(*first));
    auto const all = first->data({}, RoleAllDataWithLost).value<DataModels>();
    std::vector<QString> const ends = {all.front().id, all.back().id, all[all.size() / 2].id};
    first.reset();

    ModelPreview::SetPageSizes(0, 0);
    auto whole = Make(SystemID::AllPhotos, earlierFirst);
    GetParam().before(*whole, ends);
    GetParam().during(*whole, ends);
    ModelPreview::SetPageSizes(10, 25);
    auto paged = Make(SystemID::AllPhotos);
    ASSERT_TRUE(WaitForWholeGrid(*paged));
    GetParam().before(*paged, ends);
    QSignalSpy resets(paged.get(), &QAbstractItemModel::modelReset);
    paged->setData({}, QVariant::fromValue(earlierFirst), RoleSortCommand);
    ASSERT_EQ(resets.count(), 1);
    // The section is read again in pages: its first page only so far.
    ASSERT_LT(TilesShown(*paged), total);
    GetParam().during(*paged, ends);
    int const count = whole->data({}, RoleSelectedCount).toInt();
    EXPECT_EQ(paged->data({}, RoleSelectedCount).toInt(), count);
    EXPECT_LT(TilesShown(*paged), total) << "the count read the rest of the section";
    ASSERT_TRUE(WaitForWholeGrid(*paged));
    EXPECT_EQ(SelectionLines(*paged), SelectionLines(*whole));
    EXPECT_EQ(paged->data({}, RoleSelectedCount).toInt(), count);
    EXPECT_EQ(Sorted(paged->data({}, RoleSelectedIds).value<std::vector<QString>>()),
              Sorted(whole->data({}, RoleSelectedIds).value<std::vector<QString>>()));
}

TEST_F(ModelPreviewPagesTest, TheSelectedRecordsDuringTheLoadAfterASortChangeAreTheWholeSelection)
{
    auto paged = Make(SystemID::AllPhotos);
    paged->setData({}, QVariant(), RoleSelectAll);
    paged->setData({}, QVariant::fromValue(Sort(SortCommand::SortDateTaken, SortCommand::Direction1)), RoleSortCommand);
    ASSERT_LT(TilesShown(*paged), total);
    auto const ids = paged->data({}, RoleSelectedIds).value<std::vector<QString>>();
    EXPECT_EQ(TilesShown(*paged), total);
    // In the order of the grid.
    std::vector<QString> shown;
    for (auto const& record : paged->data({}, RoleAllDataWithLost).value<DataModels>())
        shown.push_back(record.id);
    EXPECT_EQ(ids, shown);
}

void SelectEnds(ModelPreview& m, std::vector<QString> const& ends)
{
    m.setData({}, QVariant::fromValue(SelectByIdsRequest(ends, false)), RoleSelectBatch);
}

void SelectAll(ModelPreview& m, std::vector<QString> const&)
{
    m.setData({}, QVariant(), RoleSelectAll);
}

void Nothing(ModelPreview&, std::vector<QString> const&)
{}

INSTANTIATE_TEST_SUITE_P(Selections, ModelPreviewSortSelectionTest,
                         ::testing::Values(SelectionCase{"the first, last and middle photos", &SelectEnds, &Nothing},
                                           SelectionCase{"select all", &SelectAll, &Nothing},
                                           SelectionCase{"select all, then all but the ends unselected during the load",
                                                         &SelectAll,
                                                         [](ModelPreview& m, std::vector<QString> const& ends) {
                                                             m.setData({}, QVariant::fromValue(ends), RoleUnselectAll);
                                                         }},
                                           SelectionCase{"the ends, then all unselected during the load", &SelectEnds,
                                                         [](ModelPreview& m, std::vector<QString> const&) {
                                                             m.setData({}, QVariant::fromValue(std::vector<QString>()),
                                                                       RoleUnselectAll);
                                                         }}));

} // namespace
} // namespace Kelvor::Brisken::Test
