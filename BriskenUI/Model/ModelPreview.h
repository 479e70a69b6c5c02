#pragma once

#include "BriskenUI/Model/IItemModelPreview.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/Model/SelectedInfoCache.h"
#include "BriskenUI/Model/SortCommand.h"
#include "BriskenUI/Model/TileRecord.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/LaunchMode.h"

#include <QAbstractListModel>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

class IDataSource;
class SectionPageLoader;
struct ItemRenameInfo;
struct SectionPage;

// The list model of the main tile grid: the children of one catalogue item, grouped and sorted by
// the sort command into group headers and rows of tiles, with their selection. Views and the
// controller use it through its roles only; it reports its changes on the named signal bus.
class ModelPreview : public QAbstractListModel {
    Q_OBJECT
public:
    enum RefreshMode : int { Regroup = 0, Reload = 1, Remove = 2 };

    ModelPreview(std::shared_ptr<IDataSource> const& dataSource, QString const& modelId, int tilesPerRow,
                 SortCommand const& sortCommand, bool showNew, QObject* parent);
    ~ModelPreview() override;

    // The least photo counts of the first page of a section read in pages and of each later page;
    // a first page of 0 reads every section whole.
    static void SetPageSizes(int first, int next);
    // The time between the first page and the start of the reads of the rest.
    static void SetRestDelay(int milliseconds);
    // The group of a file's extension in the grid by format: its format's description.
    static std::string FormatGroupOf(std::string const& extension);

    // Rebuilds the grid. On failure the grid is left empty and the exception reaches the caller.
    void Refresh(RefreshMode mode, DataModels const& removed, DataModels&& newData);
    void Setup(DataModels&& data, DataModels&& newData);
    void UpdateAttributes(bool reload);
    // Whether the change moves the record under the current sort type.
    bool CheckNeedRefresh(DataModel const& before, DataModel const& after) const;
    void UpdateData(DataModels const& updated);
    // Drops photos that have left the section from the grid.
    void RemoveRecords(DataModels const& removed);
    void UpdateView(std::vector<QString> const& ids);
    std::set<std::pair<int, int>> IdsToIndexRanges(std::vector<QString> const& ids) const;
    void SelectItems(std::vector<QString> const& ids, bool replace);
    void UnSelectItems(std::vector<QString> const& ids);

    int rowCount(QModelIndex const& parent = QModelIndex()) const override;
    QVariant data(QModelIndex const& index, int role) const override;
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    Qt::ItemFlags flags(QModelIndex const& index) const override;
    // True while the rest of a section read in pages is still to come; it comes by itself.
    bool canFetchMore(QModelIndex const& parent) const override;
    void fetchMore(QModelIndex const& parent) override;

signals:
    void dataWasChanged(int count);
    void dataWasRenamed(LaunchMode launchMode, const DataModel& before, const DataModel& after);
    void beforeDataChanged(ModelPreviewRoles role);
    void afterDataChanged(ModelPreviewRoles role);

private slots:
    void OnSelectionChanged(const std::pair<int, int>& rows, ModelPreviewRoles role);

private:
    using Items = std::vector<std::unique_ptr<IItemModelPreview>>;

    void SetupImpl(DataModels&& data, DataModels&& newData);
    // Headers and tile rows for the groups from `firstGroup` on.
    void AddGroupItems(std::size_t firstGroup, std::vector<QString> const& titles, Items& items);
    // Drops the removed photos where they are when the grid is held whole under an order in which a
    // photo's group and place follow from its own fields; false, with the grid untouched, otherwise.
    bool DropInPlace(DataModels const& removed);
    // The steps of a drop in place, in their order, on the plan they fill.
    struct DropPlan;
    // Whether the grid's state and sort let the removed photos drop where they are.
    bool DropInPlaceApplies(DropPlan& plan) const;
    // The set of the removed records' keys, with its bit filter.
    void MarkRemovedKeys(DataModels const& removed, DropPlan& plan) const;
    // Whether the records that stay are still in the order of their groups, and which groups lose records.
    bool StayingGroupsInOrder(DropPlan& plan) const;
    // What a regroup clears before it groups again.
    void ResetBeforeRegroup();
    void FindOldGroupHeads(Items const& old, DropPlan& plan) const;
    // Whether the old rows of group `g` still cut it as a new cut would.
    bool OldRowsFit(Items const& old, DropPlan const& plan, std::size_t g) const;
    // Which groups keep their rows; the old rows of the others are dropped.
    void ChooseKeptRows(Items& old, DropPlan& plan) const;
    // Takes the removed records out of the groups and closes up the groups left empty.
    void CompactGroups(DropPlan& plan);
    // The headers and rows of the compacted groups, with the kept rows moved over from `old`.
    void RebuildItems(Items& old, DropPlan const& plan);
    void MoveKeptRows(Items& old, std::size_t first, std::size_t last, int groupIndex);

