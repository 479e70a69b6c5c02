/*
 * Opens an INI file through QSettings and returns its values as text, turning failures to open or
 * parse it into exceptions at construction.
 */
#include "Quolm/ConfigFile.h"

#include <QFileInfo>
#include <QSettings>

namespace Kelvor::App {

struct ConfigFile::Impl {
    explicit Impl(QString const& file) : settings(file, QSettings::IniFormat) {}
    QSettings settings;
};

ConfigFile::ConfigFile(ioPath const& file)
{
    QString const name = file.toQString();
    QFileInfo const info(name);
    // QSettings treats a missing file as an empty one and reports no error, so existence and
    // readability have to be checked before it is built.
    if (!info.isFile() || !info.isReadable())
        VELMORA_THROW(OpenFileError, "Cannot open " + name.toStdString(), name.toStdString());
    m_impl = std::make_unique<Impl>(name);
    if (m_impl->settings.status() != QSettings::NoError)
        VELMORA_THROW(OpenFileError, "Cannot read " + name.toStdString(), name.toStdString());
}

ConfigFile::~ConfigFile() = default;

bool ConfigFile::Contains(std::string const& key) const
{
    return m_impl->settings.contains(QString::fromStdString(key));
}

std::string ConfigFile::Text(std::string const& key) const
{
    return m_impl->settings.value(QString::fromStdString(key)).toString().toStdString();
}

} // namespace Kelvor::App
