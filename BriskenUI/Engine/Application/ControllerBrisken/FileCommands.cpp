#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"

namespace Kelvor::Brisken {

void ControllerBrisken::OnRemoveGPSInfo(QList<QString> const& paths)
{
    std::vector<ioPath> files;
    files.reserve(static_cast<std::size_t>(paths.size()));
    for (auto const& path : paths)
        files.push_back(FromQString(path));
    m_impl->dataSource->EraseGPSInfo(files);
    RefreshModelPreview();
}

} // namespace Kelvor::Brisken
