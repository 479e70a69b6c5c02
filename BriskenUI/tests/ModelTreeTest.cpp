/*
 * Checks the ModelTree sections, and the wrapper that holds them, against a photo catalogue and
 * the application's message bus. A section reads its rows from the catalogue and writes renames
 * there itself; clicks, photo drops, deletions and new tags leave it as bus messages, which the
 * receivers here record and in part answer. The wrapper decides which section holds the current
 * item. Section 0 is the gallery and section 1 the tags.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/ConfigTreeParser.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelsTreeWrapper.h"

#include "BriskenInt/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Stands in for the controller's receivers of the tree's bus channels.
class TreeReceiver : public QObject {
    Q_OBJECT
public:
    TreeReceiver()
    {
        using Util::ObjectsConnector;
        // The leading 1 is the code that Qt's SLOT macro puts before a slot signature, written out
        // because the slot is named by plain text. Each text must match the parameter types of its
        // slot, and a mismatch shows up only at run time. The chain stops at the first refusal, so
        // the flag is true only if all four registrations succeeded.
        registered =
            ObjectsConnector::registerReceiver(IObjectsConnectorID::BRISKEN_NOTIFY, this, "1OnNotify(BriskenEvent&)",
                                               false) &&
            ObjectsConnector::registerReceiver(
                IObjectsConnectorID::ADD_CHILD_TO_PARENT, this,
                "1OnAddDataToParent(LaunchMode, const QString&, const std::vector<QString>&)", false) &&
            ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_RENAMED, this,
                                               "1OnDataWasRenamed(LaunchMode, const DataModel&, const DataModel&)",
                                               false) &&
            ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::DELETE_DATA, this,
                                               "1OnDeleteData(LaunchMode, const DataModels&, bool)", false);
    }

    bool registered = false;
    std::vector<QString> clicked;
    std::vector<std::pair<QString, std::vector<QString>>> added;
    std::vector<std::pair<DataModel, DataModel>> renamed;
    std::vector<LaunchMode> renameModes;
    std::vector<QString> deleted;
    // Not owned. Null makes the receiver only record; when set, the source must live as long as
    // drops can arrive.
    IDataSource* tagger = nullptr;

public slots:
    void OnNotify(BriskenEvent& event)
    {
        if (event.GetType() == BriskenEvent::TreeItemClicked)
            clicked.push_back(event.GetStringValue(BriskenEvent::KEY_ID));
    }
    void OnAddDataToParent(LaunchMode, QString const& parentId, std::vector<QString> const& ids)
    {
        added.emplace_back(parentId, ids);
        if (tagger)
            tagger->AddTags(ids, {parentId});
    }
    void OnDataWasRenamed(LaunchMode mode, DataModel const& oldData, DataModel const& newData)
    {
        renameModes.push_back(mode);
        renamed.emplace_back(oldData, newData);
    }
    void OnDeleteData(LaunchMode, DataModels const& data, bool) { deleted.push_back(data.front().id); }
};

// The tester examines the model while it is being constructed and is gone when the call returns,
// so a call covers only the state at that moment. Fatal mode ends the whole run on a breach.
void Check(QAbstractItemModel& model)
{
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

std::vector<QString> Ids(ModelTree const& model)
{
    std::vector<QString> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.index(row).data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->id);
    return ids;
}

QString NameOf(ModelTree const& model, int row)
{
    return model.index(row).data(TreeRoleItem).value<IItemModelTree::Ptr>()->GetData()->name;
}

// Tests start with Alpha, Beta and Gamma at positions 0, 1 and 2 of tags, created in that order.
// The receiver is declared after the catalogue so that it is destroyed first and its raw tagger
// pointer does not outlive the source.
class ModelTreeTest : public ::testing::Test {
protected:
    ModelTreeTest()
    {
        receiver.tagger = catalogue.source.get();
        for (auto const& name : {"Alpha", "Beta", "Gamma"})
            tags.push_back(AddTag(name));
    }

    DataModel AddTag(QString const& name)
    {
        DataModel const tag(name, PhotoCatalogue::NewId(), ItemType::Tag);
        catalogue.source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
        DataModel const photos(name + " photos", PhotoCatalogue::NewId(), ItemType::Album);
        DataModel const albums(name + " albums", PhotoCatalogue::NewId(), ItemType::Tag);
        catalogue.source->AddDataToParent(tag.id, DataModels{photos, albums}, {});
        return tag;
    }

    // Each call builds new models from the shipped settings over the same source, so a second call
    // shows what was stored and not what the first models remember.
    std::unique_ptr<ModelsTreeWrapper> Shipped()
    {
        std::vector<std::unique_ptr<ModelTree>> sections;
        ConfigTreeParser parser;
        for (auto const& settings : parser.Parse())
            sections.push_back(std::make_unique<ModelTree>(catalogue.source, settings, nullptr));
        return std::make_unique<ModelsTreeWrapper>(std::move(sections));
    }

    // The index must be in range, and the reference is good only while the wrapper lives.
    static ModelTree& Section(ModelsTreeWrapper& wrapper, int index)
    {
        return *static_cast<ModelTree*>(wrapper.GetModels()[static_cast<size_t>(index)]);
    }

    // Builds the payload of a photo drop: the ids as one text separated by blanks, the target row
    // as decimal text. The target travels in the mime data, so the tests can pass -1 for row and
    // column and no parent.
    std::unique_ptr<QMimeData> Drop(QString const& ids, QByteArray const& underMouse) const
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS, ids.toUtf8());
        data->setData(ModelMimeDataConstant::MODEL_TREE_UNDER_MOUSE_ITEM_INDEX, underMouse);
        return data;
    }

    PhotoCatalogue catalogue;
    TreeReceiver receiver;
    std::vector<DataModel> tags;
};

TEST_F(ModelTreeTest, ShippedSectionsShowTheNewestTagFirstAndAMoveSurvivesAReload)
{
    ASSERT_TRUE(receiver.registered);
    auto wrapper = Shipped();
    ASSERT_EQ(wrapper->GetModels().size(), 3u);
    ModelTree& tagsSection = Section(*wrapper, 1);
    Check(tagsSection);
    EXPECT_EQ(tagsSection.GetSettingsId(), SystemID::Tags);
    EXPECT_TRUE(tagsSection.data(QModelIndex(), TreeRoleEditable).toBool());
    EXPECT_FALSE(Section(*wrapper, 0).data(QModelIndex(), TreeRoleEditable).toBool());
    auto order = Ids(tagsSection);
    ASSERT_GE(order.size(), 3u);
    // Newest first is the reverse of creation: Gamma, Beta, Alpha. Just the first three rows are
    // compared, as the section may hold others.
    EXPECT_EQ(std::vector<QString>(order.begin(), order.begin() + 3),
              (std::vector<QString>{tags[2].id, tags[1].id, tags[0].id}));

    // The target is the row to insert before, counted while the moved row is still in place.
    // Moving 0 to 3 puts Gamma behind Alpha, giving Beta, Alpha, Gamma, and the rotation does the
    // same to the expected list.
    tagsSection.MoveRow(0, 3);
    std::rotate(order.begin(), order.begin() + 1, order.begin() + 3);
    EXPECT_EQ(Ids(tagsSection), order);
    tagsSection.MoveRow(2, 0);
    std::rotate(order.begin(), order.begin() + 2, order.begin() + 3);
    EXPECT_EQ(Ids(tagsSection), order);

    tagsSection.Setup();
    EXPECT_EQ(Ids(tagsSection), order);
    auto reloaded = Shipped();
    EXPECT_EQ(Ids(Section(*reloaded, 1)), order);

    // Both calls are one step out of range: with 3 rows, row 3 does not exist, and 3 is the last
    // valid target, so 4 is refused.
    int const count = tagsSection.rowCount();
    tagsSection.MoveRow(count, 0);
    tagsSection.MoveRow(0, count + 1);
    EXPECT_EQ(Ids(tagsSection), order);
}

// A view hears of a reload before the rows go and may still read them then.
TEST_F(ModelTreeTest, AReloadIsAnnouncedWhileTheOldRowsCanStillBeRead)
{
    auto wrapper = Shipped();
    ModelTree& tagsSection = Section(*wrapper, 1);
    std::vector<QString> const before = Ids(tagsSection);
    std::vector<QString> seen;
    // The lambda is connected without a context object, so it is called directly, inside Setup.
    // The -1 would remain if the signal were not sent at all.
    int announced = -1;
    QObject::connect(&tagsSection, &QAbstractItemModel::modelAboutToBeReset, [&] {
        announced = tagsSection.rowCount();
        seen = Ids(tagsSection);
    });
    tagsSection.Setup();
    EXPECT_EQ(announced, static_cast<int>(before.size()));
    EXPECT_EQ(seen, before);
}

TEST_F(ModelTreeTest, ShowCountFollowsTheSectionSettings)
{
    auto wrapper = Shipped();
    ModelTree& gallery = Section(*wrapper, 0);
    Check(gallery);
    int const favourites = gallery.FindItemWithData(SystemID::Favorites);
    ASSERT_GE(favourites, 0);
    // Favorites is the one gallery row that hides its count.
    for (int row = 0; row < gallery.rowCount(); ++row)
        EXPECT_EQ(gallery.index(row).data(TreeRoleShowCount).toBool(), row != favourites);
    EXPECT_FALSE(Section(*wrapper, 1).index(0).data(TreeRoleShowCount).toBool());
    EXPECT_FALSE(Section(*wrapper, 0).index(0).data(TreeRoleContextActions).isValid());
}

TEST_F(ModelTreeTest, RenameRefusesADuplicateAndWritesANewNameFirst)
{
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    int const row = section.FindItemWithData(tags[0].id);
    // Beta belongs to another tag and Alpha is the row's own name. Both count as taken, and a
    // refusal neither writes nor notifies.
    EXPECT_FALSE(section.setData(section.index(row), "Beta", TreeRoleRename));
    EXPECT_FALSE(section.setData(section.index(row), "Alpha", TreeRoleRename));
    EXPECT_TRUE(receiver.renamed.empty());
    EXPECT_EQ(catalogue.source->GetData(tags[0].id).name, "Alpha");

    EXPECT_TRUE(section.setData(section.index(row), "Omega", TreeRoleRename));
    EXPECT_EQ(catalogue.source->GetData(tags[0].id).name, "Omega");
    EXPECT_EQ(NameOf(section, row), "Omega");
    ASSERT_EQ(receiver.renamed.size(), 1u);
    EXPECT_EQ(receiver.renamed[0].first.name, "Alpha");
    EXPECT_EQ(receiver.renamed[0].second.name, "Omega");
    EXPECT_EQ(receiver.renameModes[0], LaunchMode::TreeItemDoubleClick);
    EXPECT_FALSE(section.Validate("Omega"));
    // The duplicate check respects case: omega is free although Omega exists.
    EXPECT_TRUE(section.Validate("omega"));
}

TEST_F(ModelTreeTest, AFailedRenameLeavesTheRowAsItWas)
{
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    int const row = section.FindItemWithData(tags[0].id);
    // The trigger makes SQLite abort any update of the name column, so the write itself fails. Row
    // and bus stay untouched only if the section writes to the catalogue first and changes the row
    // and notifies afterwards.
    catalogue.Sql("CREATE TRIGGER refuse_rename BEFORE UPDATE OF name ON data BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(section.setData(section.index(row), "Omega", TreeRoleRename));
    EXPECT_EQ(NameOf(section, row), "Alpha");
    EXPECT_TRUE(receiver.renamed.empty());
}

TEST_F(ModelTreeTest, PhotoIdsDroppedOnATagTagThemAndUnknownIdsAreDropped)
{
    DataModel const photo = catalogue.AddPhoto("a", "a.jpg", QDateTime(QDate(2021, 5, 1), QTime(12, 0)));
    DataModel const other = catalogue.AddPhoto("a", "b.jpg", QDateTime(QDate(2021, 5, 2), QTime(12, 0)));
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    int const row = section.FindItemWithData(tags[1].id);
    // Of the four ids, the forged one is dropped and the repeated photo counts once, which leaves
    // photo and other in the order of their first appearance.
    auto data = Drop(photo.id + " forged-id " + other.id + " " + photo.id, QByteArray::number(row));
    section.dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex());
    ASSERT_EQ(receiver.added.size(), 1u);
    EXPECT_EQ(receiver.added[0].first, tags[1].id);
    EXPECT_EQ(receiver.added[0].second, (std::vector<QString>{photo.id, other.id}));
    EXPECT_EQ(catalogue.source->GetTags({photo.id}), std::vector<QString>{tags[1].id});
}

// One bad drop. PHOTO and LAST are placeholders filled in by the test, because these values are
// created before the fixture and cannot know a photo id or the row count. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct ForgedCase {
    char const* name;
    QByteArray underMouse;
    QString ids;
};

class ModelTreeForgedDropTest : public ModelTreeTest, public ::testing::WithParamInterface<ForgedCase> {};

TEST_P(ModelTreeForgedDropTest, IsRefusedAndNothingReachesTheController)
{
    DataModel const photo = catalogue.AddPhoto("a", "a.jpg", QDateTime(QDate(2021, 5, 1), QTime(12, 0)));
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    // Both texts are copied first, since replace changes its object and the parameter is const.
    // LAST becomes the row count, one past the last valid row.
    QString const ids = QString(GetParam().ids).replace("PHOTO", photo.id);
    auto data = Drop(ids, QByteArray(GetParam().underMouse).replace("LAST", QByteArray::number(section.rowCount())));
    EXPECT_FALSE(section.dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));
    EXPECT_TRUE(receiver.added.empty());
    EXPECT_TRUE(catalogue.source->GetTags({photo.id}).empty());
}

// The first five cases spoil the target row and carry a real photo id; the last two aim at row 0
// and carry no usable id, so each refusal has one cause. The text 1x must fail as a whole and not
// be read as 1.
INSTANTIATE_TEST_SUITE_P(
    ModelTree, ModelTreeForgedDropTest,
    ::testing::Values(ForgedCase{"NoTarget", "", "PHOTO"}, ForgedCase{"TextTarget", "first", "PHOTO"},
                      ForgedCase{"TrailingText", "1x", "PHOTO"}, ForgedCase{"Negative", "-1", "PHOTO"},
                      ForgedCase{"PastTheEnd", "LAST", "PHOTO"}, ForgedCase{"UnknownIdsOnly", "0", "forged other"},
                      ForgedCase{"Blanks", "0", "  "}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(ModelTreeTest, ForgedRowOfAMoveIsRefused)
{
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    auto const order = Ids(section);
    // Here the payload is the dragged row, and the drop position comes from the arguments. A 1
    // with a trailing blank must be refused too, and the row count is the first number past the
    // end.
    for (QByteArray const& row :
         {QByteArray("x"), QByteArray("-2"), QByteArray("1 "), QByteArray::number(static_cast<int>(order.size()))}) {
        QMimeData data;
        data.setData(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX, row);
        EXPECT_FALSE(section.dropMimeData(&data, Qt::MoveAction, 0, 0, QModelIndex())) << row.toStdString();
        EXPECT_EQ(Ids(section), order);
    }
    QMimeData valid;
    valid.setData(ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX, "1");
    EXPECT_TRUE(section.dropMimeData(&valid, Qt::MoveAction, 0, 0, QModelIndex()));
    EXPECT_EQ(Ids(section)[0], order[1]);
}

TEST_F(ModelTreeTest, ContextActionsKeepTheirItemAcrossMovesAndReloads)
{
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    int const row = section.FindItemWithData(tags[1].id);
    auto actions = section.index(row).data(TreeRoleContextActions).value<QList<QAction*>>();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Delete");
    // The actions were fetched before the move, so the trigger has to reach the tag by its id; a
    // remembered row would now delete another tag.
    section.MoveRow(row, 0);
    actions[0]->trigger();
    EXPECT_EQ(receiver.deleted, std::vector<QString>{tags[1].id});

    section.DisableDeleteActionForId(tags[1].id);
    section.MoveRow(0, section.rowCount());
    // The row is looked up again because the move has changed it. The disabled state must follow
    // the id: row 0 now holds another tag, whose delete action is enabled.
    actions = section.index(section.FindItemWithData(tags[1].id)).data(TreeRoleContextActions).value<QList<QAction*>>();
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(section.index(0).data(TreeRoleContextActions).value<QList<QAction*>>()[0]->isEnabled());
    section.EnableDeleteActions();

    // The query counts although its result is dropped: the actions held from before are expected
    // to act on the item asked about last, here tags[2]. With that tag deleted and the section
    // reloaded, the trigger must do nothing.
    section.index(section.FindItemWithData(tags[2].id)).data(TreeRoleContextActions);
    catalogue.source->DeleteDataPermanently({tags[2].id});
    section.Setup();
    receiver.deleted.clear();
    actions[0]->trigger();
    EXPECT_TRUE(receiver.deleted.empty());
}

TEST_F(ModelTreeTest, OneSectionIsHighlightedAndADeletedTagHandsOverToTheFirstRemaining)
{
    auto wrapper = Shipped();
    ModelTree& gallery = Section(*wrapper, 0);
    ModelTree& section = Section(*wrapper, 1);
    wrapper->ActivateItem(SystemID::Unordered, false);
    EXPECT_EQ(gallery.GetCurrentId(), SystemID::Unordered);
    wrapper->ActivateItem("no such id", true);
    EXPECT_EQ(wrapper->GetCurrentIDTree(), SystemID::Unordered);

    int const row = section.FindItemWithData(tags[2].id);
    EXPECT_TRUE(section.setData(section.index(row), QVariant(), TreeRoleCurrent));
    EXPECT_EQ(receiver.clicked, std::vector<QString>{tags[2].id});
    // Setting the current row sent a click; now the wrapper is told which id is active and clears
    // the gallery's current id. The pair below holds the active id and the index of its section,
    // 1.
    wrapper->ActivateItem(tags[2].id, false);
    EXPECT_TRUE(gallery.GetCurrentId().isEmpty());
    EXPECT_EQ(wrapper->GetIndexCurrentItem(), std::make_pair(tags[2].id, 1));

    catalogue.source->DeleteDataPermanently({tags[2].id});
    // Emptied so that the list afterwards holds just the click sent for the tag that takes over.
    receiver.clicked.clear();
    wrapper->UpdateAfterDeleteItems(false);
    QString const first = Ids(section).front();
    EXPECT_EQ(wrapper->GetCurrentIDTree(), first);
    EXPECT_EQ(receiver.clicked, std::vector<QString>{first});
    wrapper->ActivatePreviousItem();
    EXPECT_EQ(wrapper->GetCurrentIDTree(), first);
}

// Answers the new-tag pull as the tag dialog would and records the creation request.
class NewTagFlow : public QObject {
    Q_OBJECT
public:
    NewTagFlow()
    {
        using Util::ObjectsConnector;
        registered =
            ObjectsConnector::registerReceiver(IObjectsConnectorID::GET_NEW_TAG_PARAMETERS, this,
                                               "1OnGetNewTagParameters(NewTagParameters&)", false) &&
            ObjectsConnector::registerReceiver(IObjectsConnectorID::CREATE_NEW_TAG, this,
                                               "1OnCreateNewTag(LaunchMode, const QString&, const QString&)", false);
    }
    bool registered = false;
    QString name;
    QString icon;
    bool nameAccepted = false;
    std::vector<std::pair<QString, QString>> created;

public slots:
    void OnGetNewTagParameters(NewTagParameters& parameters)
    {
        // The caller's struct is filled in place, so the answer must be there when the call
        // returns. The name is handed over even if the validator rejects it, which lets a test see
        // what the section does with such a name.
        nameAccepted = parameters.validator->Validate(name);
        parameters.name = name;
        parameters.icon = icon;
    }
    void OnCreateNewTag(LaunchMode mode, QString const& tagName, QString const& tagIcon)
    {
        EXPECT_EQ(mode, LaunchMode::TreeItemLabelButton);
        created.emplace_back(tagName, tagIcon);
    }
};

TEST_F(ModelTreeTest, NewTagFlowAsksTheDialogAndRequestsTheTag)
{
    NewTagFlow flow;
    ASSERT_TRUE(flow.registered);
    auto wrapper = Shipped();
    ModelTree& section = Section(*wrapper, 1);
    int const rows = section.rowCount();
    // Beta is taken, so the validator says no, yet setData succeeds: the section passes on the
    // name it gets and leaves the check to the dialog. An empty icon does stop the request.
    flow.name = "Beta";
    flow.icon = ":/BriskenUI/IconTag/art/%1.png";
    EXPECT_TRUE(section.setData(QModelIndex(), QVariant(), TreeRoleAddTag));
    EXPECT_FALSE(flow.nameAccepted);
    flow.name = "Delta";
    EXPECT_TRUE(section.setData(QModelIndex(), QVariant(), TreeRoleAddTag));
    EXPECT_TRUE(flow.nameAccepted);
    flow.icon.clear();
    EXPECT_FALSE(section.setData(QModelIndex(), QVariant(), TreeRoleAddTag));
    ASSERT_EQ(flow.created.size(), 2u);
    EXPECT_EQ(flow.created[1], std::make_pair(QString("Delta"), QString(":/BriskenUI/IconTag/art/%1.png")));
    // The section only requests the tag, and nothing here creates it, so no row is added.
    EXPECT_EQ(section.rowCount(), rows);
    EXPECT_FALSE(section.setData(QModelIndex(), QVariant(), TreeRoleRename));
    EXPECT_FALSE(section.setData(section.index(rows), "x", TreeRoleRename));
}

TEST_F(ModelTreeTest, AnEmptySectionReloadsToNoRowsAndAnnouncesItHasNoCurrentRow)
{
    DataModel const album = catalogue.AddAlbum("Empty", false);
    TreeItemSettings settings;
    settings.id = album.id;
    ModelTree section(catalogue.source, settings, nullptr);
    Check(section);
    // The spy is attached after construction and counts only what Setup sends. Argument 2 of
    // dataChanged is the list of roles.
    QSignalSpy changes(&section, &QAbstractItemModel::dataChanged);
    section.Setup();
    EXPECT_EQ(section.rowCount(), 0);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][2].value<QVector<int>>(), QVector<int>{TreeRoleDeactivated});
    EXPECT_EQ(section.data(QModelIndex(), TreeRoleSectionName).toString(), "Empty");
    EXPECT_TRUE(section.setData(QModelIndex(), QVariant(), TreeRoleRefreshNames));
}

// A reload the catalogue fails under still ends its reset: the views are left over no rows, not inside a reset.
TEST_F(ModelTreeTest, AReloadThatFailsEndsItsResetOverNoRows)
{
    auto wrapper = Shipped();
    ModelTree& tagsSection = Section(*wrapper, 1);
    ASSERT_GT(tagsSection.rowCount(), 0);
    QSignalSpy begun(&tagsSection, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy ended(&tagsSection, &QAbstractItemModel::modelReset);
    // With its table gone the catalogue throws in the middle of Setup. One signal of each kind
    // shows that beginResetModel still got its matching endResetModel, and the final check
    // confirms that the model can be used afterwards.
    catalogue.Sql("DROP TABLE child");

    EXPECT_ANY_THROW(tagsSection.Setup());

    EXPECT_EQ(begun.size(), 1);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(tagsSection.rowCount(), 0);
    Check(tagsSection);
}

TEST_F(ModelTreeTest, TheBusDropsADestroyedSection)
{
    auto wrapper = Shipped();
    wrapper.reset();
    // This receiver registers after the first sections are destroyed and before new ones exist. A
    // click from a new section must then arrive exactly once.
    TreeReceiver late;
    EXPECT_TRUE(late.registered);
    auto again = Shipped();
    Section(*again, 1).setData(Section(*again, 1).index(0), QVariant(), TreeRoleCurrent);
    EXPECT_EQ(late.clicked.size(), 1u);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ModelTreeTest.moc"
