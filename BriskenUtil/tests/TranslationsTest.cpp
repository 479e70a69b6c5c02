/*
 * Switches the application-wide translation catalogue and watches one probe string change. The
 * installed locale outlives a test, so both tests finish on English.
 */
#include "BriskenUtil/Util/Translations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Tests {
namespace {

QString Expired()
{
    // Without a matching entry, translate returns the source text, which is why "Expired" stands
    // for no catalogue.
    return QCoreApplication::translate("Kelvor::Brisken::Utils", "Expired");
}

TEST(TranslationsTest, EachLocaleReplacesThePreviousCatalogue)
{
    ASSERT_TRUE(Util::InstallTranslations("ru_RU"));
    EXPECT_EQ(Expired(), QString::fromUtf8("Срок истёк"));
    ASSERT_TRUE(Util::InstallTranslations("de_DE"));
    EXPECT_EQ(Expired(), "Abgelaufen");
    // False means nothing was installed, yet the German catalogue must still be gone.
    EXPECT_FALSE(Util::InstallTranslations("en_US"));
    EXPECT_EQ(Expired(), "Expired");
    EXPECT_FALSE(Util::InstallTranslations("xx_XX"));
    EXPECT_EQ(Expired(), "Expired");
}

TEST(TranslationsTest, EveryInterfaceLanguageHasACatalogue)
{
    for (char const* locale : {"de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pt_BR", "ru_RU"}) {
        EXPECT_TRUE(Util::InstallTranslations(locale)) << locale;
        EXPECT_NE(Expired(), "Expired") << locale;
    }
    Util::InstallTranslations("en_US");
}

} // namespace
} // namespace Kelvor::Brisken::Tests
