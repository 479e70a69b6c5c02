#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Model/ItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/ItemRowTiles.h"
#include "BriskenUI/UI/TilePhotoButton.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include "Oskelt/ObjectsConnector.h"

#include <QApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// Records the edits a row writes.
class RecordingModel : public QStandardItemModel {
public:
    RecordingModel() : QStandardItemModel(0, 1) {}
    bool setData(QModelIndex const& index, QVariant const& value, int role) override
    {
        if (role == RoleSelectItem || role == RoleUnselectItem || role == RoleRename)
            writes.emplace_back(role, value);
        return QStandardItemModel::setData(index, value, role);
    }
    std::vector<std::pair<int, QVariant>> writes;
};

// A line of a tag (no tile of its own), a photo and another tag.
class ItemRowTilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        m_items.push_back(DataModel("Trip", PhotoCatalogue::NewId(), ItemType::Tag));
        m_items.push_back(catalogue.AddPhoto("P", "one.jpg", QDateTime(QDate(2021, 3, 1), QTime(8, 0))));
        m_items.push_back(DataModel("Home", PhotoCatalogue::NewId(), ItemType::Tag));
        std::vector<DataModel*> pointers;
        for (auto& item : m_items)
            pointers.push_back(&item);
        m_row = std::make_unique<ItemModelRow>(0, std::move(pointers));
        m_row->SetSelectedIndices({false, true, true});
        auto* line = new QStandardItem;
        line->setData(QVariant::fromValue(IItemModelPreview::Row), RoleItemType);
        line->setData(QVariant::fromValue(static_cast<IItemModelRow*>(m_row.get())), RoleItemRow);
        line->setData(3, RoleCount);
        line->setData(QVariant::fromValue(m_row->GetSelectedIndices()), RoleSelectedIndices);
        model.appendRow(line);
    }

    void TearDown() override
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, 10000));
        Util::ObjectsConnector::Reset();
    }

    QModelIndex Index() const { return model.index(0, 0); }

    PhotoCatalogue catalogue;
    TestUIController controller;
    RecordingModel model;
    std::vector<DataModel> m_items;
    std::unique_ptr<ItemModelRow> m_row;
};

TEST_F(ItemRowTilesTest, SlotsWithoutATileAreSkippedEverywhere)
{
    controller.state = BriskenState::ViewSimilarPhotos;
    ItemRowTiles row(controller, Index(), nullptr);
    ASSERT_EQ(row.TileCount(), 3);
    EXPECT_EQ(row.Tile(0), nullptr);
    EXPECT_EQ(row.Tile(2), nullptr);
    auto* photo = qobject_cast<TilePhotoButton*>(row.Tile(1));
    ASSERT_TRUE(photo);

    row.setData(Index());
    row.updateContentGeometry(200, 150, {4, 4, 4, 4}, 6);

    EXPECT_EQ(photo->GetData().id, m_items[1].id);
    EXPECT_TRUE(photo->CheckSelected());
    EXPECT_EQ(photo->size(), QSize(200, 150));
    EXPECT_EQ(row.height(), 154);
}

TEST_F(ItemRowTilesTest, ClickingATileWritesOneSelectionEditWithItsIndex)
{
    ItemRowTiles row(controller, Index(), nullptr);
    QObject::connect(&row, &ItemRowTiles::editingFinished,
                     [this](ItemRowTiles* editor) { editor->getData(&model, Index()); });
    row.setData(Index());
    auto* photo = qobject_cast<TilePhotoButton*>(row.Tile(1));
    ASSERT_TRUE(photo);

    photo->GetImageButton()->click();

    ASSERT_EQ(model.writes.size(), 1u);
    EXPECT_EQ(model.writes[0].first, RoleUnselectItem);
    EXPECT_EQ(model.writes[0].second.toInt(), 1);
}

// A delete can open a dialog or reset the grid, which deletes the row: it leaves on the next turn,
// and not at all once the row is gone.
TEST_F(ItemRowTilesTest, DeleteLeavesOnTheNextTurnAndNeverFromADeletedRow)
{
    auto* row = new ItemRowTiles(controller, Index(), nullptr);
    row->setData(Index());
    std::vector<DataModels> deleted;
    QObject::connect(row, &ItemRowTiles::deleteData,
                     [&](LaunchMode, DataModels const& items, bool) { deleted.push_back(items); });

    emit row->Tile(1)->deleteClicked(LaunchMode::TileButton, 1);
    EXPECT_TRUE(deleted.empty());
    QApplication::processEvents();
    ASSERT_EQ(deleted.size(), 1u);
    ASSERT_EQ(deleted[0].size(), 1u);
    EXPECT_EQ(deleted[0][0].id, m_items[1].id);

    emit row->Tile(1)->deleteClicked(LaunchMode::TileButton, 1);
    delete row;
    QApplication::processEvents();
    EXPECT_EQ(deleted.size(), 1u);
}

} // namespace
} // namespace Kelvor::Brisken::Test
