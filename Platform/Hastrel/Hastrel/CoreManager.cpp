/*
 * Builds the one set of factories the process shares and fills its effect factory, first with the
 * generic effects and then with those of plug-in libraries. The same object serves as effect
 * factory and as registrar, so what a plug-in registers can be created at once through a factory
 * pointer handed out earlier.
 */
#include "Hastrel/CoreManager.h"

#include "Hastrel/CodecFactory.h"
#include "Hastrel/EffectFactory.h"

#include "Velmora/Exception.h"
#include "Zandry/GenericEffects.h"

#include <QDir>
#include <QLibrary>

#include <glog/logging.h>

#include <list>
#include <mutex>

namespace Kelvor::Core {

struct CoreManager::Impl {
    SP<Proc::EffectFactory> effects = Proc::EffectFactory::Create();
    SP<Proc::IFactoryDataVideo const> frames = Proc::IFactoryDataVideo::Default();
    // Members are built in the order of declaration, so `frames` has to stay above this line.
    SP<Media::CodecFactory> codecs = Media::CodecFactory::Create(frames);
    // Guards only the list below; the effect factory has a lock of its own.
    std::mutex pluginMutex;
    std::list<std::unique_ptr<QLibrary>> plugins;
};

CoreManager& CoreManager::Instance()
{
    static CoreManager instance;
    return instance;
}

CoreManager::CoreManager() : m_impl(std::make_unique<Impl>())
{
    Proc::RegisterGenericEffects(*m_impl->effects);
}

// The plug-in libraries stay loaded, since effects they made may outlive any owner: a QLibrary
// object unloads nothing when it is destroyed, only unload() does.
CoreManager::~CoreManager() = default;

SP<Proc::IEffectFactory const> CoreManager::GetEffectFactory() const
{
    return m_impl->effects;
}

Proc::IEffectRegistrar& CoreManager::GetEffectRegistrar()
{
    return *m_impl->effects;
}

SP<Media::ICodecFactory const> CoreManager::GetCodecFactory() const
{
    return m_impl->codecs;
}

SP<Proc::IFactoryDataVideo const> CoreManager::GetFrameFactory() const
{
    return m_impl->frames;
}

void CoreManager::LoadPlugin(QString const& path)
{
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        VELMORA_THROW(CoreException,
                      "Cannot load effect plug-in " + path.toStdString() + ": " + library->errorString().toStdString(),
                      path.toStdString());
    // The cast checks nothing: the export must have exactly this signature, and C linkage to be
    // found by its plain name.
    auto registrator = reinterpret_cast<Proc::RegistratorFunction>(library->resolve("Registrator"));
    if (!registrator)
        VELMORA_THROW(CoreException, "The effect plug-in " + path.toStdString() + " exports no Registrator",
                      path.toStdString());
    registrator(m_impl->effects.get());
    // Locked only after the registrator has run, so a plug-in that loads another one from there
    // does not lock the mutex twice.
    std::lock_guard<std::mutex> lock(m_impl->pluginMutex);
    m_impl->plugins.push_back(std::move(library));
}

int CoreManager::LoadPlugins(QString const& folder)
{
    int loaded = 0;
    for (auto const& entry : QDir(folder).entryInfoList(QDir::Files)) {
        // Judges by the file name alone; a library that is no plug-in passes here and fails in
        // LoadPlugin.
        if (!QLibrary::isLibrary(entry.fileName()))
            continue;
        // Caught per file, so one failure does not end the loop: of three libraries, one without a
        // Registrator, the result is 2.
        try {
            LoadPlugin(entry.absoluteFilePath());
            ++loaded;
        } catch (std::exception const& e) {
            LOG(WARNING) << DescriptionOrDefault(e);
        }
    }
    return loaded;
}

} // namespace Kelvor::Core
