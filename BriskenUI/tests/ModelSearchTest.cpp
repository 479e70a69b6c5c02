/*
 * Runs searches against a photo catalogue and checks the flat list that ModelSearch makes of the
 * answers: a header row for each group with its record rows below, or a single disabled row when
 * nothing matches. Results are compared as short texts built by Rows. Values that belong to the
 * list and not to a row, such as the row count, the current row and the searched text, go through
 * data and setData with an invalid index.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Model/Item/ItemModelSearchEmpty.h"
#include "BriskenUI/Model/Item/ItemModelSearchGroup.h"
#include "BriskenUI/Model/Item/ItemModelSearchRecord.h"
#include "BriskenUI/Model/ModelSearch.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

QDateTime At(int day)
{
    return QDateTime(QDate(2021, 5, day), QTime(12, 0));
}

// One line per row: "# name" for a header, "type:name" for a record, "-" for the empty row.
std::vector<QString> Rows(ModelSearch const& model)
{
    std::vector<QString> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QModelIndex const index = model.index(row);
        switch (index.data(SearchRoleItemType).value<IItemModelSearch::Type>()) {
        case IItemModelSearch::Group:
            rows.push_back("# " + index.data(SearchRoleGroupName).toString());
            break;
        case IItemModelSearch::Record: {
            auto const record = index.data(SearchRoleRecord).value<SearchInfoRecord>();
            // The number is the record's type: a photo prints as 0:IMG_2, and an album and a tag
            // as 1:Paris and 2:Paris.
            rows.push_back(QString::number(record.type) + ":" + record.name);
            break;
        }
        default:
            rows.push_back("-");
        }
    }
    return rows;
}

std::string Joined(std::vector<QString> const& rows)
{
    QStringList list;
    for (auto const& row : rows)
        list << row;
    return list.join(" | ").toStdString();
}

// The members must stay in this order: the model takes the catalogue's source, and the tester
// attaches to the finished model. Destruction runs the other way, so the tester goes before the
// model it watches.
class ModelSearchTest : public ::testing::Test {
protected:
    ModelSearchTest()
        : model(std::shared_ptr<ISearchSource>(catalogue.source), nullptr),
          tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {}

    // Creates a tag with two children and puts it on the photo. The children's names contain the
    // tag's name, so finding exactly one entry also proves that "Paris photos" and "Paris albums"
    // stay out of the results. The check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    QString AddTag(QString const& name, DataModel const& photo)
    {
        DataModel const tag(name, PhotoCatalogue::NewId(), ItemType::Tag);
        catalogue.source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
        DataModel const photos(name + " photos", PhotoCatalogue::NewId(), ItemType::Album);
        DataModel const albums(name + " albums", PhotoCatalogue::NewId(), ItemType::Tag);
        catalogue.source->AddDataToParent(tag.id, DataModels{photos, albums}, {});
        catalogue.source->AddTags({photo.id}, {tag.id});
        EXPECT_EQ(catalogue.source->SearchTags(SystemID::Tags, name).size(), 1u);
        return tag.id;
    }

    PhotoCatalogue catalogue;
    ModelSearch model;
    QAbstractItemModelTester tester;
};

TEST_F(ModelSearchTest, EmptyTextGivesNoRowsAndNoMatchGivesOneDisabledRow)
{
    catalogue.AddPhoto("a", "IMG_1.jpg", At(1));
    EXPECT_FALSE(model.SearchByStr(""));
    EXPECT_EQ(model.data(QModelIndex(), SearchRoleRowCount).toInt(), 0);
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleSingleResult).toBool());

    EXPECT_FALSE(model.SearchByStr("zzz"));
    EXPECT_EQ(Rows(model), std::vector<QString>{"-"});
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsEnabled));
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleSingleResult).toBool());
}

TEST_F(ModelSearchTest, GroupsNamesExactlyInNaturalOrderWithTheKindsInTypeOrder)
{
    DataModel const photo = catalogue.AddPhoto("a", "IMG_10.jpg", At(1));
    catalogue.AddPhoto("a", "IMG_2.jpg", At(2));
    catalogue.AddPhoto("a", "paris.jpg", At(3));
    catalogue.AddAlbum("Paris", false);
    AddTag("Paris", photo);

    // Natural order compares the digits as numbers, so 2 comes before 10, where a plain text
    // comparison would put IMG_10 first. Names appear without their extension.
    EXPECT_TRUE(model.SearchByStr("img"));
    EXPECT_EQ(Rows(model), (std::vector<QString>{"# IMG_2", "0:IMG_2", "# IMG_10", "0:IMG_10"}));

    EXPECT_TRUE(model.SearchByStr("par"));
    auto const rows = Rows(model);
    // Five rows are two headers and three records: Paris holds the album and the tag, paris the
    // photo. The search ignores case but the grouping does not, and which group comes first is
    // left open.
    ASSERT_EQ(rows.size(), 5u) << Joined(rows);
    auto const album = std::find(rows.begin(), rows.end(), "1:Paris");
    ASSERT_NE(album, rows.end());
    EXPECT_EQ(*(album - 1), "# Paris");
    EXPECT_EQ(*(album + 1), "2:Paris");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "# paris"), rows.end());
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleSingleResult).toBool());
}

TEST_F(ModelSearchTest, OneMatchIsASingleResultAndTheCurrentRowIsSetByTheField)
{
    catalogue.AddPhoto("a", "Beach.jpg", At(1));
    EXPECT_TRUE(model.SearchByStr("bea"));
    EXPECT_TRUE(model.data(QModelIndex(), SearchRoleSingleResult).toBool());
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleHasCurrent).toBool());
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleRecord).isValid());
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsEnabled));
    EXPECT_TRUE(model.flags(model.index(1)).testFlag(Qt::ItemIsEnabled));

    EXPECT_TRUE(model.setData(QModelIndex(), 0, SearchRoleCurrentRow));
    EXPECT_TRUE(model.data(QModelIndex(), SearchRoleHasCurrent).toBool());
    // Row 0 is the header, so a current row exists but there is no record to hand out; with row 1
    // the record role answers.
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleRecord).isValid());
    EXPECT_FALSE(model.index(0).data(SearchRoleRecord).isValid());
    EXPECT_FALSE(model.index(1).data(SearchRoleGroupName).isValid());
    model.setData(QModelIndex(), 1, SearchRoleCurrentRow);
    EXPECT_EQ(model.data(QModelIndex(), SearchRoleRecord).value<SearchInfoRecord>().name, "Beach");

    // Repeating the same text still clears the current row, so a row number from the earlier
    // result is not carried into the new one.
    model.setData(QModelIndex(), QVariant::fromValue(SearchInitializer{"bea", {}}), SearchRoleSearchByText);
    EXPECT_FALSE(model.data(QModelIndex(), SearchRoleHasCurrent).toBool());
    EXPECT_EQ(model.data(QModelIndex(), SearchRoleText).toString(), "bea");
}

TEST_F(ModelSearchTest, DateSearchGivesOneGroupTitledWithTheTypedText)
{
    catalogue.AddPhoto("a", "one.jpg", At(1));
    catalogue.AddPhoto("a", "two.jpg", At(2));
    catalogue.AddPhoto("a", "later.jpg", At(20));
    SearchInitializer const request{"1.5 - 2.5", {QDate(2021, 5, 1), QDate(2021, 5, 2)}};
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant::fromValue(request), SearchRoleSearchByDate));
    auto const answer = catalogue.source->SearchPhotoByDate(request.dates.first, request.dates.second);
    ASSERT_FALSE(answer.empty());
    std::vector<QString> expected{"# 1.5 - 2.5"};
    int count = 0;
    // The expected rows come from the source's own answer, because a record has a count and may
    // stand for several photos. The counts must add up to 2, for the photos of 1 and 2 May at
    // noon, so the last day of the range is included and 20 May is not.
    for (auto const& record : answer) {
        expected.push_back(QString::number(record.type) + ":" + record.name);
        count += record.count;
    }
    EXPECT_EQ(Rows(model), expected);
    EXPECT_EQ(count, 2);

    EXPECT_FALSE(model.SearchByDate(QDate(2020, 1, 1), QDate(2020, 1, 2), "2020"));
    EXPECT_EQ(Rows(model), std::vector<QString>{"-"});
}

TEST(ItemModelSearchTest, WrongKindCastsThrow)
{
    ItemModelSearchEmpty empty;
    ItemModelSearchGroup group("g");
    ItemModelSearchRecord record(SearchInfoRecord{});
    EXPECT_THROW(empty.GetItemModelSearchRecord(), std::runtime_error);
    EXPECT_THROW(empty.GetItemModelSearchGroup(), std::runtime_error);
    EXPECT_THROW(group.GetItemModelSearchRecord(), std::runtime_error);
    EXPECT_THROW(record.GetItemModelSearchGroup(), std::runtime_error);
    EXPECT_EQ(group.GetItemModelSearchGroup()->GetGroupName(), "g");
    EXPECT_EQ(record.GetItemModelSearchRecord(), &record);
}

TEST(ModelSearchIconTest, IconSourceIsTheModelItself)
{
    ModelSearch model(nullptr, nullptr);
    auto* source = model.data(QModelIndex(), SearchRoleIconSource).value<IIconSource*>();
    // The cast is needed because the interface part may lie at another address than the model
    // object itself. The model has no search source here, and the icon role must answer all the
    // same.
    EXPECT_EQ(source, static_cast<IIconSource*>(&model));
    EXPECT_TRUE(source->GetIcon("missing", StyleType::Normal).isNull());
    EXPECT_TRUE(source->GetIconPath("x").isEmpty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
