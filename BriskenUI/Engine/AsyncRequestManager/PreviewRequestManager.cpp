#include "BriskenUI/Engine/AsyncRequestManager/PreviewRequestManager.h"

#include "SorventUtil/PreviewService.h"

namespace Kelvor::Brisken {

PreviewRequestManager* PreviewRequestManager::Create(QObject* parent)
{
    return new PreviewRequestManager(parent);
}

PreviewRequestManager::PreviewRequestManager(QObject* parent) : QObject(parent)
{}

void PreviewRequestManager::Reset()
{
    Sorvent::PreviewService::Instance().ClearCache();
}

void PreviewRequestManager::CleanupCache(std::vector<ioPath> const& paths)
{
    Sorvent::PreviewService::Instance().Forget(paths);
}

} // namespace Kelvor::Brisken
