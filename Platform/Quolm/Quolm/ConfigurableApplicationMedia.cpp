/*
 * Extends the configurable application with the start-up of the processing core, either during
 * construction or when the caller later invokes InitializeCore().
 */
#include "Quolm/ConfigurableApplicationMedia.h"

#include "Hastrel/CoreManager.h"

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

namespace Kelvor::App {
namespace {

QString PluginsFolder()
{
    QString const overridden = qEnvironmentVariable("BRISKEN_PLUGINS_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins"));
}

} // namespace

ConfigurableApplicationMedia::ConfigurableApplicationMedia(int& argc, char** argv, CoreInit init)
    : ConfigurableApplication(argc, argv)
{
    // The base constructor has finished by now, so applicationDirPath() can resolve the default
    // plug-in folder. With Deferred the caller must make this call itself.
    if (init == Immediate)
        InitializeCore();
}

ConfigurableApplicationMedia::~ConfigurableApplicationMedia() = default;

void ConfigurableApplicationMedia::InitializeCore()
{
    Core::CoreManager& core = Core::CoreManager::Instance();
    QString const folder = PluginsFolder();
    // A missing folder is no error: the core instance has already been obtained, and it just gets
    // no plug-ins from here.
    if (!QFileInfo(folder).isDir())
        return;
    int const loaded = core.LoadPlugins(folder);
    VLOG(30) << "Effect plug-ins loaded: " << loaded;
}

} // namespace Kelvor::App
