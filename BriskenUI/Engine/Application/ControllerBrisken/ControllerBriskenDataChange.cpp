#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenHelper.h"
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenUtil/Statistics.h"
#include "BriskenUtil/Util/OffThreadRunner.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include <glog/logging.h>

#include <algorithm>
#include <cstddef>
#include <map>

namespace Kelvor::Brisken {
namespace {

// Updates of more records than this (the undo of a large batch) are written off the GUI thread, so
// that the interface goes on painting and reading the catalogue meanwhile.
constexpr std::size_t OFF_THREAD_UPDATE_RECORDS = 500;
// ... in parts of this many records, each in a transaction of its own: the interface waits for the
// catalogue at most while one part is written, which on a busy machine is a fraction of a second for
// 500 (0.3 s seen in the sanitizer build beside a full load) and a twentieth of one for this many.
constexpr std::size_t UPDATE_PART_RECORDS = 100;

// A record whose file is gone is one the sender read before the photo moved on (a refresh of a file
// that a rename took away gives the record back as it was): it must not take the row back to a path
// that names nothing. Such a record is kept only while its row still names its path.
DataModels WithoutOutdated(IDataSource const& source, DataModels const& models)
{
    IDataSource::IdList gone;
    for (auto const& item : models)
        if (!item.id.isEmpty() && !item.path.empty() && !item.path.exists())
            gone.push_back(item.id);
    if (gone.empty())
        return models;
    DataModels rows;
    try {
        rows = source.GetData(std::move(gone));
    } catch (DataSourceNoDataException const&) {
        return models;
    }
    std::map<QString, ioPath> stored;
    for (auto const& row : rows)
        stored.emplace(row.id, row.path);
    DataModels current;
    for (auto const& item : models) {
        auto const row = stored.find(item.id);
        if (row != stored.end() && !(item.path == row->second) && !item.path.exists()) {
            LOG(WARNING) << "An update of " << item.path.utf8string() << ", which is gone, is dropped: its row names "
                         << row->second.utf8string();
            continue;
        }
        current.push_back(item);
    }
    return current;
}

// Writes the records that are not outdated, in parts, and returns them.
DataModels WriteUpdates(IDataSource const& source, DataModels const& models)
{
    DataModels current;
    auto const write = [&] {
        current = WithoutOutdated(source, models);
        for (std::size_t done = 0; done < current.size(); done += UPDATE_PART_RECORDS) {
            auto const first = current.begin() + static_cast<std::ptrdiff_t>(done);
            auto const size = std::min(UPDATE_PART_RECORDS, current.size() - done);
            source.UpdateData({first, first + static_cast<std::ptrdiff_t>(size)});
        }
    };
    if (models.size() <= OFF_THREAD_UPDATE_RECORDS)
        write();
    else
        Util::OffThreadRunner::Run(write);
    return current;
}

} // namespace

void ControllerBrisken::OnBeforeDataUpdated(DataModels const& models)
{
    for (auto const& item : models)
        emit resetWorkspaceControllerCache(item.path.utf8string());
    emit cleanupCache(models);
}

void ControllerBrisken::OnDataUpdated(DataModels const& models)
{
    if (models.empty())
        return;
    DataModels const current = WriteUpdates(*m_impl->dataSource, models);
    if (current.empty())
        return;
    SetPreviewData(QVariant::fromValue(current), RoleUpdateData);
    // Only a list led by a user tag changes what the tree shows: its name and count.
    if (IsTag(current.front().id))
        UpdateTreeItem(current.front().id);
}

void ControllerBrisken::OnDataWasRenamed(LaunchMode mode, DataModel const& before, DataModel const& after)
{
    StatParams parameters{
        {Crestal::IStatisticsEventHandler::KEY_RENAME_TYPE, Crestal::IStatisticsEventHandler::VAL_RENAME_TYPE_TEXT}};
    SendStatistics(Crestal::IStatisticsEventHandler::NAME_RENAME_ITEMS,
                   UpdateStat(after.type, UpdateStat(mode, 1, std::move(parameters))));
    auto& undo = *m_impl->undo;
    undo.ItemStart(IUndo::Action::Rename, GetUndoTarget(before.type), false);
    undo.AddDataRename(before, after.name);
    undo.ItemStop(false);
    EmitDataUpdated(CheckStateReason::DataWasRenamed, {after.id});
}

void ControllerBrisken::OnReshowDemo()
{
    m_impl->applicationSettings->ResetShownDemo();
    ControllerBriskenHelper::ShowMessageBox(Util::AlertBox::Information, QObject::tr("Attention"),
                                            QObject::tr("Demo mode is on!"), QMessageBox::Ok);
    BriskenState const state = m_impl->uiController.GetCurrentState();
    if (state == BriskenState::ViewArchivePhoto || state == BriskenState::ViewPhotoAddedToAlbum)
        return;
    m_impl->tours.ShowDemo(IsViewPhotoState(state) ? DemoInfoProvider::DemoTypes::VIEW_PHOTO_FIRST_START
                                                   : DemoInfoProvider::DemoTypes::FIRST_START,
                           DemoInfoProvider::StartMode::Deferred);
}

// The grid keeps the new order and sorts and groups its items again; without a grid nothing changes.
void ControllerBrisken::OnSortModelByChangeRequest(SortCommand const& command)
{
    if (!m_impl->previewModel)
        return;
    SetPreviewData(QVariant::fromValue(command), RoleSortCommand);
    emit sortModelByChangeDone(command);
}

} // namespace Kelvor::Brisken
