#pragma once

#include "Quolm/ISettingsManager.h"

#include <QDir>

#include <memory>

namespace Kelvor::App {

// Preferences kept in an INI file (by default the user's config folder, "Brisken/Brisken.ini").
class SettingsManager : public ISettingsManager {
public:
    static std::shared_ptr<SettingsManager> Create();
    static std::shared_ptr<SettingsManager> Create(QString const& iniFile);
    // The folder of the preferences (BRISKEN_CONFIG_DIR overrides it), made when missing.
    static QDir ConfigFolder();
    ~SettingsManager() override;

    QVariant Read(QString const& key, QVariant const& defaultValue) const override;
    void Write(QString const& key, QVariant const& value) override;
    void Remove(QString const& key) override;
    bool Contains(QString const& key) const override;
    // The folder is missing (a file may be in its place), read-only or full, or the file cannot be
    // written.
    QString WhyNotKept() const override;
    QString FileName() const;

private:
    explicit SettingsManager(QString const& iniFile);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::App
