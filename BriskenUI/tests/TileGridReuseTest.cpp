/*
 * Drives a grid page through scrolling, a reload and a click, and compares the screen with sets of
 * ids written down beforehand. SetUp picks by position which photos are favourites, selected or
 * deleted from disk; files and favourites are settled before the model is made, the selection goes
 * through the model afterwards. Comparison runs from the model's rows to the widgets: ScreenAgrees
 * polls ScreenFault, which hands the tiles of a line to TileFault and passes the first mismatch
 * back as text. The checks wait on the event loop because thumbnails may arrive later than the
 * scroll that asks for them.
 */
#include "TileGridFixture.h"

#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequestManager.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/UI/Tiles/FileUnavailableWidget.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// Upper bound of a wait: qWaitFor returns as soon as its condition holds, so a passing run does
// not spend it.
constexpr int TIMEOUT_MS = 10000;

// Lines that scroll out of the grid hand their widgets to the lines that scroll in: every tile on
// screen must show its own item, with its own selection, favourite mark, lost state and thumbnail.
class TileGridReuseTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        Sorvent::PreviewService::Instance().ClearCache();
        DataSourceRequestManager::Create(catalogue.source, &m_owner);
        // Seven photos a day in rows of three: full rows, short last rows and day headers.
        AddPhotos(14, 7);
        std::vector<QString> favourites;
        std::vector<QString> selected;
        int n = 0;
        // The remainders overlap, so states also occur together: photo 17 is favourite and
        // selected (17 % 4 = 1, 17 % 5 = 2), photo 12 is selected and lost (12 % 5 = 2, 12 % 9 =
        // 3), and photo 57 is all three.
        for (DataModel const& photo : catalogue.source->GetChildDataSimple(SystemID::AllPhotos, false)) {
            if (n % 4 == 1)
                favourites.push_back(photo.id);
            if (n % 5 == 2)
                selected.push_back(photo.id);
            // The id counts as lost only once the file is gone; after a failed removal the photo
            // is still expected to have a thumbnail.
            if (n % 9 == 3 && QFile::remove(photo.path.toQString()))
                m_lost.insert(photo.id);
            ++n;
        }
        m_favourites.insert(favourites.begin(), favourites.end());
        m_selected.insert(selected.begin(), selected.end());
        catalogue.source->AddChildrenToParents({{SystemID::FavoritesPhotos, favourites}});
        MakeModel(SystemID::AllPhotos, 3);
        model->SelectItems(selected, true);
    }

    void TearDown() override
    {
        TileGridFixture::TearDown();
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS));
        qDeleteAll(m_owner.children());
    }

    // Why the tile does not show the item of its line, empty when it does.
    std::string TileFault(TilePhotoButton const* tile, DataModel const& item) const
    {
        // Identity comes first because the later checks look up item.id: a tile with a wrong photo
        // would otherwise be reported as a wrong selection or favourite mark.
        if (!tile || !tile->isVisible() || !tile->IsDataReady() || tile->GetData().id != item.id)
            return "another item";
        if (tile->CheckSelected() != (m_selected.count(item.id) > 0))
            return "selection";
        if (tile->CheckFavotite() != (m_favourites.count(item.id) > 0))
            return "favourite";
        if ((tile->GetOverlay() != nullptr) != (m_lost.count(item.id) > 0))
            return "lost state";
        if (!tile->GetOverlay() && tile->GetImageButton()->GetPreview(0, 0).isNull())
            return "thumbnail";
        return {};
    }

    // Every line on screen, tiles and headers, as the model has it; empty when all agree.
    std::string ScreenFault() const
    {
        for (int line = 0; line < model->rowCount(); ++line) {
            if (!OnScreen(line))
                continue;
            QModelIndex const index = model->index(line, 0);
            if (auto* header = qobject_cast<ItemRowWidget*>(EditorOf(line))) {
                if (header->findChild<QLabel*>("labelTitle")->text() != index.data(RoleGroupName).toString())
                    return "header title of line " + std::to_string(line);
                continue;
            }
            auto* tiles = qobject_cast<ItemRowTiles*>(EditorOf(line));
            auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
            if (!tiles || !row || tiles->TileCount() != static_cast<int>(row->GetCount()))
                return "tile count of line " + std::to_string(line);
            auto const children = tiles->findChildren<TilePhotoButton*>();
            // Counts the visible children as well, since a widget taken over from a fuller line
            // may hold spare tiles. Seven photos in rows of three give 3, 3 and 1, so a widget
            // moving from the first row to the last has to hide two.
            if (std::count_if(children.begin(), children.end(), [](auto* tile) { return tile->isVisible(); }) !=
                tiles->TileCount())
                return "tiles shown on line " + std::to_string(line);
            for (int i = 0; i < tiles->TileCount(); ++i) {
                std::string const fault = TileFault(qobject_cast<TilePhotoButton*>(tiles->Tile(i)),
                                                    row->GetData(static_cast<std::size_t>(i)));
                if (!fault.empty())
                    return fault + " of tile " + std::to_string(i) + " of line " + std::to_string(line);
            }
        }
        return {};
    }

    bool ScreenAgrees(std::string& fault) const
    {
        // Each poll overwrites the fault, so after a timeout it names the last mismatch seen and
        // after success it is empty.
        bool const agrees = QTest::qWaitFor([&] { return (fault = ScreenFault()).empty(); }, TIMEOUT_MS);
        return agrees;
    }

    // The first item each line widget on screen shows, to tell reused widgets.
    void NoteWidgets(std::map<QWidget*, std::set<QString>>& shown) const
    {
        for (int line = 0; line < model->rowCount(); ++line) {
            auto* tiles = OnScreen(line) ? qobject_cast<ItemRowTiles*>(EditorOf(line)) : nullptr;
            // The pointer serves as a key and is not followed later; two ids under one key mean
            // that the widget was filled again.
            if (tiles && tiles->Tile(0))
                shown[tiles].insert(tiles->Tile(0)->GetData().id);
        }
    }

    QObject m_owner;
    std::set<QString> m_favourites;
    std::set<QString> m_selected;
    std::set<QString> m_lost;
};

