/*
 * Checks what LookAndFeelManager tells its observers when the locale or theme is set. Recorder
 * keeps each notification in order, so a comparison of whole lists catches missing, repeated and
 * misordered calls alike. The parameterised test runs sequences of locales; the last test covers
 * removal and themes.
 */
#include "Quolm/ILookAndFeelObserver.h"
#include "Quolm/LookAndFeelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvor::App {
namespace {

struct Recorder : ILookAndFeelObserver {
    void OnLocaleChanged(std::string const& locale) override { locales.push_back(locale); }
    void OnThemeChanged(std::string const& theme) override { themes.push_back(theme); }
    std::vector<std::string> locales;
    std::vector<std::string> themes;
};

struct LocaleSteps {
    char const* name;
    std::vector<std::string> asked;
    std::vector<std::string> told;
};

// GoogleTest finds this through the parameter's namespace and prints the case name in place of the
// struct's raw bytes.
void PrintTo(LocaleSteps const& steps, std::ostream* out)
{
    *out << steps.name;
}

class LookAndFeelObserverTest : public ::testing::TestWithParam<LocaleSteps> {
protected:
    LookAndFeelManager manager{QString(), "theme", {"Quolm"}, {}};
};

TEST_P(LookAndFeelObserverTest, ObserversHearEachChangeOnceWithTheLocaleTaken)
{
    Recorder recorder;
    manager.AddObserver(&recorder);
    // Added twice on purpose: one change must still give one entry, not two.
    manager.AddObserver(&recorder);
    for (auto const& locale : GetParam().asked)
        manager.SetLocale(locale);
    EXPECT_EQ(recorder.locales, GetParam().told);
    // The recorder dies with the test body, before the fixture's manager, which must not be left
    // with a dangling pointer.
    manager.RemoveObserver(&recorder);
}

// The manager starts at en_US, hence no call in "unchanged". Asking for xx_XX after ru_RU reports
// en_US, the locale taken instead.
INSTANTIATE_TEST_SUITE_P(
    Steps, LookAndFeelObserverTest,
    ::testing::Values(LocaleSteps{"change", {"ru_RU"}, {"ru_RU"}},
                      LocaleSteps{"same_language_again", {"ru_RU", "ru_RU", "en_US"}, {"ru_RU", "en_US"}},
                      LocaleSteps{"unchanged", {"en_US"}, {}},
                      LocaleSteps{"not_on_offer_falls_back", {"ru_RU", "xx_XX"}, {"ru_RU", "en_US"}}));

TEST(LookAndFeelObserver, ARemovedObserverIsNotToldAndAThemeChangeIsTold)
{
    LookAndFeelManager manager(QString(), "theme", {"Quolm"}, {});
    Recorder kept;
    Recorder removed;
    manager.AddObserver(&kept);
    manager.AddObserver(&removed);
    manager.RemoveObserver(&removed);
    manager.SetLocale("ru_RU");
    manager.SetTheme("Light");
    // A real change again, since ru_RU is still current after the theme was set.
    manager.SetLocale("en_US");
    EXPECT_EQ(kept.locales, (std::vector<std::string>{"ru_RU", "en_US"}));
    EXPECT_EQ(kept.themes, std::vector<std::string>{"Light"});
    EXPECT_TRUE(removed.locales.empty());
    EXPECT_TRUE(removed.themes.empty());
}

} // namespace
} // namespace Kelvor::App
