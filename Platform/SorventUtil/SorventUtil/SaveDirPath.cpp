/*
 * Writes a folder to the settings, doing nothing when the path or key is empty.
 */
#include "SorventUtil/SaveDirPath.h"

#include "Quolm/Application.h"

#include <QFileInfo>

namespace Kelvor::Sorvent {

void SaveDirPath(QString const& path, std::string const& key)
{
    if (path.isEmpty() || key.empty())
        return;
    QFileInfo const info(path);
    // A path that does not exist is no file either and is stored whole.
    auto const folder = info.isFile() ? info.absolutePath() : info.absoluteFilePath();
    App::Application::GetSettingsManager()->Write(QString::fromStdString(key), folder);
}

} // namespace Kelvor::Sorvent