    // A large section by day (or All photos by folder) is read page by page: the first page before
    // the first paint, the rest after it, below the rows shown. Every command on the whole section
    // finishes the load first.
    bool ReadsInPages(RefreshMode mode, DataModels const& newData) const;
    // Whether the folder is large enough in the catalogue that its first page is cheaper than the whole.
    bool PagesPay() const;
    DataModels FetchFirstPage();
    void AppendPage(SectionPage&& page);
    void FinishLoad();
    bool Loading() const;
    // Another sort: a sort that reads this section in pages reads it again in pages in its order;
    // any other groups the whole section, whose load is finished first.
    // The records the grid holds now.
    std::size_t HeldCount() const;
    void ChangeSort(SortCommand const& sort);
    // Other rows for another count of tiles per row. During a load the groups read so far keep
    // their records and headers and the load goes on; otherwise the grid is regrouped.
    void ChangeTileCount(int count);
    void Retile();
    // Selects the ids of `m_pendingSelected` that the rows from `firstRow` on hold.
    void SelectArrived(int firstRow);
    // The selected ids, those still to be loaded too.
    std::vector<QString> SelectedIdsWithPending() const;
    void KeepDayCounts(SectionPage const& page);
    void KeepClusters(SectionPage const& page);
    void KeepCameras(SectionPage const& page);
    // Adds the first records of a page to the grid's last group, which they continue: its last row
    // fills up and further rows follow it.
    void ContinueLastGroup(TileGroup const& records, Items& items);
    // Without `keepTexts`, the store forgets the texts of the records too.
    void ClearGrid(bool keepTexts = false);
    void DropIds(DataModels& records, std::set<QString> const& ids);
    void TakeRecords();
    DataModels GatherRecords(RefreshMode mode, DataModels const& removed);
    DataModels Fetch() const;
    // The archived photos by archive time, read whole with their archive times in one read.
    DataModels FetchArchiveWithTimes();
    DataModels SplitNewAndOldData() const;
    DataModels NewDataIfShown() const;
    void RegisterEmitters();

    QVariant RowData(int row, int role) const;
    QVariant ModelData(int role) const;
    bool SetRowData(int row, QVariant const& value, int role);
    bool SetModelData(QVariant const& value, int role);
    bool Rename(int row, ItemRenameInfo const& info);
    void RegroupLater();
    DataModels AllRecords(bool withLost) const;
    DataModels SelectedRecords(bool withLost) const;
    std::vector<QString> SelectedIds() const;
    std::vector<DataModels> SelectedGroupsRecords() const;
    QVariant LostRows() const;
    void UnselectAllBut(std::vector<QString> keep);
    void EmitRowRuns(std::vector<int> const& rows);

    void ReadNewAlbumIds();
    void ReadArchiveTimes();
    void KeepArchiveTimes(std::vector<std::pair<QString, QString>> const& texts);
    void ReadCameraModels();
    void ReadSimilarMarks();

    std::shared_ptr<IDataSource> m_dataSource;
    QString m_modelId;
    int m_tilesPerRow;
    SortCommand m_sortCommand;
    // The records of the groups, compact; the rows point into them and the store keeps their texts.
    std::unique_ptr<TileRecordStore> m_store;
    std::vector<TileGroup> m_groups;
    // The records taken out of the groups for a regroup, in the order of the grid; Setup groups them
    // instead of the items it is handed while `m_takenWhole` holds.
    TileGroup m_taken;
    bool m_takenWhole = false;
    Items m_items;
    std::unique_ptr<SelectedInfoCache> m_selectedInfoCache;
    // The ids that stay selected though their records are still to come in the pages of the load
    // (a selection kept across a reload of the section in pages); selected as their pages arrive.
    QSet<QString> m_pendingSelected;
    std::set<QString> m_newAlbumIds;
    std::map<QString, std::int64_t> m_archiveTimes;
    // The archive times came with the records of this reload.
    bool m_archiveTimesRead = false;
    // The moment that the photos without an archive time count as, while the archive is loaded in
    // pages: the same for the first set-up and every page.
    std::optional<std::int64_t> m_archiveNow;
    std::map<QString, QString> m_cameraModels;
    std::map<QString, std::int64_t> m_similarClusters;
    bool m_similarClustersRead = false;
    // The section is read in pages by cluster, whose pages bring the clusters of their photos.
    bool m_clustersFromPages = false;
    // The camera models of the first page came with it (by camera, read in pages).
    bool m_camerasFromPages = false;
    std::map<QString, double> m_similarMarks;
    bool m_showNew;
    // The photo count of each stored day of a section read in pages, and the section's count.
    std::map<QString, int> m_dayCounts;
    // The photo counts, from the catalogue, of the groups that begin in the page being added, in order.
    std::vector<int> m_groupCounts;
    int m_sectionCount = 0;
    // The least photos of the next first page: a reload during a load reads as many as were held.
    int m_firstPageAtLeast = 0;
    std::unique_ptr<SectionPageLoader> m_loader;
};

} // namespace Kelvor::Brisken
