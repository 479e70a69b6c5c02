#include "BriskenUtil/Util/ColouredSignatureMatch.h"

#include "Elvask/MatchTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Kelvor::Brisken {
namespace {

constexpr double PI = 3.14159265358979323846;

// Eight correlated values, then the a and b of two cells of the given chromas and hues (degrees).
std::vector<float> Signature(std::vector<float> values, double chroma1, double hue1, double chroma2, double hue2)
{
    for (auto [chroma, hue] : {std::pair{chroma1, hue1}, std::pair{chroma2, hue2}}) {
        values.push_back(static_cast<float>(chroma * std::cos(hue * PI / 180)));
        values.push_back(static_cast<float>(chroma * std::sin(hue * PI / 180)));
    }
    return values;
}

std::vector<float> const SHAPES{1, 2, 3, 4, 5, 6, 7, 8};
// Correlates with SHAPES by about 0.95: in the band where colours are checked.
std::vector<float> const NEAR_SHAPES{1, 3, 2, 4, 5, 7, 6, 8};
// Correlates with SHAPES by about 0.99: above it.
std::vector<float> const CLOSE_SHAPES{1, 2, 3, 4, 5, 6, 7, 8.6f};

struct Case {
    std::string name;
    std::vector<float> a;
    std::vector<float> b;
    bool kept; // the correlation kept, else 0
};

TEST(ColouredSignatureMatchTest, HuesApartPartFramesThatCorrelateInTheBandAndNoneElse)
{
    float const inBand = Elvask::MatchTemplate(SHAPES, NEAR_SHAPES);
    ASSERT_GT(inBand, 0.91f);
    ASSERT_LT(inBand, COLOURS_CHECKED_BELOW);
    ASSERT_GT(Elvask::MatchTemplate(SHAPES, CLOSE_SHAPES), COLOURS_CHECKED_BELOW);
    for (Case const& c : std::vector<Case>{
             {"same hues", Signature(SHAPES, 40, 100, 30, -60), Signature(NEAR_SHAPES, 40, 110, 30, -50), true},
             {"hues 30 degrees apart", Signature(SHAPES, 40, 100, 30, -60), Signature(NEAR_SHAPES, 40, 130, 30, -30),
              false},
             {"apart across the half turn", Signature(SHAPES, 40, 170, 30, 170),
              Signature(NEAR_SHAPES, 40, -160, 30, -160), false},
             {"within the limit across the half turn", Signature(SHAPES, 40, 170, 30, 170),
              Signature(NEAR_SHAPES, 40, -170, 30, -170), true},
             {"a grey copy", Signature(SHAPES, 40, 100, 30, -60), Signature(NEAR_SHAPES, 0, 0, 0, 0), true},
             {"pale cells", Signature(SHAPES, 10, 100, 8, -60), Signature(NEAR_SHAPES, 11, -80, 9, 120), true},
             {"one clear cell apart, weighed against a clear one alike", Signature(SHAPES, 60, 100, 15, -60),
              Signature(NEAR_SHAPES, 60, 105, 15, 20), true},
             {"above the band", Signature(SHAPES, 40, 100, 30, -60), Signature(CLOSE_SHAPES, 40, -80, 30, 120), true},
         }) {
        float const expected = Elvask::MatchTemplate(std::vector<float>(c.a.begin(), c.a.end() - 4),
                                                     std::vector<float>(c.b.begin(), c.b.end() - 4));
        EXPECT_FLOAT_EQ(MatchColouredSignatures(c.a, c.b, 4), c.kept ? expected : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(MatchColouredSignatures(c.b, c.a, 4), c.kept ? expected : 0.0f) << c.name << ", swapped";
    }
}

// Without colour values, or for vectors that cannot be split, the likeness is the plain correlation.
TEST(ColouredSignatureMatchTest, VectorsWithoutColoursScoreAsTheirCorrelation)
{
    std::vector<float> const a = Signature(SHAPES, 40, 100, 30, -60), b = Signature(NEAR_SHAPES, 40, 130, 30, -30);
    EXPECT_FLOAT_EQ(MatchColouredSignatures(a, b, 0), Elvask::MatchTemplate(a, b));
    EXPECT_EQ(MatchColouredSignatures(a, SHAPES, 4), Elvask::MatchTemplate(a, SHAPES));
    EXPECT_EQ(MatchColouredSignatures({}, a, 4), Elvask::MatchTemplate({}, a));
    std::vector<float> const colours{1, 2, 3, 4};
    EXPECT_EQ(MatchColouredSignatures(colours, colours, 4), Elvask::MatchTemplate(colours, colours));
}

} // namespace
} // namespace Kelvor::Brisken
