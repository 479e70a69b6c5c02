#include "Quolm/SettingsManager.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <mutex>

namespace Kelvor::App {

struct SettingsManager::Impl {
    explicit Impl(QString const& file) : settings(file, QSettings::IniFormat) {}

    mutable std::mutex mutex;
    QSettings settings;
};

QDir SettingsManager::ConfigFolder()
{
    QString folder = qEnvironmentVariable("BRISKEN_CONFIG_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Brisken");
    QDir().mkpath(folder);
    return QDir(folder);
}

std::shared_ptr<SettingsManager> SettingsManager::Create()
{
    return Create(ConfigFolder().filePath(QStringLiteral("Brisken.ini")));
}

std::shared_ptr<SettingsManager> SettingsManager::Create(QString const& iniFile)
{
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

QString SettingsManager::FileName() const
{
    return m_impl->settings.fileName();
}

} // namespace Kelvor::App
