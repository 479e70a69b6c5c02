#include "SorventUtil/ChooseFilesFromDirectory.h"

#include "AmbrelInt/FormatHelper.h"
#include "Dunmere/FormatHelperQt.h"

#include <QDir>
#include <QFileInfo>

namespace Kelvor::Sorvent {
namespace {

constexpr QDir::SortFlags ORDER = QDir::Name | QDir::LocaleAware | QDir::IgnoreCase;

void Collect(QDir const& folder, FolderImages& found)
{
    // A fresh look at each entry: the listing's own type comes from the directory entry, which a
    // name that did not survive decoding still has.
    for (auto const& listed : folder.entryInfoList(QDir::Files | QDir::System | QDir::NoSymLinks, ORDER)) {
        QFileInfo const entry(listed.absoluteFilePath());
        if (!IsNamedLikePhoto(entry))
            continue;
        if (!entry.isFile())
            found.notImages.append(entry.absoluteFilePath());
        else if (Ambrel::FormatHelperQt::CanOpenFile(entry.absoluteFilePath(), false))
            found.images.append(entry.absoluteFilePath());
    }
    for (auto const& sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, ORDER)) {
        if (IsNamedLikePhoto(sub))
            found.notImages.append(sub.absoluteFilePath());
        Collect(QDir(sub.absoluteFilePath()), found);
    }
}

} // namespace

bool IsNamedLikePhoto(QFileInfo const& entry)
{
    auto const extension = entry.suffix().toStdString();
    return !extension.empty() && !Ambrel::FormatHelper::GetFormatDescriptionForExtension(extension, false).name.empty();
}

FolderImages FindImagesInDirectory(QString const& directory)
{
    FolderImages found;
    QFileInfo const info(directory);
    if (!info.isDir() || info.isSymLink())
        return found;
    Collect(QDir(info.absoluteFilePath()), found);
    return found;
}

QStringList ChooseFilesFromDirectory(QString const& directory)
{
    return FindImagesInDirectory(directory).images;
}

} // namespace Kelvor::Sorvent
