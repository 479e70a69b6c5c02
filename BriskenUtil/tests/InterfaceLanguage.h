#pragma once

#include "BriskenUtil/Util/Translations.h"
#include "Quolm/Application.h"

#include <QString>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Tests {

// Switches the interface language (look and feel and the utilities' catalogue) for one test and
// back to English afterwards.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(QString const& locale) { Set(locale); }
    ~InterfaceLanguage() { Set(QStringLiteral("en_US")); }
    InterfaceLanguage(InterfaceLanguage const&) = delete;
    InterfaceLanguage& operator=(InterfaceLanguage const&) = delete;

private:
    static void Set(QString const& locale)
    {
        App::Application::GetLookAndFeel()->SetLocale(locale.toStdString());
        Util::InstallTranslations(locale);
    }
};

} // namespace Kelvor::Brisken::Tests
