#pragma once

#include <string>

namespace Kelvor::App {

// The look of the application; here, its interface language.
class ILookAndFeelManager {
public:
    virtual ~ILookAndFeelManager() = default;
    // Locale name of the interface language, such as "en_US" or "ru_RU".
    virtual std::string locale() const = 0;
    virtual void SetLocale(std::string const& locale) = 0;
};

} // namespace Kelvor::App
