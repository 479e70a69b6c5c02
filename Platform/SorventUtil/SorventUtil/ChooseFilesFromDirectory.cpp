#include "SorventUtil/ChooseFilesFromDirectory.h"

#include "Dunmere/FormatHelperQt.h"

#include <QDir>
#include <QFileInfo>

namespace Kelvor::Sorvent {
namespace {

constexpr QDir::SortFlags ORDER = QDir::Name | QDir::LocaleAware | QDir::IgnoreCase;

void CollectImages(QDir const& folder, QStringList& found)
{
    for (auto const& file : folder.entryInfoList(QDir::Files | QDir::NoSymLinks, ORDER))
        if (Ambrel::FormatHelperQt::CanOpenFile(file.absoluteFilePath(), false))
            found.append(file.absoluteFilePath());
    for (auto const& sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, ORDER))
        CollectImages(QDir(sub.absoluteFilePath()), found);
}

} // namespace

QStringList ChooseFilesFromDirectory(QString const& directory)
{
    QStringList found;
    QFileInfo const info(directory);
    if (!info.isDir() || info.isSymLink())
        return found;
    CollectImages(QDir(info.absoluteFilePath()), found);
    return found;
}

} // namespace Kelvor::Sorvent
