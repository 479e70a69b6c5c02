/*
 * Checks typed reads of product settings against a temporary ini file. The parameterised test uses
 * a manager of its own; the last test goes through the one held by Application, which it has to
 * clear again.
 */
#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

namespace Kelvor::App {
namespace {

struct StoredValue {
    char const* name;
    QVariant stored; // invalid: nothing stored
    int intDefault;
    int expectedInt;
    bool boolDefault;
    bool expectedBool;
};

class ProductSettingsTest : public ::testing::TestWithParam<StoredValue> {};

TEST_P(ProductSettingsTest, TypedReadsFallBackToTheDefaultForMissingOrForeignValues)
{
    TestSupport::TempDir dir;
    auto settings = SettingsManager::Create(dir.File("Product.ini"));
    StoredValue const& value = GetParam();
    // An invalid variant skips the write, so the key is truly absent rather than stored as an
    // empty value.
    if (value.stored.isValid())
        settings->Write("CountPreviewOnRow", value.stored);
    EXPECT_EQ(settings->ReadInt("CountPreviewOnRow", value.intDefault), value.expectedInt);
    EXPECT_EQ(settings->ReadBool("CountPreviewOnRow", value.boolDefault), value.expectedBool);
}

// Each row reads one stored value both ways. "wide" is neither number nor flag, so both defaults
// return (4 and true); "true" reads as a flag but not as a number, so the integer default 3
// returns while the flag overrides its default false.
INSTANTIATE_TEST_SUITE_P(Values, ProductSettingsTest,
                         ::testing::Values(StoredValue{"missing", QVariant(), 4, 4, true, true},
                                           StoredValue{"number", QVariant(5), 4, 5, false, false},
                                           StoredValue{"one", QVariant(1), 4, 1, false, true},
                                           StoredValue{"text", QVariant("wide"), 4, 4, true, true},
                                           StoredValue{"flag", QVariant("true"), 3, 3, false, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(ProductSettings, AnIntegerWrittenByNameIsReadBackAfterReopening)
{
    TestSupport::TempDir dir;
    Application::SetProductSettingsManager(SettingsManager::Create(dir.File("Product.ini")));
    Application::GetProductSettingsManager()->WriteInt("CountPreviewOnRow", 5);
    Application::SetProductSettingsManager(SettingsManager::Create(dir.File("Product.ini")));
    // The default 3 differs from the written 5, so a lost value cannot pass for a stored one.
    EXPECT_EQ(Application::GetProductSettingsManager()->ReadInt("CountPreviewOnRow", 3), 5);
    // The manager is static state: clearing it keeps it from reaching later tests or outliving
    // this test's folder object.
    Application::SetProductSettingsManager(nullptr);
}

} // namespace
} // namespace Kelvor::App
