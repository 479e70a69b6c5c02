/*
 * Deletes files left by interrupted saves, folder by folder. A file goes only after passing the
 * wildcard, the exact name pattern, the file kind check and the catalogue callback, in that order.
 */
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/EditLeftoverSweeper.h"

#include <glog/logging.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Kelvor::Brisken {

EditLeftoverSweeper::EditLeftoverSweeper(IsCatalogued isCatalogued) : m_isCatalogued(std::move(isCatalogued))
{}

bool EditLeftoverSweeper::IsLeftoverName(QString const& name)
{
    // Matches .brisken-edit-3fa-a.jpg, but not .brisken-edit--a.jpg, which has no hex digit.
    static QRegularExpression const pattern("^\\.brisken-edit-[0-9a-f]+-[^/]+$");
    return pattern.match(name).hasMatch();
}

int EditLeftoverSweeper::Sweep(std::vector<ioPath> const& folders) const
{
    int removed = 0;
    for (auto const& folder : folders)
        removed += SweepFolder(folder);
    return removed;
}

int EditLeftoverSweeper::SweepFolder(ioPath const& folder) const
{
    QDir const dir(folder.toQString());
    // An empty path must be turned away here: QDir takes an empty string as the current directory,
    // which would then be swept.
    if (folder.empty() || !dir.exists())
        return 0;
    int removed = 0;
    for (auto const& info : dir.entryInfoList({".brisken-edit-*"}, QDir::Files | QDir::Hidden | QDir::System)) {
        // isFile follows links, so a link to a file is ruled out by isSymLink.
        if (!IsLeftoverName(info.fileName()) || info.isSymLink() || !info.isFile())
            continue;
        ioPath const path = FromQString(info.filePath());
        if (m_isCatalogued(path))
            continue;
        if (!QFile::remove(info.filePath())) {
            LOG(WARNING) << "Cannot remove the leftover of an interrupted save: " << path.utf8string();
            continue;
        }
        LOG(INFO) << "Removed the leftover of an interrupted save: " << path.utf8string();
        ++removed;
    }
    return removed;
}

} // namespace Kelvor::Brisken
