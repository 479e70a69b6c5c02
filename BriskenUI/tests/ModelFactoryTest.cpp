/*
 * Asks the controller, through its model factory interface, for each type of model and checks the
 * concrete class that comes back. Models arrive as base pointers in a vector, which is empty for
 * an unknown type. Their lifetimes differ: a second request for the preview grid or the chooser
 * destroys the first one, the add-tag model belongs to the parent passed in, and the search model
 * belongs to the controller. The last test drops photos on a tree model and reads the resulting
 * tags from the data source.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"
#include "BriskenUI/Model/ModelAllAlbumsPreviewSimple.h"
#include "BriskenUI/Model/ModelEditTag.h"
#include "BriskenUI/Model/ModelPhotosOrAlbumsSelector.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/ModelPreviewSimple.h"
#include "BriskenUI/Model/ModelResourceIcon.h"
#include "BriskenUI/Model/ModelSearch.h"
#include "BriskenUI/Model/ModelTree.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QPointer>

namespace Kelvor::Brisken::Test {
namespace {

class ModelFactoryTest : public ControllerCommandsTest {
protected:
    std::vector<QAbstractListModel*> Create(IModelFactory::ModelType type, IModelFactory::Initialaizer init = {})
    {
        return static_cast<IModelFactory&>(*m_controller).CreateModel(type, init);
    }
};

TEST_F(ModelFactoryTest, EveryTypeGivesItsModel)
{
    AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    // A parent on the stack deletes the models attached to it when the test ends, so they need no
    // delete here.
    QObject owner;
    IModelFactory::Initialaizer init;
    init.parent = &owner;

    auto const tree = Create(IModelFactory::Tree);
    ASSERT_EQ(tree.size(), 3u);
    // The tree type gives one model per section, and the tags are at position 1. The drop test
    // below relies on that position too.
    EXPECT_EQ(static_cast<ModelTree*>(tree[1])->GetSettingsId(), SystemID::Tags);

    IModelFactory::Initialaizer preview;
    preview.id = SystemID::AllPhotos;
    auto const grid = Create(IModelFactory::Preview, preview);
    ASSERT_EQ(grid.size(), 1u);
    ASSERT_NE(dynamic_cast<ModelPreview*>(grid[0]), nullptr);
    EXPECT_EQ(grid[0]->data(QModelIndex(), RoleTotalCount).toInt(), 2);
    EXPECT_EQ(m_controller->GetCurrentIDModelPreview(), SystemID::AllPhotos);
    // A QPointer turns null when its object is destroyed, which shows that the second request
    // deleted the first grid. The raw pointer in `grid` must not be used after that.
    QPointer<QAbstractListModel> first = grid[0];
    Create(IModelFactory::Preview, preview);
    EXPECT_TRUE(first.isNull());

    auto* albums =
        dynamic_cast<ModelAllAlbumsPreviewSimple*>(Create(IModelFactory::AllAlbumsPreviewSimple, init).at(0));
    ASSERT_NE(albums, nullptr);
    // No album was added, so only the tile for a new album is there.
    EXPECT_EQ(albums->rowCount(), 1);
    EXPECT_NE(dynamic_cast<ModelPreviewSimple*>(Create(IModelFactory::FindSimplePreview, init).at(0)), nullptr);
    EXPECT_NE(dynamic_cast<ModelPreviewSimple*>(Create(IModelFactory::SimplePreview, init).at(0)), nullptr);
    auto* addTag = dynamic_cast<ModelEditTag*>(Create(IModelFactory::AddTag, init).at(0));
    ASSERT_NE(addTag, nullptr);
    EXPECT_TRUE(addTag->index(0).data(ModelEditTag::RoleIsCreateRow).toBool());
    EXPECT_EQ(addTag->parent(), &owner);
    EXPECT_NE(dynamic_cast<ModelEditTag*>(Create(IModelFactory::RemoveTag, init).at(0)), nullptr);
    auto* search = dynamic_cast<ModelSearch*>(Create(IModelFactory::Search, init).at(0));
    ASSERT_NE(search, nullptr);
    // The parent in `init` is not used for the search model.
    EXPECT_EQ(search->parent(), m_controller.get());
    EXPECT_TRUE(search->SearchByStr("a"));
    auto* icons = dynamic_cast<ModelResourceIcon*>(Create(IModelFactory::IconTag, init).at(0));
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->rowCount(), 21);

    IModelFactory::Initialaizer group = init;
    group.dataModels = {DataModel("a", NewId(), ItemType::Photo), DataModel("b", NewId(), ItemType::Photo)};
    auto* twins = dynamic_cast<ModelDuplicate*>(Create(IModelFactory::Duplicate, group).at(0));
    ASSERT_NE(twins, nullptr);
    EXPECT_EQ(twins->rowCount(), 2);
    // A QObject deleted by hand leaves its parent's list of children, so `owner` cannot delete it
    // a second time.
    delete twins;

    // Numbers that name no type give an empty vector, not one holding a null pointer.
    for (auto type : {static_cast<IModelFactory::ModelType>(-1), static_cast<IModelFactory::ModelType>(11)})
        EXPECT_TRUE(Create(type, init).empty()) << type;
}

TEST_F(ModelFactoryTest, ChooserIsKeptByTheControllerAndReplaced)
{
    DataModel const tag =
        m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), "Sea", ":/BriskenUI/IconTag/art/%1.png");
    IModelFactory::Initialaizer init;
    init.id = tag.id;
    auto const chooser = Create(IModelFactory::PhotosOrAlbumsSelector, init);
    ASSERT_EQ(chooser.size(), 1u);
    QAbstractItemModelTester tester(chooser[0], QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(chooser[0]->rowCount(), 2);
    QPointer<QAbstractListModel> first = chooser[0];
    // The same tag is asked for again, and the chooser is still replaced rather than reused.
    Create(IModelFactory::PhotosOrAlbumsSelector, init);
    EXPECT_TRUE(first.isNull());
}

TEST_F(ModelFactoryTest, PhotosDroppedOnATreeTagAreTaggedByTheController)
{
    DataModels const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    DataModel const tag =
        m_controller->OnCreateNewTag(LaunchMode::Dialog, NewId(), "Sea", ":/BriskenUI/IconTag/art/%1.png");
    auto const sections = Create(IModelFactory::Tree);
    auto* tags = static_cast<ModelTree*>(sections.at(1));
    int const row = tags->FindItemWithData(tag.id);
    // A missing tag would give a negative row, which must not go into the drop data as a target.
    ASSERT_GE(row, 0);
    QMimeData data;
    // The middle id belongs to no photo. It must not keep the real ids before and after it from
    // being tagged.
    data.setData(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS,
                 ModelMimeDataConstant::ListToStr({photos[0].id, "forged", photos[1].id}).toUtf8());
    data.setData(ModelMimeDataConstant::MODEL_TREE_UNDER_MOUSE_ITEM_INDEX, QByteArray::number(row));
    // Row, column and parent name no target here, so the tag can only be found through the row
    // number stored in the mime data, as text.
    tags->dropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex());
    EXPECT_EQ(source->GetTags({photos[0].id}), std::vector<QString>{tag.id});
    EXPECT_EQ(source->GetTags({photos[1].id}), std::vector<QString>{tag.id});
}

} // namespace
} // namespace Kelvor::Brisken::Test