TEST_F(TileGridReuseTest, ScrolledLinesShowTheirOwnItemsOnReusedWidgets)
{
    // Warnings only, as over every grid model: the root index reports itself enabled.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ShowPage(model.get(), {640, 400});
    QScrollBar* bar = View()->verticalScrollBar();
    // Without enough room to scroll, the loop below would hardly move any line out of view.
    ASSERT_GT(bar->maximum(), 10);
    std::map<QWidget*, std::set<QString>> shown;
    std::string fault;
    for (int value = 0; value <= bar->maximum(); value += 2) {
        bar->setValue(value);
        Settle();
        ASSERT_TRUE(ScreenAgrees(fault)) << fault << " at " << value;
        NoteWidgets(shown);
    }
    bar->setValue(0);
    Settle();
    EXPECT_TRUE(ScreenAgrees(fault)) << fault << " back at the top";
    // The expected sets stay as they were, so selection and favourite marks must survive the
    // reload.
    model->Refresh(ModelPreview::Reload, {}, {});
    Settle();
    EXPECT_TRUE(ScreenAgrees(fault)) << fault << " after the model was read again";
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](auto const& widget) { return widget.second.size() > 1; }))
        << "no line widget was reused";
}

TEST_F(TileGridReuseTest, ClickOnAReusedTileSelectsItsOwnItem)
{
    ShowPage(model.get(), {640, 400});
    View()->verticalScrollBar()->setValue(View()->verticalScrollBar()->maximum() / 2);
    Settle();
    ItemRowTiles* tiles = nullptr;
    int line = 0;
    // Header lines fail the cast and lines cut off at the top are passed over, so the click lands
    // on a tile in full view from its top edge. The increment still runs after a hit, hence the
    // step back below.
    for (; line < model->rowCount() && !tiles; ++line)
        tiles = OnScreen(line) && View()->visualRect(model->index(line, 0)).top() >= 0
                    ? qobject_cast<ItemRowTiles*>(EditorOf(line))
                    : nullptr;
    ASSERT_TRUE(tiles);
    --line;
    int tile = 0;
    // Looks for an unselected tile, as the click is expected to switch the selection on; a line
    // with every tile selected stops the test at the assertion.
    while (tile < tiles->TileCount() && tiles->Tile(tile)->CheckSelected())
        ++tile;
    ASSERT_LT(tile, tiles->TileCount());
    QString const id = tiles->Tile(tile)->GetData().id;

    QTest::mouseClick(static_cast<TilePhotoButton*>(tiles->Tile(tile))->GetImageButton(), Qt::LeftButton);

    auto const flags = model->index(line, 0).data(RoleSelectedIndices).value<std::vector<bool>>();
    auto const* row = model->index(line, 0).data(RoleItemRow).value<IItemModelRow::Ptr>();
    ASSERT_LT(static_cast<std::size_t>(tile), flags.size());
    EXPECT_EQ(row->GetData(static_cast<std::size_t>(tile)).id, id);
    EXPECT_TRUE(flags[static_cast<std::size_t>(tile)]);
}

} // namespace
} // namespace Kelvor::Brisken::Test
