#include "Varnett/InstanceAddress.h"

#include "Lusko/RuntimeFolder.h"
#include "Velmora/Exception.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace Kelvor::App {
namespace {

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
    constexpr int MAX_NAME = 24;
    QString name;
    for (QChar const c : id.left(MAX_NAME))
        name += (c.isLetterOrNumber() || c == '.' || c == '-') ? c : QChar('_');
    return name;
}

void CheckPrivate(QString const& folder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        VELMORA_THROW(InstanceFolderException, "Cannot use the instance folder " + folder.toStdString(),
                      folder.toStdString());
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
    if (base.isEmpty())
        VELMORA_THROW(InstanceFolderException, "No runtime folder of this user's own can be made",
                      QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString());
    QString const folder = QDir(base).filePath(QStringLiteral("Brisken-%1").arg(::getuid()));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    CheckPrivate(folder);
    return folder;
}

InstanceAddress::InstanceAddress(QString const& id)
{
    QByteArray const catalogue = QCryptographicHash::hash(CatalogueFolder().toUtf8(), QCryptographicHash::Sha1);
    m_base = QDir(PrivateFolder()).filePath(SafeName(id) + '-' + QString::fromLatin1(catalogue.toHex().left(12)));
}

} // namespace Kelvor::App
