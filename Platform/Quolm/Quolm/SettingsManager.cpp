/*
 * Stores preferences through QSettings in one INI file, with a mutex around reads and writes.
 * Changes are synced to the file at once rather than at exit. WhyNotKept tests the folder and the
 * file on request and words the first obstacle it finds for the user.
 */
#include "Quolm/SettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace Kelvor::App {

struct SettingsManager::Impl {
    explicit Impl(QString const& file) : settings(file, QSettings::IniFormat) {}

    mutable std::mutex mutex;
    QSettings settings;
};

QDir SettingsManager::ConfigFolder()
{
    QString folder = qEnvironmentVariable("BRISKEN_CONFIG_DIR");
    // A variable set to an empty string counts as not set.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Brisken");
    // A failure here goes unreported; WhyNotKept later finds that the folder is missing.
    QDir().mkpath(folder);
    return QDir(folder);
}

std::shared_ptr<SettingsManager> SettingsManager::Create()
{
    return Create(ConfigFolder().filePath(QStringLiteral("Brisken.ini")));
}

std::shared_ptr<SettingsManager> SettingsManager::Create(QString const& iniFile)
{
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<SettingsManager>(new SettingsManager(iniFile));
}

SettingsManager::SettingsManager(QString const& iniFile) : m_impl(std::make_unique<Impl>(iniFile))
{}

SettingsManager::~SettingsManager() = default;

QVariant SettingsManager::Read(QString const& key, QVariant const& defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->settings.value(key, defaultValue);
}

void SettingsManager::Write(QString const& key, QVariant const& value)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->settings.setValue(key, value);
    // Without sync, QSettings would write the change at some later time, and a crash before then
    // would lose it.
    m_impl->settings.sync();
}

void SettingsManager::Remove(QString const& key)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->settings.remove(key);
    m_impl->settings.sync();
}

bool SettingsManager::Contains(QString const& key) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->settings.contains(key);
}

namespace {

QString Tr(char const* text)
{
    return QCoreApplication::translate("Kelvor::App::SettingsManager", text);
}

// Writes and removes a small file, so that a full or read-only disk is found at once, not when the
// settings are written at exit.
QString WriteRefusal(QString const& folder)
{
    // mkstemp replaces the X's in this buffer with the name it picked, so the same buffer later
    // names the file to delete.
    QByteArray pattern = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".brisken-probe-XXXXXX")));
    int const fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    char const bytes[64] = {};
    // Real bytes are written because an empty file can often still be made on a full disk. A short
    // write counts as a refusal.
    bool const written = ::write(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    // Saved now, since close and unlink may overwrite errno before the message is built.
    int const error = errno;
    ::close(fd);
    ::unlink(pattern.constData());
    return written ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString SettingsManager::WhyNotKept() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    QFileInfo const file(m_impl->settings.fileName());
    QString const folder = file.absolutePath();
    // Checked from the outside in: the folder exists, it takes a file, then the INI file itself. A
    // later test would only give a vaguer reason for an earlier failure.
    if (!QFileInfo(folder).isDir())
        return Tr("the folder %1 cannot be made (is a file in its place?)").arg(QDir::toNativeSeparators(folder));
    if (QString const why = WriteRefusal(folder); !why.isEmpty())
        return Tr("the folder %1 cannot be written: %2").arg(QDir::toNativeSeparators(folder), why);
    // An INI file that does not exist yet is no obstacle, as the folder has just proved writable.
    // The status also brings up an access error that QSettings met earlier.
    if ((file.exists() && !file.isWritable()) || m_impl->settings.status() == QSettings::AccessError)
        return Tr("the file %1 cannot be written").arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    return {};
}

QString SettingsManager::FileName() const
{
    return m_impl->settings.fileName();
}

} // namespace Kelvor::App
