#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectDeepAligner.h"
#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Dialmora/SettingsEffectDeepRestorer.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Kelvor::Proc {
namespace {

template <class S>
S Model(S settings)
{
    settings.width = 224;
    settings.height = 224;
    settings.channels = 3;
    settings.modelPath = "model.onnx";
    return settings;
}

// A change to one field of one neural class, and whether the change makes the objects unequal.
struct FieldCase {
    std::string name;
    std::function<bool()> equalAfterChange;
    bool equal;
};

void PrintTo(FieldCase const& c, std::ostream* os)
{
    *os << c.name;
}

template <class S>
FieldCase Change(std::string name, std::function<void(S&)> change, bool equal)
{
    return FieldCase{name,
                     [change] {
                         S const base = Model(S());
                         S changed = base;
                         change(changed);
                         return base.IsEqualTo(changed) && changed.IsEqualTo(base);
                     },
                     equal};
}

class NeuralSettingsFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NeuralSettingsFieldTest, ComparesTheModelFieldsOnly)
{
    EXPECT_EQ(GetParam().equalAfterChange(), GetParam().equal);
}

using Predict = SettingsEffectDeepNeuralPredict;
using Tagger = SettingsEffectAutoTagger;
using Aligner = SettingsEffectDeepAligner;
using Restorer = SettingsEffectDeepRestorer;
using Quality = SettingsEffectImageQualityAssessment;

INSTANTIATE_TEST_SUITE_P(
    Fields, NeuralSettingsFieldTest,
    ::testing::Values(Change<Predict>(
                          "PredictWidth", [](Predict& s) { s.width = 225; }, false),
                      Change<Predict>(
                          "PredictHeight", [](Predict& s) { s.height = 1; }, false),
                      Change<Predict>(
                          "PredictChannels", [](Predict& s) { s.channels = 1; }, false),
                      Change<Predict>(
                          "PredictPathPrefix", [](Predict& s) { s.modelPath = "model.onn"; }, false),
                      Change<Predict>(
                          "PredictFlag", [](Predict& s) { s.modelFlag = false; }, false),
                      Change<Predict>(
                          "PredictOutputs", [](Predict& s) { s.outputs = {{1.0f}}; }, true),
                      Change<Predict>(
                          "PredictInputShape",
                          [](Predict& s) {
                              s.inputShape = {1, 3, 224, 224};
                          },
                          true),
                      Change<Tagger>(
                          "TaggerClassNames", [](Tagger& s) { s.classNames = {"cat"}; }, true),
                      Change<Tagger>(
                          "TaggerThreshold", [](Tagger& s) { s.threshold = 0.1f; }, true),
                      Change<Tagger>(
                          "TaggerTags", [](Tagger& s) { s.tags = {"cat"}; }, true),
                      Change<Tagger>(
                          "TaggerPath", [](Tagger& s) { s.modelPath.clear(); }, false),
                      Change<Aligner>(
                          "AlignerHorizonModel", [](Aligner& s) { s.horizonModelPath = "h.onnx"; }, true),
                      Change<Restorer>(
                          "RestorerOverlap", [](Restorer& s) { s.overlapY = 8; }, true),
                      Change<Restorer>(
                          "RestorerMargins", [](Restorer& s) { s.margins.left = 4; }, true),
                      Change<Quality>(
                          "QualityScore", [](Quality& s) { s.score = 0.5; }, true),
                      Change<Quality>(
                          "QualityFlag", [](Quality& s) { s.modelFlag = false; }, false)),
    [](::testing::TestParamInfo<FieldCase> const& info) { return info.param.name; });

TEST(NeuralSettingsTest, IsValidNeedsSizesChannelsAndAPath)
{
    struct Case {
        int width, height, channels;
        std::string path;
        bool flag;
        bool valid;
    };
    for (auto const& c : std::vector<Case>{{224, 224, 3, "m.onnx", true, true},
                                           {224, 224, 3, "/x/m.dat", false, true},
                                           {-1, -1, -3, "m", true, true},
                                           {0, 224, 3, "m.onnx", true, false},
                                           {224, 0, 3, "m.onnx", true, false},
                                           {224, 224, 0, "m.onnx", true, false},
                                           {224, 224, 3, "", true, false}}) {
        Predict const settings(c.width, c.height, c.channels, c.path, c.flag);
        EXPECT_EQ(settings.IsValid(), c.valid) << c.width << "x" << c.height << "x" << c.channels << " '" << c.path;
    }
    EXPECT_FALSE(Predict().IsValid());
    EXPECT_TRUE(Predict().modelFlag);
}

