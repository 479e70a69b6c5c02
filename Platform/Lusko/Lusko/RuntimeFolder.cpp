/*
 * Looks for a folder where one user's running programs can meet, trying candidates in a fixed
 * order until one passes checks of length, ownership and a real write. One Search object carries
 * the outcome through the attempts: a refusal adds a line with its reason, a success sets the
 * folder and ends the search. The result is not cached, so each call of UserRuntimeFolder searches
 * the disk again, while its warning is written once per process.
 */
#include "Lusko/RuntimeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <glog/logging.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kelvor::App {
namespace {

QString Tr(char const* text)
{
    return QCoreApplication::translate("Kelvor::App::RuntimeFolder", text);
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool FitsTheLimit(QString const& folder)
{
    // The limit counts encoded bytes, not characters, so a non-ASCII name can use it up sooner.
    // "/run/user/1000" takes 14 of the 48.
    return QFile::encodeName(folder).size() <= MAX_RUNTIME_FOLDER_BYTES;
}

// Why this user's programs cannot keep their files in `folder`; empty when they can.
QString OwnedFolderRefusal(QString const& folder)
{
    struct stat info {};
    // lstat does not follow a link, so a link to a folder is reported as not being a folder.
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return SystemReason(errno);
    if (!S_ISDIR(info.st_mode))
        return Tr("it is not a folder");
    if (info.st_uid != ::getuid())
        return Tr("it belongs to another user");
    return {};
}

// Writes and removes a small file, so that a full or read-only disk is found before a lock file or a
// socket fails in it.
QString WriteRefusal(QString const& folder)
{
    QByteArray pattern = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".brisken-probe-XXXXXX")));
    int const fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return SystemReason(errno);
    // Bytes are really written because a full disk can still let an empty file be created.
    char const bytes[64] = {};
    bool const written = ::write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    // Kept at once, since close and unlink below may overwrite errno. A failed close counts too,
    // as some file systems report a write error only there.
    int const writeError = errno;
    bool const closed = ::close(fd) == 0;
    int const closeError = errno;
    ::unlink(pattern.constData());
    if (!written)
        return SystemReason(writeError);
    return closed ? QString() : SystemReason(closeError);
}

QString TooLong()
{
    return Tr("its path is longer than a local socket's name allows (%1 bytes)").arg(MAX_RUNTIME_FOLDER_BYTES);
}

class Search {
public:
    // Shared by the attempts below; refusals add up in the order tried.
    RuntimeFolderSearch result;

    // True when `folder` was taken.
    bool TryGiven(QString const& folder)
    {
        if (!FitsTheLimit(folder))
            return Refuse(folder, TooLong());
        QString why = OwnedFolderRefusal(folder);
        if (why.isEmpty())
            why = WriteRefusal(folder);
        return why.isEmpty() ? Take(folder) : Refuse(folder, why);
    }

    // Made with mode 0700 when missing, narrowed to it when this user owns it.
    bool TryOwn(QString const& folder)
    {
        // Checked before anything is made, so a path that is too long leaves no folder behind.
        if (!FitsTheLimit(folder))
            return Refuse(folder, TooLong());
        // Makes only the parent. The last folder is left to mkdir, which gives it mode 0700 from
        // the start; a failure here shows up as a failure there.
        QDir().mkpath(QFileInfo(folder).path());
        if (!MakeUserOnlyFolder(folder)) {
            // Only the reason is asked for here. An empty answer means this user does own the
            // folder, but its mode could not be set.
            QString const why = OwnedFolderRefusal(folder);
            return Refuse(folder, why.isEmpty() ? Tr("it cannot be made private to this user") : why);
        }
        QString const why = WriteRefusal(folder);
        return why.isEmpty() ? Take(folder) : Refuse(folder, why);
    }

