/*
 * Joins a resource name to the per-user data folder or to the installed resources folder, without
 * checking that the file exists.
 */
#include "SorventUtil/ResourcePath.h"

#include "Quolm/Application.h"

#include <QDir>
#include <QStandardPaths>

namespace Kelvor::Sorvent {
namespace {

QString DataFolder()
{
    // Read on each call; a variable set to nothing counts as unset.
    QString const overridden = qEnvironmentVariable("BRISKEN_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

ioPath GetResourcePath(QString const& name)
{
    return FromQString(QDir(DataFolder()).filePath(name));
}

ioPath GetBundleResourcePath(QString const& name)
{
    return FromQString(QDir(App::Application::GetResourcesPath()).filePath(name));
}

} // namespace Kelvor::Sorvent
