/*
 * Checks how product values are read from the customisation file, how a test file may override
 * them, how link keys turn into addresses, and which command line counts as a restart. Most
 * customisation tests build a CustomizationBrisken from a temporary or the shipped file, and two
 * wrap it in QA::CustomizationManager. The address tests go through Application instead and need
 * the shell fixture.
 */
#include "ShellFixture.h"

#include "Brisken/BriskenMain.h"
#include "Brisken/Engine/Application/CustomizationBrisken.h"
#include "Brisken/Engine/Application/QA/CustomizationManager.h"

#include "Quolm/URLKeys.h"

#include "Velmora/Exception.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/TempDir.h"

#include <ostream>

#include <QFile>

#include <set>

using namespace Kelvor;
using Brisken::CustomizationBrisken;

namespace {

// The file is closed, and so flushed, when the function returns, so a reader may open it straight
// after. A failed ASSERT leaves only this helper, not the calling test.
void Write(QString const& path, QByteArray const& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Shared ownership, because CustomizationManager is handed the product it wraps as a shared
// pointer.
std::shared_ptr<CustomizationBrisken> Product(QString const& path)
{
    return std::make_shared<CustomizationBrisken>(ioPath(path.toStdString()));
}

TEST(CustomizationTest, AnEmptyBaseTitleFallsBackToTheProductNameWithOrganisation)
{
    TestSupport::TempDir folder;
    // The two settings ids differ on purpose: both getters must answer P1, so A1 from
    // ApplicationSettingsId does not show through.
    Write(folder.File("custom.ini"), "[Customization]\nApplicationBaseTitle=\nProductNameWithOrganization=Org App\n"
                                     "ProductSettingsId=P1\nApplicationSettingsId=A1\n");
    auto const product = Product(folder.File("custom.ini"));
    EXPECT_EQ(product->GetApplicationTitle(), "Org App");
    EXPECT_EQ(product->GetApplicationSettingsId(), "P1");
    EXPECT_EQ(product->GetProductSettingsId(), "P1");
}

TEST(CustomizationTest, TheShippedFileNamesTheProduct)
{
    CustomizationBrisken const product{ioPath(BRISKEN_CUSTOM_SETTINGS_PATH)};
    EXPECT_EQ(product.GetApplicationTitle(), "Kelvor Brisken");
    EXPECT_FALSE(product.GetSingleInstanceId().empty());
    EXPECT_EQ(product.GetStoreType(), 0);
    EXPECT_EQ(product.GetApplicationSettingsId(), product.GetProductSettingsId());
}

// The constructor itself must throw, so no object with empty values ever comes from a missing
// file.
TEST(CustomizationTest, AMissingFileIsAClearError)
{
    EXPECT_THROW(CustomizationBrisken{ioPath("/nonexistent/BriskenCustomSettings.ini")}, Core::CoreException);
}

TEST(CustomizationTest, ATestFileReplacesOnlyTheProductVersion)
{
    TestSupport::TempDir folder;
    // The second line is bait: GetProductName=Other must have no effect, and the name checked
    // below is still the wrapped product's.
    Write(folder.File("test.ini"), "GetProductVersion=9.8.7\nGetProductName=Other\n");
    auto const product = Product(QStringLiteral(BRISKEN_CUSTOM_SETTINGS_PATH));
    QA::CustomizationManager const wrapped(ioPath(folder.FileUtf8("test.ini")), product);
    Core::Version const version = wrapped.GetProductVersion();
    // A version has four parts, and those the text leaves out become 0: "9.8.7" reads as 9, 8, 7,
    // 0.
    EXPECT_EQ(version.parts, (std::array<int, 4>{9, 8, 7, 0}));
    EXPECT_EQ(wrapped.GetProductName(), product->GetProductName());
    EXPECT_EQ(wrapped.GetSingleInstanceId(), product->GetSingleInstanceId());
}

TEST(CustomizationTest, AnUnreadableTestFileIsLoggedOnceAndTheProductValuesStay)
{
    auto const product = Product(QStringLiteral(BRISKEN_CUSTOM_SETTINGS_PATH));
    // Capture starts after the product is loaded and before the manager is built, so the single
    // expected line can come only from the manager's constructor.
    TestSupport::LogCapture errors;
    QA::CustomizationManager const wrapped(ioPath("/nonexistent/test.ini"), product);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_TRUE(errors.Contains("Cannot open testing customization config file: /nonexistent/test.ini"));
    EXPECT_EQ(wrapped.GetProductVersion(), product->GetProductVersion());
}

// The set drops repeated names, so equal sizes prove that no two keys share one. The count of 38
// pins the table: adding or removing a key means changing it here too. The value 3 belongs to no
// listed key and must give an empty name.
TEST(UrlKeysTest, EveryListedValueHasItsOwnNameAndOthersNone)
{
    std::set<std::string> names;
    for (auto const& [key, name] : g_UrlKeysMap) {
        EXPECT_EQ(UrlKeyName(key), name);
        names.insert(name);
    }
    EXPECT_EQ(g_UrlKeysMap.size(), 38u);
    EXPECT_EQ(names.size(), g_UrlKeysMap.size());
    EXPECT_EQ(UrlKeyName(URLKeys::PRIVACY_POLICY_URL), "PRIVACY_POLICY_URL");
    EXPECT_EQ(UrlKeyName(static_cast<URLKeys>(3)), "");
}

class UrlAddressTest : public Brisken::Testing::ShellFixture {};

// A listed key need not have an address: PRIVACY_POLICY_URL has a name in the table but resolves
// to an empty string, just as the unlisted value 3 does. Callers therefore have to expect an empty
// address. Looking up a link by its text name must agree with looking it up by key.
TEST_F(UrlAddressTest, KeysAndLinkNamesResolveThroughTheCustomisationValues)
{
    EXPECT_TRUE(App::Application::GetUrl(URLKeys::VKONTAKTE_URL_menu).startsWith("https://"));
    EXPECT_EQ(App::Application::GetUrl(URLKeys::PRIVACY_POLICY_URL), QString()) << "no service stands behind one";
    EXPECT_EQ(App::Application::GetLinkAddress("HELP_URL_menu"), App::Application::GetUrl(URLKeys::HELP_URL_menu));
    EXPECT_EQ(App::Application::GetUrl(URLKeys::SPARKLE_APPCAST_URL), QString());
    EXPECT_EQ(App::Application::GetUrl(static_cast<URLKeys>(3)), QString());
}

struct RestartCase {
    std::vector<std::string> arguments;
    bool restart;
};

// gtest finds this by argument type and uses it to show a failing row as its command line, so it
// must stay in the same namespace as RestartCase.
void PrintTo(RestartCase const& row, std::ostream* out)
{
    for (std::string const& argument : row.arguments)
        *out << argument << " ";
}

class IsRestartTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(IsRestartTest, OnlyTheExactSwitchCounts)
{
    // A copy, because the parameter is const while argv needs writable char pointers. Those
    // pointers lead into these strings, so the vector must stay unchanged until IsRestart returns.
    // The loop takes references for the same reason. No null pointer closes argv here, so
    // IsRestart has to stop at the count.
    std::vector<std::string> arguments = GetParam().arguments;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    EXPECT_EQ(Brisken::IsRestart(static_cast<int>(argv.size()), argv.data()), GetParam().restart);
}

// The switch counts at any position, even the first, where a program name usually stands. Case
// matters, and the whole argument must match, so "--restart=1" is refused.
INSTANTIATE_TEST_SUITE_P(Arguments, IsRestartTest,
                         ::testing::Values(RestartCase{{"Brisken"}, false}, RestartCase{{"Brisken", "--restart"}, true},
                                           RestartCase{{"--restart"}, true},
                                           RestartCase{{"Brisken", "--RESTART"}, false},
                                           RestartCase{{"Brisken", "--restart=1"}, false},
                                           RestartCase{{"Brisken", "x", "--restart", "y"}, true}));

} // namespace
