/*
 * Opens one photo and connects the parts that work on it. The constructor reads the metadata
 * first, because the frame loader takes it, then decodes the frame for the drawer, and last builds
 * the document, which needs the drawer, the metadata and the word whether the decode was reduced.
 * Errors from the drawer and the wait and saved events of the document reach the registered
 * handlers through one shared list.
 */
#include "Crestal/PhotoCore.h"

#include "Crestal/CrestalException.h"
#include "Crestal/ICoreEventHandler.h"
#include "Crestal/MetadataSettings.h"

#include "AmbrelInt/IFrameLoader.h"
#include "Fenwarp/PixFmt.h"
#include "Wendrik/DecodeLimits.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Crestal {
namespace {

// Metadata that cannot be read does not keep the photo from opening: the failure is logged and a
// holder without entries takes its place.
SP<Proc::IImageMetadata> ReadMetadata(ioPath const& path)
{
    MetadataSettings settings;
    try {
        settings.CreateMetadata(path, SP<Conf::IFormatCodecVideo const>());
        return settings.GetMetadata();
    } catch (std::exception const& e) {
        VLOG(1) << path.utf8string() << ": no metadata: " << e.what();
    }
    settings.CreateEmpty();
    return settings.GetMetadata();
}

// `reduced` tells whether the photo was too large for the decode budget and was decoded smaller.
SP<Proc::IDataVideo const> LoadUpright(ioPath const& path, SP<Proc::IImageMetadata> const& metadata, bool& reduced)
{
    // The answer is dropped here so that a reduction left over from an earlier decode is not taken
    // for one of this photo; the call after LoadFrame then speaks for this load.
    Media::TakeReducedDecode();
    if (!path.exists())
        VELMORA_THROW(CrestalException, "The photo " + path.utf8string() + " does not exist", path.utf8string());
    Proc::SettingsColorspaceConverter const conversion({PIX_FMT_RGB24, PIX_FMT_RGBA, PIX_FMT_GRAY8}, true);
    auto frame = Ambrel::GetFrameLoader()->LoadFrame(SP<Proc::IDataVideo>(), path, conversion, metadata);
    reduced = Media::TakeReducedDecode();
    if (reduced)
        LOG(WARNING) << path.utf8string() << " is shown reduced to fit the decode budget; edits cannot be saved";
    return frame;
}

} // namespace

// The handler list outlives the core for events still on their way to another thread.
struct PhotoCore::Handlers {
    // Calls the handlers from a copy, without the lock: the mutex is not recursive, so a handler
    // that registers or unregisters during its call would otherwise block itself. Such a change
    // counts from the next event on. A handler that throws is logged and the rest are still
    // called.
    template <typename Call>
    void ForEach(Call const& call)
    {
        std::vector<ICoreEventHandler*> copy;
        {
            std::lock_guard<std::mutex> lock(mutex);
            copy = list;
        }
        for (auto* handler : copy) {
            try {
                call(*handler);
            } catch (...) {
                LOG(ERROR) << "A core event handler failed";
            }
        }
    }

    void Throw(boost::exception_ptr const& error)
    {
        ForEach([&](ICoreEventHandler& handler) { handler.Throw(ICoreEventHandler::ThrowEvent{error, {}, {}}); });
    }

    // Guards `list`, whose handlers are not owned.
    std::mutex mutex;
    std::vector<ICoreEventHandler*> list;
};

SP<ICrestal> ICrestal::Create(Initializer const& initializer)
{
    return SP<ICrestal>(new PhotoCore(initializer));
}

PhotoCore::PhotoCore(Initializer const& initializer) : m_handlers(std::make_shared<Handlers>())
{
    auto const& path = initializer.filePath;
    auto const metadata = ReadMetadata(path);
    // The callbacks hold the list weakly because the drawer can live longer than the core, kept by
    // an event waiting in the executor. Once the core has released the list, lock() gives null and
    // the event is dropped.
    std::weak_ptr<Handlers> handlers = m_handlers;
    bool reduced = false;
    m_drawer = SP<PhotoDrawer>(new PhotoDrawer(LoadUpright(path, metadata, reduced), initializer.eventExecutor,
                                               initializer.statistics, [handlers](boost::exception_ptr const& error) {
                                                   if (auto alive = handlers.lock())
                                                       alive->Throw(error);
                                               }));
    PhotoDocument::Events events;
    events.wait = [handlers](bool waiting) {
        if (auto alive = handlers.lock())
            alive->ForEach([waiting](ICoreEventHandler& handler) { handler.Wait(waiting); });
    };
    events.saved = [handlers](ioPath const& source, ioPath const& written) {
        if (auto alive = handlers.lock())
            alive->ForEach([&](ICoreEventHandler& handler) {
                handler.Saved(ICoreEventHandler::SavedEvent{source.utf8string(), written.utf8string()});
            });
    };
    m_document = SP<PhotoDocument>(new PhotoDocument(path, m_drawer, metadata, std::move(events), reduced));
}

PhotoCore::~PhotoCore() = default;

// Null and a handler already in the list are ignored, so one Unregister undoes any number of
// Registers.
void PhotoCore::RegisterCoreEventHandler(ICoreEventHandler* handler)
{
    std::lock_guard<std::mutex> lock(m_handlers->mutex);
    if (handler && std::find(m_handlers->list.begin(), m_handlers->list.end(), handler) == m_handlers->list.end())
        m_handlers->list.push_back(handler);
}

void PhotoCore::UnregisterCoreEventHandler(ICoreEventHandler* handler)
{
    std::lock_guard<std::mutex> lock(m_handlers->mutex);
    auto& list = m_handlers->list;
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

} // namespace Kelvor::Crestal
