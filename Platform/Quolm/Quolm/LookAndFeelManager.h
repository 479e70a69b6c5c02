#pragma once

#include "Quolm/ILookAndFeelManager.h"

#include <QString>

#include <list>
#include <memory>
#include <string>

namespace Kelvor::App {

// Language and theme of the program. A language installs, for each module of the list, the Qt
// translation ":/<Module>/translations/<Module>_<locale>.qm" ("qt" takes Qt's own catalogue); a
// theme is the style sheet ":/Quolm/themes/<theme>.qss".
class LookAndFeelManager : public ILookAndFeelManager {
public:
    LookAndFeelManager(QString const& resourcesPath, std::string const& themeSettingName,
                       std::list<std::string> const& modules, std::list<std::string> const& unused);
    ~LookAndFeelManager() override;

    std::string locale() const override;
    // A locale that is not on offer falls back to "en_US".
    void SetLocale(std::string const& locale) override;
    void AddObserver(ILookAndFeelObserver* observer) override;
    void RemoveObserver(ILookAndFeelObserver* observer) override;
    std::vector<std::string> availableLocales() const override;
    std::vector<std::string> availableThemes() const override;
    std::string theme() const override;
    void SetTheme(std::string const& theme) override;
    std::string styleSheet() const override;

    // How many translation catalogues the current language installed.
    int InstalledCatalogues() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::App