TEST(NeuralSettingsTest, IsEqualToAcrossClassesFails)
{
    EXPECT_THROW(Tagger().IsEqualTo(Quality()), std::bad_cast);
    EXPECT_THROW(Quality().IsEqualTo(Predict()), std::bad_cast);
    EXPECT_THROW(Predict().IsEqualTo(SettingsEffectWhiteBalance()), std::bad_cast);
    EXPECT_THROW(SettingsEffectWhiteBalance().IsEqualTo(Predict()), std::bad_cast);
}

TEST(NeuralSettingsTest, TaggerConstructorSetsTheModelAndDefaults)
{
    Tagger const tagger(256, 128, 1, "tags.onnx", {"cat", "dog"});
    EXPECT_EQ(tagger.width, 256);
    EXPECT_EQ(tagger.height, 128);
    EXPECT_EQ(tagger.channels, 1);
    EXPECT_EQ(tagger.modelPath, "tags.onnx");
    EXPECT_TRUE(tagger.modelFlag);
    EXPECT_EQ(tagger.classNames, (std::vector<std::string>{"cat", "dog"}));
    EXPECT_EQ(tagger.threshold, 0.707f);
    EXPECT_TRUE(tagger.tags.empty());
    EXPECT_TRUE(tagger.outputs.empty());
}

TEST(NeuralSettingsTest, ClonesOwnTheirVectors)
{
    Tagger source = Model(Tagger());
    source.outputs = {{0.5f, 0.25f}};
    source.inputShape = {1, 3, 224, 224};
    source.classNames = {"cat"};
    std::unique_ptr<Settings> const clone(source.Clone());
    auto& copy = dynamic_cast<Tagger&>(*clone);
    copy.outputs[0][0] = 9.0f;
    copy.inputShape.push_back(1);
    copy.classNames[0] = "dog";
    EXPECT_EQ(source.outputs[0][0], 0.5f);
    EXPECT_EQ(source.inputShape.size(), 4u);
    EXPECT_EQ(source.classNames[0], "cat");
    EXPECT_EQ(&copy.GetClassId(), &Tagger::CLASS_ID);
}

TEST(NeuralSettingsTest, TheAbstractBaseKeepsTheUncomparedIsEqualTo)
{
    Predict const predict = Model(Predict());
    SettingsEffectDeepNeuralBase const& base = predict;
    EXPECT_TRUE(base == Model(Tagger()));
    try {
        base.SettingsEffectDeepNeuralBase::IsEqualTo(predict);
        FAIL();
    } catch (std::logic_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Not implemented comparison for settings CLASS_ID=EFFECT_DEEP_NEURAL_PREDICT");
    }
}

TEST(WhiteBalanceSettingsTest, GreyColoursAreEmptyAndColoursCompareWhole)
{
    struct Case {
        Color color;
        bool empty;
    };
    for (auto const& c : std::vector<Case>{{Color::Black(), true},
                                           {Color(128, 128, 128, 0), true},
                                           {Color(128, 128, 128, 255), true},
                                           {Color(128, 128, 129), false},
                                           {Color(0, 1, 0), false}})
        EXPECT_EQ(SettingsEffectWhiteBalance(c.color).IsEmpty(), c.empty) << int(c.color.r) << "," << int(c.color.b);
    SettingsEffectWhiteBalance const defaults;
    EXPECT_EQ(defaults.color, Color(0, 0, 0, 255));
    EXPECT_FALSE(defaults.IsEqualTo(SettingsEffectWhiteBalance(Color(0, 0, 0, 254))));
    EXPECT_TRUE(defaults.IsEqualTo(SettingsEffectWhiteBalance(Color(0, 0, 0))));
}

} // namespace
} // namespace Kelvor::Proc
