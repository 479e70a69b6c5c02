#include "Lusko/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <glog/logging.h>

#include <cerrno>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace Kelvor::App {
namespace {

bool FitsTheLimit(QString const& folder)
{
    return !folder.isEmpty() && QFile::encodeName(folder).size() <= MAX_RUNTIME_FOLDER_BYTES;
}

bool OwnedFolder(QString const& folder)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid();
}

} // namespace

bool MakeUserOnlyFolder(QString const& folder)
{
    QByteArray const native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!OwnedFolder(folder))
        return false;
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 &&
           ((info.st_mode & 0777) == 0700 || ::chmod(native.constData(), 0700) == 0);
}

namespace {

QString Fallback()
{
    QString const cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QString const underCache = cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("brisken-runtime"));
    if (FitsTheLimit(underCache) && QDir().mkpath(cache) && MakeUserOnlyFolder(underCache))
        return underCache;
    QString const underTemp = QDir(QDir::tempPath()).filePath(QStringLiteral("brisken-runtime-%1").arg(::getuid()));
    if (FitsTheLimit(underTemp) && MakeUserOnlyFolder(underTemp))
        return underTemp;
    return {};
}

} // namespace

QString UserRuntimeFolder()
{
    QString const xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (FitsTheLimit(xdg) && OwnedFolder(xdg))
        return xdg;
    QString const folder = Fallback();
    static std::once_flag warned;
    std::call_once(warned, [&] {
        LOG(WARNING) << "The runtime folder XDG_RUNTIME_DIR "
                     << (xdg.isEmpty() ? std::string("is not set") : "\"" + xdg.toStdString() + "\" cannot be used")
                     << "; running copies of Brisken meet in "
                     << (folder.isEmpty() ? std::string("no folder") : folder.toStdString()) << " instead";
    });
    return folder;
}

} // namespace Kelvor::App
