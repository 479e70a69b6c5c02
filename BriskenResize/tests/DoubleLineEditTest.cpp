/*
 * Tests the text check behind the number field, then the field's own SetValue. The validator runs
 * over a table of texts, each with its own limits. The field is set from code instead of by
 * typing, and both its text and its reports are compared.
 */
#include "BriskenResize/DoubleLineEdit.h"
#include "BriskenResize/DoubleValidator.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::BriskenResize {
namespace {

struct ValidatorCase {
    int decimals;
    double maximum;
    char const* text;
    QValidator::State expected;
};

class DoubleValidatorTest : public ::testing::TestWithParam<ValidatorCase> {};

TEST_P(DoubleValidatorTest, Validate)
{
    DoubleValidator validator(nullptr);
    validator.SetDecim(GetParam().decimals);
    validator.SetMax(GetParam().maximum);
    QString text(GetParam().text);
    int position = 0;
    EXPECT_EQ(validator.validate(text, position), GetParam().expected) << GetParam().text;
    // validate takes the text by reference and could rewrite it; here it must only judge.
    EXPECT_EQ(text, QString(GetParam().text));
}

// An empty text passes, so a field can be emptied. The maximum itself passes: 10000 does, 10001
// does not. "1e3" would be 1000, within its limit, and fails for its notation; "85.0001" has more
// than three decimals and also exceeds 85.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoubleValidatorTest,
    ::testing::Values(
        ValidatorCase{0, 10000, "", QValidator::Acceptable}, ValidatorCase{0, 10000, "1920", QValidator::Acceptable},
        ValidatorCase{0, 10000, "0", QValidator::Invalid}, ValidatorCase{0, 10000, "05", QValidator::Invalid},
        ValidatorCase{0, 10000, "0.5", QValidator::Invalid}, ValidatorCase{0, 10000, "10001", QValidator::Invalid},
        ValidatorCase{0, 10000, "10000", QValidator::Acceptable},
        ValidatorCase{0, 10000, "12.", QValidator::Acceptable}, ValidatorCase{0, 10000, "12.5", QValidator::Invalid},
        ValidatorCase{3, 85, "29.7", QValidator::Acceptable}, ValidatorCase{3, 85, "84.999", QValidator::Acceptable},
        ValidatorCase{3, 85, "85.0001", QValidator::Invalid}, ValidatorCase{3, 85, "86", QValidator::Invalid},
        ValidatorCase{2, 1000, "1e3", QValidator::Invalid}));

TEST(DoubleLineEditTest, SetValueBypassesTheValidatorAndReports)
{
    DoubleLineEdit field(nullptr);
    std::vector<std::pair<bool, double>> reported;
    QObject::connect(&field, &DoubleLineEdit::valueChanged, [&](auto const& value) { reported.push_back(value); });

    field.SetValue({true, 12000});
    EXPECT_EQ(field.text(), "12000");
    // With the flag off the number is dropped: the 5 leaves an empty text and is reported as
    // {false, 0}.
    field.SetValue({false, 5});
    EXPECT_EQ(field.text(), "");

    EXPECT_EQ(reported, (std::vector<std::pair<bool, double>>{{true, 12000}, {false, 0}}));
}

} // namespace
} // namespace Kelvor::Brisken::BriskenResize
