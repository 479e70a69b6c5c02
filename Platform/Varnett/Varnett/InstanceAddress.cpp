/*
 * Works out the common path from which the names of the lock file and the socket are made. The
 * constructor hashes the catalogue folder, lets PrivateFolder make and check the user's folder,
 * and joins the shortened identifier and part of the hash to it. A folder that cannot be used
 * leaves as an exception, so a constructed address lies in a folder that passed CheckPrivate.
 */
#include "Varnett/InstanceAddress.h"

#include "Varnett/RuntimeFolderException.h"

#include "Lusko/RuntimeFolder.h"
#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace Kelvor::App {
namespace {

// A relative override is resolved against the working directory: "data" set in /home/a gives
// /home/a/data. Symbolic links are not resolved, so two paths to one folder count as two
// catalogues.
QString CatalogueFolder()
{
    QString const overridden = qEnvironmentVariable("BRISKEN_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir(overridden).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The identifier as a file name, cut so that the socket's name fits a local socket's limit.
QString SafeName(QString const& id)
{
    // "my app/1" becomes "my_app_1": a slash must not survive, or the name would point into a
    // subfolder.
    constexpr int MAX_NAME = 24;
    QString name;
    for (QChar const c : id.left(MAX_NAME))
        name += (c.isLetterOrNumber() || c == '.' || c == '-') ? c : QChar('_');
    return name;
}

// Folder and reason go into TagRefused as a single line, because RuntimeFolderException::Refused
// splits that text at line breaks.
[[noreturn]] void ThrowUnusable(QString const& folder, QString const& why)
{
    BOOST_THROW_EXCEPTION(
        AddStack(RuntimeFolderException()
                 << TagDescription("Cannot use the instance folder " + folder.toStdString() + ": " + why.toStdString())
                 << TagFilename(folder.toStdString())
                 << RuntimeFolderException::TagRefused((folder + ": " + why).toStdString())));
}

void CheckPrivate(QString const& folder)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link at this path fails the folder test below
    // even when it points to a folder.
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        ThrowUnusable(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        ThrowUnusable(folder, QCoreApplication::translate("Kelvor::App::RuntimeFolder", "it is not a folder"));
    // The mask 077 picks the rights of group and others: 0700 leaves 0 and passes, 0750 leaves 050
    // and is refused.
    if (info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        VELMORA_THROW(InstanceFolderException,
                      "The instance folder " + folder.toStdString() + " is open to other users; refused",
                      folder.toStdString());
}

} // namespace

QString InstanceFolderException::UserText() const
{
    auto tr = [](char const* text) { return QCoreApplication::translate("Kelvor::App::InstanceAddress", text); };
    return tr("Brisken cannot start: the folder in which its running copies find each other is not private to "
              "you.") +
           "\n" + Folder() + "\n\n" +
           tr("Other users could reach Brisken through it. Make the folder yours alone (for example with "
              "\"chmod 700\" on it) or remove it, then start Brisken again.");
}

QString InstanceAddress::PrivateFolder()
{
    QString const base = UserRuntimeFolder();
    if (base.isEmpty()) {
        // The search is run again here for its list of reasons, since UserRuntimeFolder returned
        // just an empty path.
        QString const refused = FindUserRuntimeFolder().refused.join('\n');
        BOOST_THROW_EXCEPTION(
            AddStack(RuntimeFolderException()
                     << TagDescription("No runtime folder of this user's own can be made: " + refused.toStdString())
                     << RuntimeFolderException::TagRefused(refused.toStdString())));
    }
    QString const folder = QDir(base).filePath(QStringLiteral("Brisken-%1").arg(::getuid()));
    // An existing folder is accepted, since an earlier start may have made it. mkdir does not
    // change its mode or owner, so CheckPrivate has to run in both cases.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        ThrowUnusable(folder, QString::fromLocal8Bit(std::strerror(errno)));
    CheckPrivate(folder);
    return folder;
}

InstanceAddress::InstanceAddress(QString const& id)
{
    // The hash gives a path of any length a fixed size. At most 24 + 1 + 12 = 37 characters follow
    // the folder, 42 with ".sock".
    QByteArray const catalogue = QCryptographicHash::hash(CatalogueFolder().toUtf8(), QCryptographicHash::Sha1);
    m_base = QDir(PrivateFolder()).filePath(SafeName(id) + '-' + QString::fromLatin1(catalogue.toHex().left(12)));
}

} // namespace Kelvor::App