    // A folder that an earlier start made with mkdtemp, else a new one. Two starts that both make one
    // at the same time settle on the first by name.
    bool TryMadeInTemp()
    {
        QDir const temp(QDir::tempPath());
        QString const prefix = QStringLiteral("brisken-%1-").arg(::getuid());
        if (QString const found = Earlier(temp, prefix); !found.isEmpty())
            return Take(found);
        QByteArray pattern = QFile::encodeName(temp.filePath(prefix + QStringLiteral("XXXXXX")));
        if (!FitsTheLimit(QFile::decodeName(pattern)))
            return Refuse(temp.filePath(prefix + QStringLiteral("XXXXXX")), TooLong());
        if (!::mkdtemp(pattern.data()))
            return Refuse(temp.filePath(prefix + QStringLiteral("XXXXXX")), SystemReason(errno));
        QString const made = QFile::decodeName(pattern);
        // Searched again after making one, so that simultaneous starts agree. If they made
        // "brisken-1000-b2c3d4" and "brisken-1000-a1b2c3", both now find the second name first,
        // and the start that made the other removes its own.
        QString const first = Earlier(temp, prefix);
        if (first.isEmpty()) {
            QString const why = WriteRefusal(made);
            ::rmdir(pattern.constData());
            return Refuse(made, why);
        }
        if (first != made)
            ::rmdir(pattern.constData());
        return Take(first);
    }

private:
    QString Earlier(QDir const& temp, QString const& prefix) const
    {
        // The six question marks match the six characters mkdtemp fills in. Sorting gives every
        // start the same order, which the folder listing does not promise.
        QStringList names = temp.entryList({prefix + QStringLiteral("??????")},
                                           QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        for (QString const& name : names) {
            QString const folder = temp.filePath(name);
            struct stat info {};
            // Others can make matching names in the temporary folder, so a match must be a real
            // folder of this user with no rights for group or others. Mode 0755 is passed over
            // here, not narrowed.
            bool const own = ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
                             info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
            if (own && FitsTheLimit(folder) && WriteRefusal(folder).isEmpty())
                return folder;
        }
        return {};
    }

    bool Take(QString const& folder)
    {
        result.folder = folder;
        return true;
    }

    bool Refuse(QString const& folder, QString const& why)
    {
        result.refused << folder + QStringLiteral(": ") + why;
        return false;
    }
};

} // namespace

bool MakeUserOnlyFolder(QString const& folder)
{
    QByteArray const native = QFile::encodeName(folder);
    // An existing entry goes on to the ownership check, which also turns away files and links.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!OwnedFolderRefusal(folder).isEmpty())
        return false;
    struct stat info {};
    // The mode is read back because the umask can take bits from a new folder and an existing one
    // may have others: 0755 differs from 0700 and is narrowed by chmod.
    return ::lstat(native.constData(), &info) == 0 &&
           ((info.st_mode & 0777) == 0700 || ::chmod(native.constData(), 0700) == 0);
}

RuntimeFolderSearch FindUserRuntimeFolder()
{
    Search search;
    QString const xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (xdg.isEmpty())
        search.result.refused << QStringLiteral("XDG_RUNTIME_DIR: ") + Tr("it is not set");
    else if (search.TryGiven(xdg))
        return search.result;
    QString const cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // The added name and its slash take 16 bytes, so a cache path of up to 32 fits;
    // "/home/user/.cache" gives 33 bytes in all.
    if (!cache.isEmpty() && search.TryOwn(QDir(cache).filePath(QStringLiteral("brisken-runtime"))))
        return search.result;
    // The temporary folder is shared between users, so the uid keeps their names apart.
    QString const temp = QDir(QDir::tempPath()).filePath(QStringLiteral("brisken-runtime-%1").arg(::getuid()));
    if (!search.TryOwn(temp))
        search.TryMadeInTemp();
    return search.result;
}

QString UserRuntimeFolder()
{
    RuntimeFolderSearch const search = FindUserRuntimeFolder();
    // Empty only when XDG_RUNTIME_DIR itself was taken, because an unset variable is entered as a
    // refusal too.
    if (search.refused.isEmpty())
        return search.folder;
    static std::once_flag warned;
    std::call_once(warned, [&] {
        LOG(WARNING) << "The runtime folder XDG_RUNTIME_DIR cannot be used ("
                     << search.refused.join(QStringLiteral("; ")).toStdString()
                     << "); running copies of Brisken meet in "
                     << (search.folder.isEmpty() ? std::string("no folder") : search.folder.toStdString())
                     << " instead";
    });
    return search.folder;
}

} // namespace Kelvor::App
