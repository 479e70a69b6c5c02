/*
 * Forwards to the process's single PreviewService and keeps no state of its own. The constructor
 * gives the service its store and the destructor takes it away again.
 */
#include "BriskenUI/Engine/AsyncRequestManager/PreviewRequestManager.h"

#include "SorventUtil/PreviewService.h"

#include <utility>

namespace Kelvor::Brisken {

PreviewRequestManager* PreviewRequestManager::Create(std::shared_ptr<Ambrel::IPreviewSimpleSource const> store,
                                                     QObject* parent)
{
    return new PreviewRequestManager(std::move(store), parent);
}

PreviewRequestManager::PreviewRequestManager(std::shared_ptr<Ambrel::IPreviewSimpleSource const> store, QObject* parent)
    : QObject(parent)
{
    Sorvent::PreviewService::Instance().SetStore(std::move(store));
}

PreviewRequestManager::~PreviewRequestManager()
{
    // Clears the store whoever set it, so two managers must not overlap: the first one destroyed
    // would leave the other without its store.
    Sorvent::PreviewService::Instance().SetStore(nullptr);
}

void PreviewRequestManager::Reset()
{
    Sorvent::PreviewService::Instance().ClearCache();
}

void PreviewRequestManager::CleanupCache(std::vector<ioPath> const& paths)
{
    Sorvent::PreviewService::Instance().Forget(paths);
}

} // namespace Kelvor::Brisken
