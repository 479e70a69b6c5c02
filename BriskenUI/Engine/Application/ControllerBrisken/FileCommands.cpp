/*
 * Two controller commands: one strips GPS data from files given by path, the other exports items
 * by id and falls back to the current selection when no ids are given.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Engine/AsyncRequestManager/Export.h"

namespace Kelvor::Brisken {

void ControllerBrisken::OnRemoveGPSInfo(QList<QString> const& paths)
{
    std::vector<ioPath> files;
    files.reserve(static_cast<std::size_t>(paths.size()));
    for (auto const& path : paths)
        files.push_back(FromQString(path));
    // An empty list still reaches the data source, and the preview is still refreshed.
    m_impl->dataSource->EraseGPSInfo(files);
    RefreshModelPreview();
}

void ControllerBrisken::OnExport(LaunchMode mode, std::vector<QString> const& ids)
{
    Export(mode, ids, m_impl->uiController, m_impl->dataSource);
}

void ControllerBrisken::OnExport(LaunchMode mode) { OnExport(mode, GetSelectedIds()); }

} // namespace Kelvor::Brisken
