#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/AsyncRequestManager/Export.h"
#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include <QPointer>

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

// Same size, suffix and base name in a folder of another name: taken as the missing file as it is.
constexpr unsigned SAME_FILE_ELSEWHERE =
    IFileFinderHandler::MatchSize | IFileFinderHandler::MatchSuffix | IFileFinderHandler::MatchBaseName;

void AddRow(std::vector<std::pair<int, int>>& ranges, int row)
{
    if (ranges.empty() || ranges.back().second + 1 != row)
        ranges.emplace_back(row, row);
    else
        ranges.back().second = row;
}

} // namespace

void ControllerBrisken::OnLostFileFound(LaunchMode mode, DataModel const& lost, IFileFinderHandler::Found const& found,
                                        bool browsed)
{
    m_impl->finder->AddLostFound(lost.path.parent_path(), found.path.parent_path());
    DataModels updates;
    std::vector<std::pair<int, int>> ranges;
    if (auto* model = m_impl->previewModel.data()) {
        auto const rows = model->data(model->index(0, 0), RoleLostData).value<LostRowList>();
        for (auto const& [row, item] : rows) {
            AddRow(ranges, row);
            if (auto* tiles = item ? item->GetItemModelRow() : nullptr)
                RepairRow(*tiles, lost, found, updates);
        }
    }
    if (!updates.empty()) {
        m_impl->dataSource->UpdateData(updates);
        for (auto const& [first, last] : ranges)
            emit m_impl->previewModel->dataChanged(m_impl->previewModel->index(first, 0),
                                                   m_impl->previewModel->index(last, 0), {});
    }
    using Crestal::IStatisticsEventHandler;
    StatParams parameters{{IStatisticsEventHandler::KEY_SELECT_FOUND_PHOTO_TYPE,
                           browsed ? IStatisticsEventHandler::VAL_SELECT_FOUND_PHOTO_TYPE_BROWSE
                                   : IStatisticsEventHandler::VAL_SELECT_FOUND_PHOTO_TYPE_AUTO}};
    SendStatistics(IStatisticsEventHandler::NAME_SELECT_FOUND_PHOTO,
                   UpdateStat(mode, updates.size(), std::move(parameters)));
}

void ControllerBrisken::RepairRow(IItemModelRow& tiles, DataModel const& lost, IFileFinderHandler::Found const& found,
                                  DataModels& updates)
{
    for (std::size_t i = 0; i < tiles.GetCount(); ++i) {
        DataModel tile = tiles.GetData(i);
        if (tile.path.exists())
            continue;
        if (tile.id == lost.id) {
            tile.path = found.path;
            tiles.SetData(i, tile);
            if (found.match == SAME_FILE_ELSEWHERE)
                updates.push_back(tile);
            else
                emit registerUpdateRequest(tile);
            continue;
        }
        auto const match = m_impl->finder->Check({tile.path, tile.file_size});
        if (match.match != SAME_FILE_ELSEWHERE)
            continue;
        // A file that another record already points to is not taken twice.
        if (!m_impl->dataSource->GetDataByPath(DataModel::FromPath({match.path})).empty())
            continue;
        tile.path = match.path;
        tiles.SetData(i, tile);
        updates.push_back(tile);
    }
}

void ControllerBrisken::OnRemoveGPSInfo(QList<QString> const& paths)
{
    std::vector<ioPath> files;
    files.reserve(static_cast<std::size_t>(paths.size()));
    for (auto const& path : paths)
        files.push_back(FromQString(path));
    m_impl->dataSource->EraseGPSInfo(files);
    RefreshModelPreview();
}

void ControllerBrisken::FindDuplicateModels(DataModels const& items, SP<Core::IProgressController> const& progress,
                                            QObject* parent, DuplicateModelsHandler handler)
{
    auto selection = items.empty() ? m_impl->dataSource->GetData(GetSelectedIds()) : items;
    auto catalogue = m_impl->dataSource->GetChildDataSimple(SystemID::AllPhotos, false);
    // The models belong to `parent`; a result arriving after it went is dropped.
    QPointer<QObject> owner(parent);
    m_impl->duplicates->FindDuplicates(std::move(selection), std::move(catalogue), progress,
                                       [this, owner,
                                        handler = std::move(handler)](DuplicateManager::Groups const& groups,
                                                                      bool stopped) {
                                           if (!owner)
                                               return;
                                           std::vector<QAbstractListModel*> models;
                                           if (!stopped) {
                                               for (auto const& group : groups) {
                                                   if (group.size() < 2)
                                                       continue;
                                                   Initialaizer init;
                                                   init.dataModels = group;
                                                   init.parent = owner.data();
                                                   auto made = CreateModel(Duplicate, init);
                                                   models.insert(models.end(), made.begin(), made.end());
                                               }
                                           }
                                           handler(std::move(models));
                                       });
}

void ControllerBrisken::OnStartMarbleo(LaunchMode mode, QStringList const& paths, QString const& current)
{
    emit openWithEditor(static_cast<int>(mode), paths, current, true);
}

void ControllerBrisken::OnStartMarbleo(LaunchMode mode, DataModel const& item)
{
    auto list = GetSelectedData(true);
    bool const listed =
        std::any_of(list.begin(), list.end(), [&item](DataModel const& other) { return other.id == item.id; });
    if (item.IsNotLost() && !listed)
        list.push_back(item);
    if (list.size() < 2 && m_impl->previewModel)
        list = PreviewData(RoleAllData).value<DataModels>();
    if (list.empty())
        return;
    QStringList paths;
    for (auto const& photo : list)
        paths << photo.path.toQString();
    OnStartMarbleo(mode, paths, item.path.toQString());
}

void ControllerBrisken::OnExport(LaunchMode mode, std::vector<QString> const& ids)
{
    Export(mode, ids, m_impl->uiController, m_impl->dataSource);
}

void ControllerBrisken::OnExport(LaunchMode mode)
{
    OnExport(mode, GetSelectedIds());
}

} // namespace Kelvor::Brisken
