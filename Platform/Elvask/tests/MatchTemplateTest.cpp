#include "Elvask/MatchTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace Kelvor::Elvask {
namespace {

struct ScoreCase {
    std::string name;
    std::vector<float> image;
    std::vector<float> templ;
    float expected;
};

void PrintTo(ScoreCase const& value, std::ostream* out)
{
    *out << value.name;
}

class MatchTemplateCases : public testing::TestWithParam<ScoreCase> {};

TEST_P(MatchTemplateCases, ScoresLikeness)
{
    EXPECT_NEAR(MatchTemplate(GetParam().image, GetParam().templ), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Examples, MatchTemplateCases,
                         testing::Values(ScoreCase{"Identical", {1, 2, 3, 4}, {1, 2, 3, 4}, 1.0f},
                                         ScoreCase{"ScaledAndShifted", {1, 2, 3, 4}, {12, 14, 16, 18}, 1.0f},
                                         ScoreCase{"Reversed", {1, 2, 3, 4}, {4, 3, 2, 1}, -1.0f},
                                         // Pearson correlation of (1, 0, 0, 1) and (1, 1, 0, 0) is 0.
                                         ScoreCase{"Unrelated", {1, 0, 0, 1}, {1, 1, 0, 0}, 0.0f},
                                         ScoreCase{"ShorterTemplateAtItsBestPlace", {9, 1, 2, 3, 9}, {1, 2, 3}, 1.0f},
                                         ScoreCase{"EmptyTemplate", {1, 2}, {}, -1.0f},
                                         ScoreCase{"EmptyImage", {}, {1, 2}, -1.0f},
                                         ScoreCase{"LongerTemplate", {1, 2}, {1, 2, 3}, -1.0f}),
                         [](testing::TestParamInfo<ScoreCase> const& info) { return info.param.name; });

// A vector of one length is the shortest slide: padding the image by one value on each side keeps
// the best position's score where the template lines up with the original.
TEST(MatchTemplate, EqualLengthScoreAgreesWithTheSlidingSearch)
{
    std::vector<float> const image{0.3f, -1.2f, 2.5f, 0.7f, 0.1f, -0.4f, 1.9f, 0.0f};
    std::vector<float> const templ{0.2f, -1.0f, 2.9f, 0.5f, 0.3f, -0.1f, 1.5f, 0.4f};
    std::vector<float> padded{-50.0f};
    padded.insert(padded.end(), image.begin(), image.end());
    padded.push_back(50.0f);
    EXPECT_NEAR(MatchTemplate(image, templ), MatchTemplate(padded, templ), 1e-5f);
    EXPECT_GT(MatchTemplate(image, templ), 0.9f);
}

TEST(MatchTemplate, VectorWithoutVariationScoresZero)
{
    EXPECT_EQ(MatchTemplate({2, 2, 2}, {1, 2, 3}), 0.0f);
}

TEST(MatchTemplate, LeavesTheVectorsUnchanged)
{
    std::vector<float> const image{0.5f, 0.25f, 1.0f};
    std::vector<float> const templ{0.5f, 0.3f, 0.9f};
    std::vector<float> const imageBefore = image, templBefore = templ;
    EXPECT_GT(MatchTemplate(image, templ), 0.9f);
    EXPECT_EQ(image, imageBefore);
    EXPECT_EQ(templ, templBefore);
}

} // namespace
} // namespace Kelvor::Elvask
