#include "AmbrelInt/IFrameLoader.h"

#include <mutex>
#include <utility>

namespace Kelvor::Ambrel {
namespace {

std::mutex& LoaderMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IFrameLoader const>& Loader()
{
    static std::shared_ptr<IFrameLoader const> loader;
    return loader;
}

} // namespace

void RegisterFrameLoader(std::shared_ptr<IFrameLoader const> loader)
{
    std::lock_guard<std::mutex> lock(LoaderMutex());
    Loader() = std::move(loader);
}

std::shared_ptr<IFrameLoader const> GetFrameLoader()
{
    std::shared_ptr<IFrameLoader const> loader;
    {
        std::lock_guard<std::mutex> lock(LoaderMutex());
        loader = Loader();
    }
    if (!loader)
        VELMORA_THROW(FrameLoadException, "No image loader is registered: photos cannot be loaded");
    return loader;
}

} // namespace Kelvor::Ambrel
