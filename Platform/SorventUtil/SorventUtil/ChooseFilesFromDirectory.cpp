#include "SorventUtil/ChooseFilesFromDirectory.h"

#include "AmbrelInt/FormatHelper.h"
#include "Dunmere/FormatHelperQt.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace Kelvor::Sorvent {
namespace {

struct Entry {
    QByteArray native; // the path as the file system holds it
    QString path; // decoded; names the file only when `named` is set
    QString name;
    mode_t mode = 0;
    bool named = true;
};

// Whether the text, encoded again, gives the file system's bytes back: a name that is not valid in
// the file names' encoding decodes to replacement characters, which name no file.
bool SurvivesDecoding(QByteArray const& native, QString const& decoded)
{
    return QFile::encodeName(decoded) == native;
}

// The visible entries of a folder, links left out, read on the file system's own bytes: Qt's listing
// leaves out the names that do not survive decoding, and those are the ones a caller must be told of.
std::vector<Entry> ReadFolder(QByteArray const& folder, bool folderNamed)
{
    std::vector<Entry> entries;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return entries;
    QByteArray const prefix = folder.endsWith('/') ? folder : folder + '/';
    while (dirent const* item = ::readdir(dir)) {
        QByteArray const name(item->d_name);
        if (name.startsWith('.'))
            continue;
        Entry entry;
        entry.native = prefix + name;
        struct stat status {};
        if (::lstat(entry.native.constData(), &status) != 0 || S_ISLNK(status.st_mode))
            continue;
        entry.mode = status.st_mode;
        entry.name = QFile::decodeName(name);
        entry.path = QFile::decodeName(entry.native);
        entry.named = folderNamed && SurvivesDecoding(name, entry.name);
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](Entry const& a, Entry const& b) { return collator.compare(a.name, b.name) < 0; });
    return entries;
}

bool NamedLikePhoto(Entry const& entry)
{
    return IsNamedLikePhoto(QFileInfo(entry.path));
}

// The type comes from the walk's own look at each entry, so that nothing is opened: a pipe without
// a writer would block an open.
void Collect(QByteArray const& folder, bool folderNamed, FolderImages& found)
{
    auto const entries = ReadFolder(folder, folderNamed);
    for (auto const& entry : entries) {
        if (S_ISDIR(entry.mode) || !NamedLikePhoto(entry))
            continue;
        if (!entry.named || !S_ISREG(entry.mode))
            found.notImages.append(entry.path);
        else if (Ambrel::FormatHelperQt::CanOpenFile(entry.path, false))
            found.images.append(entry.path);
    }
    for (auto const& entry : entries) {
        if (!S_ISDIR(entry.mode))
            continue;
        if (NamedLikePhoto(entry))
            found.notImages.append(entry.path);
        Collect(entry.native, entry.named, found);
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
    Collect(QFile::encodeName(QDir::cleanPath(info.absoluteFilePath())), true, found);
    return found;
}

QStringList ChooseFilesFromDirectory(QString const& directory)
{
    return FindImagesInDirectory(directory).images;
}

} // namespace Kelvor::Sorvent
