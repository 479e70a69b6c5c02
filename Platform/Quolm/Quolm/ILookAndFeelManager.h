#pragma once

#include <string>
#include <vector>

namespace Kelvor::App {

class ILookAndFeelObserver;

// The look of the application: its interface language and theme.
class ILookAndFeelManager {
public:
    // Setting names of the chosen language and theme, and their fallbacks.
    static constexpr char const* locale_key = "locale";
    static constexpr char const* theme_key = "theme";
    static constexpr char const* localeUnknown = "";
    static constexpr char const* themeDark = "DarkBrisken";

    virtual ~ILookAndFeelManager() = default;
    // Locale name of the interface language, such as "en_US" or "ru_RU".
    virtual std::string locale() const = 0;
    // Observers are told after a change of language or theme; each removes itself before it dies.
    virtual void SetLocale(std::string const& locale) = 0;
    virtual void AddObserver(ILookAndFeelObserver* observer) = 0;
    virtual void RemoveObserver(ILookAndFeelObserver* observer) = 0;

    virtual std::vector<std::string> availableLocales() const { return {"en_US", "ru_RU"}; }
    virtual std::vector<std::string> availableThemes() const { return {}; }
    virtual std::string theme() const { return {}; }
    virtual void SetTheme(std::string const&) {}
    // The style sheet of the current theme, UTF-8; empty when the theme has none.
    virtual std::string styleSheet() const { return {}; }
};

} // namespace Kelvor::App
