#pragma once

#include <QString>

#include <map>

namespace Kelvor::QA {

// Command-line options meant for testing.
enum class OptionTypes : int {
    // A file whose values replace the product's customisation ("path").
    TestCustomizationConfig = 0,
    // Close the main window once the first turn of the event loop after showing it has run.
    TestQuitAfterStart = 1,
};

namespace {

// Option names by type; each translation unit holds its own identical copy.
std::map<OptionTypes, QString> const options = {
    {OptionTypes::TestCustomizationConfig, QStringLiteral("test-customization-config")},
    {OptionTypes::TestQuitAfterStart, QStringLiteral("test-quit-after-start")},
};

} // namespace
} // namespace Kelvor::QA
