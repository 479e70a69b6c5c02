/*
 * Checks MatchTemplate in two ways: against scores worked out by hand and against OpenCV as an
 * independent reference. The table of ScoreCase values feeds one parameterised test and covers the
 * exact scores and the special results for empty vectors and unequal lengths. The separate tests
 * compare random vectors with cv::matchTemplate and pin down the flat vector and the untouched
 * inputs.
 */
#include "Elvask/MatchTemplate.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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

// GoogleTest finds this by argument-dependent lookup and prints the case name for a parameter
// instead of its contents.
void PrintTo(ScoreCase const& value, std::ostream* out)
{
    *out << value.name;
}

class MatchTemplateCases : public testing::TestWithParam<ScoreCase> {};

TEST_P(MatchTemplateCases, ScoresLikeness)
{
    EXPECT_NEAR(MatchTemplate(GetParam().image, GetParam().templ), GetParam().expected, 1e-5f);
}

// ScaledAndShifted has templ = 2 * image + 10, which a correlation ignores, so it still scores 1.
// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Examples, MatchTemplateCases,
                         testing::Values(ScoreCase{"Identical", {1, 2, 3, 4}, {1, 2, 3, 4}, 1.0f},
                                         ScoreCase{"ScaledAndShifted", {1, 2, 3, 4}, {12, 14, 16, 18}, 1.0f},
                                         ScoreCase{"Reversed", {1, 2, 3, 4}, {4, 3, 2, 1}, -1.0f},
                                         // Pearson correlation of (1, 0, 0, 1) and (1, 1, 0, 0) is 0.
                                         ScoreCase{"Unrelated", {1, 0, 0, 1}, {1, 1, 0, 0}, 0.0f},
                                         // Different lengths are different kinds of vector: even
                                         // one that holds the other exactly does not match it.
                                         ScoreCase{"ShorterTemplateHeldByTheImage", {9, 1, 2, 3, 9}, {1, 2, 3}, 0.0f},
                                         ScoreCase{"LongerTemplate", {1, 2}, {1, 2, 3}, 0.0f},
                                         ScoreCase{"EmptyTemplate", {1, 2}, {}, -1.0f},
                                         ScoreCase{"EmptyImage", {}, {1, 2}, -1.0f}),
                         [](testing::TestParamInfo<ScoreCase> const& info) { return info.param.name; });

// The score of two vectors of one length is OpenCV's normalised correlation coefficient at its one
// position, for vectors of every remainder of the four-value lanes.
TEST(MatchTemplate, EqualLengthScoreIsOpenCvsNormalisedCorrelationCoefficient)
{
    cv::RNG random(46);
    // The remainders by four are 2, 1, 3, 0 and 3.
    for (int length : {2, 5, 35, 64, 143}) {
        std::vector<float> image(static_cast<std::size_t>(length)), templ(image.size());
        for (std::size_t k = 0; k < image.size(); ++k) {
            image[k] = random.uniform(-2.0f, 2.0f);
            // Half the image plus noise gives a partial correlation, around 0.7, so neither a
            // constant 0 nor a constant 1 could pass.
            templ[k] = image[k] * 0.5f + random.uniform(-1.0f, 1.0f);
        }
        cv::Mat scores;
        // Both matrices are headers over the vectors' own memory. With image and template of one
        // size there is a single position, so scores is 1 x 1.
        cv::matchTemplate(cv::Mat(1, length, CV_32F, image.data()), cv::Mat(1, length, CV_32F, templ.data()), scores,
                          cv::TM_CCOEFF_NORMED);
        EXPECT_NEAR(MatchTemplate(image, templ), scores.at<float>(0, 0), 1e-5f) << length;
    }
}

TEST(MatchTemplate, VectorWithoutVariationScoresZero)
{
    // Every deviation from the mean 2 is zero, which would make the plain formula 0 / 0; the
    // comparison is exact, so a NaN or a tiny remainder fails.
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
