/*
 * Checks the sub-title that GetModelPreviewSubTitle returns for a row of a ModelPreview grid. A
 * fixture fills a PhotoCatalogue with two photos and two albums, builds grids over it with four
 * tiles to a row, and reads the text of every row and of one row past the end. A table of cases
 * covers the sort types, and single tests cover a place page, import months, missing input, the
 * locale and the new-photo heading. The object bus and the application locale outlive a test, so
 * the fixture resets both before and after each one.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ModelPreviewSubTitleGetter.h"
#include "BriskenUI/Model/ModelPreview.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"

#include <QDir>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

SortCommand Sort(int type)
{
    SortCommand command;
    command.sortType = type;
    return command;
}

class ModelPreviewSubTitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        berlin =
            catalogue.AddPhoto("A", "berlin.jpg", QDateTime(QDate(2017, 3, 4), QTime(10, 0)), PhotoCatalogue::BERLIN);
        plain = catalogue.AddPhoto("B", "plain.png", QDateTime(QDate(2018, 6, 10), QTime(10, 0)));
        catalogue.SetAttribute(berlin.id, 4, "Canon");
        catalogue.AddAlbum("Trip", true);
        catalogue.AddAlbum("Old", false);
    }

    void TearDown() override
    {
        // One test switches the locale to ru_RU. Without this line that choice would remain for
        // later tests in the same process that do not set a locale themselves.
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        Util::ObjectsConnector::Reset();
    }

    std::unique_ptr<ModelPreview> Make(QString const& id, int sortType)
    {
        return std::make_unique<ModelPreview>(catalogue.source, id, 4, Sort(sortType), false, nullptr);
    }

    // The sub-title of every model row, and of the row past the end.
    static std::vector<QString> Titles(ModelPreview& model)
    {
        std::vector<QString> titles;
        // The inclusive bound asks for one row more than the model has: a grid of 4 rows yields 5
        // titles, and the last one must be empty.
        for (int row = 0; row <= model.rowCount(); ++row)
            titles.push_back(GetModelPreviewSubTitle(row, &model));
        return titles;
    }

    PhotoCatalogue catalogue;
    DataModel berlin, plain;
};

struct SubTitleCase {
    QString modelId;
    int sortType;
    // Per model row, then the row past the end; "<A>" and "<B>" stand for the photo folders.
    std::vector<QString> expected;
};

void PrintTo(SubTitleCase const& c, std::ostream* out)
{
    *out << "sort " << c.sortType;
}

class ModelPreviewSubTitleTableTest : public ModelPreviewSubTitleTest,
                                      public ::testing::WithParamInterface<SubTitleCase> {};

TEST_P(ModelPreviewSubTitleTableTest, EveryRowReadsTheTextOfItsFirstTile)
{
    auto expected = GetParam().expected;
    for (auto& title : expected) {
        // mid(1, 1) takes the letter between the brackets, so "<B>" becomes folder B of the
        // catalogue. The real folder is known only once the fixture exists, which is after the
        // table of cases was built.
        if (title == "<A>" || title == "<B>")
            title = QDir::cleanPath(catalogue.Folder(title.mid(1, 1)));
    }
    auto model = Make(GetParam().modelId, GetParam().sortType);
    EXPECT_EQ(Titles(*model), expected);
}

QString const JUNE = "June 2018";
QString const MARCH = "March 2017";
QString const BERLIN = "Germany, Berlin. March 2017";
QString const NO_CAMERA = "No camera information";

// Where a grid has headers, each group here is a header and one row of tiles, so its title appears
// twice. Types 0 and 8 have no headers: both photos share one row, which gives one empty title and
// a second one past the end.
INSTANTIATE_TEST_SUITE_P(
    SortTypes, ModelPreviewSubTitleTableTest,
    ::testing::Values(
        SubTitleCase{SystemID::AllPhotos, 0, {"", ""}},
        SubTitleCase{SystemID::AllPhotos, 2, {JUNE, JUNE, MARCH, MARCH, ""}},
        SubTitleCase{SystemID::AllPhotos, 5, {BERLIN, BERLIN, JUNE, JUNE, ""}},
        SubTitleCase{SystemID::AllPhotos, 8, {"", ""}},
        SubTitleCase{SystemID::AllPhotos, 9, {"PNG", "PNG", "JPEG", "JPEG", ""}},
        SubTitleCase{SystemID::AllPhotos, 10, {"<B>", "<B>", "<A>", "<A>", ""}},
        SubTitleCase{SystemID::AllPhotos, 11, {"Canon", "Canon", NO_CAMERA, NO_CAMERA, ""}},
        SubTitleCase{SystemID::AllAlbums, 6, {"New Albums", "New Albums", "All Albums", "All Albums", ""}},
        SubTitleCase{SystemID::AllAlbums, 7, {"New Albums", "New Albums", "All Albums", "All Albums", ""}}));

TEST_F(ModelPreviewSubTitleTest, APlacePageGroupsItsPhotosByCameraUnderTheirHeadings)
{
    auto const nikon =
        catalogue.AddPhoto("A", "street.jpg", QDateTime(QDate(2017, 3, 5), QTime(10, 0)), PhotoCatalogue::BERLIN);
    catalogue.AddPhoto("A", "wall.jpg", QDateTime(QDate(2017, 3, 6), QTime(10, 0)), PhotoCatalogue::BERLIN);
    catalogue.SetAttribute(nikon.id, 4, "COOLPIX P6000");
    // The page of a country names it and its cities in the interface's language.
    catalogue.Sql("INSERT INTO geo.Translation(placeId, localeId, description) VALUES(1, 1, 'Germany')");
    catalogue.Sql("INSERT INTO geo.Translation(placeId, localeId, description) VALUES(2, 1, 'Berlin')");
    catalogue.source->SetLocale("en_US");
    auto model = Make(QString::number(PhotoCatalogue::GERMANY) + SystemID::Places, 11);
    // Three cameras' worth of photos give three groups of a header and a row. Canon precedes
    // COOLPIX, as in a descending case-sensitive order, where "a" ranks above "O".
    EXPECT_EQ(Titles(*model),
              (std::vector<QString>{"Canon", "Canon", "COOLPIX P6000", "COOLPIX P6000", NO_CAMERA, NO_CAMERA, ""}));
}

TEST_F(ModelPreviewSubTitleTest, ImportMonthsFollowTheImportTime)
{
    // Both import times lie in other months than the dates the photos were taken (March 2017 and
    // June 2018), so a title built from the wrong field would fail the comparison.
    catalogue.Sql(QString("UPDATE data SET import_time = '2019-02-01 12:00:00' WHERE id = '%1'").arg(berlin.id));
    catalogue.Sql(QString("UPDATE data SET import_time = '2020-11-01 12:00:00' WHERE id = '%1'").arg(plain.id));
    auto model = Make(SystemID::AllPhotos, 3);
    EXPECT_EQ(Titles(*model),
              (std::vector<QString>{"November 2020", "November 2020", "February 2019", "February 2019", ""}));
}

TEST_F(ModelPreviewSubTitleTest, NoRowOrNoGridHasNoSubTitle)
{
    auto model = Make(SystemID::AllPhotos, 2);
    EXPECT_EQ(GetModelPreviewSubTitle(-1, model.get()), "");
    EXPECT_EQ(GetModelPreviewSubTitle(0, nullptr), "");
}

TEST_F(ModelPreviewSubTitleTest, MonthNamesStartWithACapitalInEveryLanguage)
{
    App::Application::GetLookAndFeel()->SetLocale("ru_RU");
    auto model = Make(SystemID::AllPhotos, 2);
    // Row 2 is the header of the March group, after the June header and its row of tiles. Russian
    // writes month names in lower case, so the capital has to come from the code that builds the
    // title.
    EXPECT_EQ(GetModelPreviewSubTitle(2, model.get()), QString::fromUtf8("Март 2017"));
}

TEST_F(ModelPreviewSubTitleTest, NewPhotosShowTheirOwnHeadingButAlbumListsNever)
{
    auto photos = Make(SystemID::AllPhotos, 2);
    photos->setData({}, true, RoleShowNew);
    // Row 1 holds the tiles of the first group and would read "June 2018" without the flag. Row 3
    // belongs to the second group and keeps its month.
    EXPECT_EQ(GetModelPreviewSubTitle(1, photos.get()), "New photos");
    EXPECT_EQ(GetModelPreviewSubTitle(3, photos.get()), MARCH);
    auto albums = Make(SystemID::AllAlbums, 7);
    albums->setData({}, true, RoleShowNew);
    EXPECT_EQ(GetModelPreviewSubTitle(1, albums.get()), "New Albums");
}

} // namespace
} // namespace Kelvor::Brisken::Test
