/*
 * Tests the two list models behind the tag dialogs, the selector between a tag's photos and albums
 * and the list for adding or removing tags, against a catalogue and without a window. When the add
 * list wants a new tag it asks on the new-tag channel, and NewTagAnswerer replies from a queue in
 * place of the dialog. The answerer therefore has to be registered before a tag is asked for, and
 * its answers queued before the model is told to create one.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/IconSourcePointer.h"
#include "BriskenUI/Model/ModelEditTag.h"
#include "BriskenUI/Model/ModelPhotosOrAlbumsSelector.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Answers the new-tag pull as the tag dialog would: with the queued name and icon, or cancelled when none is queued.
class NewTagAnswerer : public QObject {
    Q_OBJECT
public:
    NewTagAnswerer()
    {
        // The leading 1 is the mark Qt's SLOT macro puts before a slot, and the 2 in OtherEmitter
        // is that of SIGNAL. The signature is looked up as text at run time, so renaming the slot
        // without this string still compiles.
        registered = Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_NEW_TAG_PARAMETERS, this,
                                                              "1OnGetNewTagParameters(NewTagParameters&)", false);
    }

    // Checked by the test that needs answers, because a failed registration would otherwise look
    // just like a cancelled dialog.
    bool registered = false;
    std::vector<std::pair<QString, QString>> answers;
    INameValidator* validator = nullptr;

public slots:
    void OnGetNewTagParameters(NewTagParameters& parameters)
    {
        // Noted before the queue is looked at, so even a cancelled request shows who asked.
        validator = parameters.validator;
        if (answers.empty())
            return;
        // Answers are used up from the front, one per request; with none left the parameters go
        // back as they came.
        parameters.name = answers.front().first;
        parameters.icon = answers.front().second;
        answers.erase(answers.begin());
    }
};

// Sends on the new-tag channel after the model that also emits there is gone.
class OtherEmitter : public QObject {
    Q_OBJECT
public:
    OtherEmitter()
    {
        Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_NEW_TAG_PARAMETERS, this,
                                                "2getNewTagParameters(NewTagParameters&)", false);
    }
signals:
    void getNewTagParameters(NewTagParameters& parameters);
};

class TagModelsTest : public ::testing::Test {
protected:
    // A tag with its photos and albums folders, as the catalogue keeps tags.
    DataModel AddTag(QString const& name)
    {
        DataModel const tag(name, PhotoCatalogue::NewId(), ItemType::Tag);
        // The tag goes in first, because the two folders below are added under its identifier.
        catalogue.source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
        DataModel const photos(name + " photos", PhotoCatalogue::NewId(), ItemType::Album);
        DataModel const albums(name + " albums", PhotoCatalogue::NewId(), ItemType::Tag);
        catalogue.source->AddDataToParent(tag.id, DataModels{photos, albums}, {});
        return tag;
    }

    // Reads one role from top to bottom as text, so a whole list can be compared in one step,
    // order included.
    static std::vector<QString> Names(QAbstractItemModel const& model, int role)
    {
        std::vector<QString> names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.push_back(model.index(row, 0).data(role).toString());
        return names;
    }

    PhotoCatalogue catalogue;
};

TEST_F(TagModelsTest, SelectorListsPhotosBeforeAlbumsAndStartsOnTheFilledFolder)
{
    DataModel const tag = AddTag("Sea");
    // With no folder named and both of them empty, the selector starts on row 0.
    ModelPhotosOrAlbumsSelector empty(catalogue.source, tag.id, QString(), nullptr);
    // Watches the model for as long as it lives and aborts the run when the model breaks the rules
    // of Qt's item models.
    QAbstractItemModelTester tester(&empty, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Names(empty, Qt::DisplayRole), (std::vector<QString>{"Photo", "Albums"}));
    EXPECT_EQ(empty.index(0).data(Qt::TextAlignmentRole).toInt(), 132);
    // The selected row belongs to the model as a whole, so it is asked for with an invalid index.
    EXPECT_EQ(empty.data(QModelIndex(), ModelPhotosOrAlbumsSelector::RoleSelectedRow).toInt(), 0);

    DataModel const photo = catalogue.AddPhoto("a", "a.jpg", QDateTime(QDate(2021, 5, 1), QTime(12, 0)));
    catalogue.source->AddTags({photo.id}, {tag.id});
    auto const albumsFolder = empty.index(1).data(ModelPhotosOrAlbumsSelector::RoleId).toString();
    // The photos folder is the one with content now, yet the folder asked for by identifier wins
    // and row 1 is selected. An identifier that matches no folder gives -1 and not the first row.
    ModelPhotosOrAlbumsSelector chosen(catalogue.source, tag.id, albumsFolder, nullptr);
    EXPECT_EQ(chosen.data(QModelIndex(), ModelPhotosOrAlbumsSelector::RoleSelectedRow).toInt(), 1);
    ModelPhotosOrAlbumsSelector missing(catalogue.source, tag.id, "no such id", nullptr);
    EXPECT_EQ(missing.data(QModelIndex(), ModelPhotosOrAlbumsSelector::RoleSelectedRow).toInt(), -1);

    QSignalSpy changes(&chosen, &QAbstractItemModel::dataChanged);
    chosen.Refresh(QString());
    ASSERT_EQ(changes.size(), 1);
    // The first argument of dataChanged is the first changed index: the one change reported is for
    // row 1, on which this selector was opened.
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
}

TEST_F(TagModelsTest, SelectorOverAnItemWithoutChildrenIsEmpty)
{
    DataModel const album = catalogue.AddAlbum("Empty", false);
    ModelPhotosOrAlbumsSelector model(catalogue.source, album.id, QString(), nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.data(QModelIndex(), ModelPhotosOrAlbumsSelector::RoleSelectedRow).toInt(), -1);
    // With no rows there is no valid index to report, so a refresh has to leave the empty model as
    // it is.
    model.Refresh(QString());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TagModelsTest, AddModeListsEveryTagInPlainOrderAndCreatesTagsThroughTheBus)
{
    AddTag("beach");
    AddTag("Sea");
    AddTag("Mountain");
    NewTagAnswerer answerer;
    ModelEditTag model(catalogue.source, true, {}, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(answerer.registered);
    auto const stored = catalogue.source->GetChildDataSimple(SystemID::Tags, false);
    std::vector<QString> expected;
    for (auto const& tag : stored)
        expected.push_back(tag.name);
    // Plain string order puts capitals before small letters, so "Mountain" and "Sea" come before
    // "beach". The check on the last entry makes sure that the list really shows this difference.
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.back(), "beach");
    expected.insert(expected.begin(), "Create tag");
    EXPECT_EQ(Names(model, ModelEditTag::RoleName), expected);
    EXPECT_TRUE(model.index(0).data(ModelEditTag::RoleIsCreateRow).toBool());
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_TRUE(model.flags(model.index(1)).testFlag(Qt::ItemIsSelectable));
    // Names are compared exactly: "Sea" is taken and "sea" is free. The text of the create row
    // counts as taken too.
    EXPECT_FALSE(model.Validate("Sea"));
    EXPECT_FALSE(model.Validate("Create tag"));
    EXPECT_TRUE(model.Validate("sea"));

    // Nothing is queued yet, so this is the cancelled case: setData gives false and no row is
    // added, but the request did arrive and named the model itself as validator.
    EXPECT_FALSE(model.setData(QModelIndex(), QVariant(), ModelEditTag::RoleCreateTag));
    EXPECT_EQ(answerer.validator, &model);
    EXPECT_EQ(model.rowCount(), static_cast<int>(expected.size()));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    answerer.answers = {{"Rock", ":/BriskenUI/IconTag/pet/%1.png"}, {"Lake", ":/BriskenUI/IconTag/art/%1.png"}};
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant(), ModelEditTag::RoleCreateTag));
    EXPECT_TRUE(model.setData(QModelIndex(), QVariant(), ModelEditTag::RoleCreateTag));
    expected.push_back("Lake");
    expected.push_back("Rock");
    // Sorting starts after the first entry, so "Create tag" stays on top whatever the other names
    // are.
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(Names(model, ModelEditTag::RoleName), expected);
    int const lakeRow = static_cast<int>(std::find(expected.begin(), expected.end(), "Lake") - expected.begin());
    ASSERT_EQ(changes.size(), 2);
    // "Lake" was created second but sorts before "Rock", so the reported row is its sorted place
    // and not the end of the list. With just the three tags added above, the rows would be Create
    // tag, Lake, Mountain, Rock, Sea, beach, and "Lake" would be row 1.
    EXPECT_EQ(changes[1][0].toModelIndex().row(), lakeRow);
    EXPECT_EQ(changes[1][2].value<QVector<int>>(), QVector<int>{ModelEditTag::RoleCreated});

    auto const created = model.data(QModelIndex(), ModelEditTag::RoleNewTags).value<NewTagMap>();
    ASSERT_EQ(created.size(), 2u);
    QString const lakeId = model.index(lakeRow).data(ModelEditTag::RoleId).toString();
    EXPECT_EQ(created.at(lakeId), std::make_pair(QString("Lake"), QString(":/BriskenUI/IconTag/art/%1.png")));
    // A tag created here is not in the catalogue yet, so the model has to supply its icon. The
    // cast matters because the address of a base class can differ from that of the model.
    EXPECT_EQ(model.index(lakeRow).data(ModelEditTag::RoleIconSource).value<IIconSource*>(),
              static_cast<IIconSource*>(&model));
    // The row after "Lake" is sure to be a stored tag, since "Mountain" sorts between "Lake" and
    // "Rock"; its icon comes from the catalogue.
    EXPECT_EQ(model.index(lakeRow + 1).data(ModelEditTag::RoleIconSource).value<IIconSource*>(),
              static_cast<IIconSource*>(catalogue.source.get()));
    // Creating tags in the model stores nothing: they wait in RoleNewTags for the caller to take
    // them.
    EXPECT_EQ(catalogue.source->GetChildDataSimple(SystemID::Tags, false).size(), stored.size());
}

TEST_F(TagModelsTest, RemoveModeListsOnlyTheGivenTagsAndRemovesRows)
{
    DataModel const sea = AddTag("Sea");
    DataModel const beach = AddTag("beach");
    AddTag("Mountain");
    // The identifiers are given out of order and one of them matches no tag: it is skipped, the
    // rest are sorted, and there is no create row in this mode.
    ModelEditTag model(catalogue.source, false, {beach.id, "not a tag", sea.id}, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Names(model, ModelEditTag::RoleName), (std::vector<QString>{"Sea", "beach"}));
    EXPECT_TRUE(model.setData(model.index(0), QVariant(), ModelEditTag::RoleRemoveRow));
    EXPECT_EQ(Names(model, ModelEditTag::RoleName), std::vector<QString>{"beach"});
    // A role that setData does not handle gives false and leaves the row alone.
    EXPECT_FALSE(model.setData(model.index(0), QVariant(), Qt::DisplayRole));
    EXPECT_FALSE(model.index(0).data(ModelEditTag::RoleCreated).isValid());
}

TEST_F(TagModelsTest, TheBusDropsADestroyedTagModel)
{
    NewTagAnswerer answerer;
    OtherEmitter other;
    // Without a parent the unique_ptr is the only owner, so the reset destroys the model before
    // the other emitter sends on the same channel.
    auto model = std::make_unique<ModelEditTag>(catalogue.source, true, std::vector<QString>{}, nullptr);
    model.reset();
    NewTagParameters parameters;
    emit other.getNewTagParameters(parameters);
    EXPECT_EQ(answerer.validator, nullptr);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TagModelsTest.moc"
