// Small stand-ins for the analysis effects, loaded by the tests as a plug-in: the tagger reports the
// first two class names and a feature vector made from the frame, the quality effect scores a
// frame by its height and fails on frames 13 pixels high (on every frame with the model "refusing.dat"), the face detector finds one face in the middle
// quarter of the frame, the face effect describes a face by its corner.
#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"

#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Fenwarp/ImplNames.h"
#include "Trivane/IEffectRegistrar.h"
#include "Zandry/OneInputEffect.h"

#include <stdexcept>

namespace {

using namespace Kelvor;

constexpr int FAILING_HEIGHT = 13;
constexpr char const* REFUSING_MODEL = "refusing.dat";

class TestTagger final : public Proc::OneInputEffect<Proc::SettingsEffectAutoTagger> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<Proc::IDataVideo>& frame) override
    {
        if (!frame)
            throw std::runtime_error("The test tagger needs a frame");
        std::vector<float> scores(m_settings.classNames.size(), 0.1f);
        for (std::size_t i = 0; i < scores.size() && i < 2; ++i)
            scores[i] = 0.9f;
        m_settings.tags.clear();
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (scores[i] > m_settings.threshold)
                m_settings.tags.push_back(m_settings.classNames[i]);
        auto const plane = frame->GetPlane(0);
        m_settings.outputs = {scores, {static_cast<float>(plane.rows), static_cast<float>(plane.rowBytes), 1.0f}};
    }
};

class TestQuality final : public Proc::OneInputEffect<Proc::SettingsEffectImageQualityAssessment> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<Proc::IDataVideo>& frame) override
    {
        if (!frame)
            throw std::runtime_error("The test quality effect needs a frame");
        int const height = frame->GetPlane(0).rows;
        if (height == FAILING_HEIGHT)
            throw std::runtime_error("The test quality effect refuses this frame");
        if (m_settings.modelPath == REFUSING_MODEL)
            throw std::runtime_error("The test quality effect refuses every frame");
        m_settings.score = height / 100.0;
    }
};

class TestFaceDetector final : public Proc::OneInputEffect<Proc::SettingsEffectFaceDetection> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<Proc::IDataVideo>& frame) override
    {
        if (!frame)
            throw std::runtime_error("The test face detector needs a frame");
        auto const plane = frame->GetPlane(0);
        int const width = plane.Width();
        int const height = plane.rows;
        Proc::Face face;
        face.rect = {{width / 4, height / 4}, {width * 3 / 4, height * 3 / 4}};
        m_settings.faces = {face};
    }
};

// The descriptor is the face rectangle's top-left corner in tenths.
class TestFaceDescriptor final : public Proc::OneInputEffect<Proc::SettingsEffectFaceRecognitionTrainer> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<Proc::IDataVideo>&) override
    {
        auto const& corner = m_settings.face.rect.first;
        m_settings.descriptor = {corner.x / 10.0f, corner.y / 10.0f};
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) void Registrator(Kelvor::Proc::IEffectRegistrar* registrar)
{
    using namespace Kelvor;
    registrar->RegisterOneInput(
        &Proc::SettingsEffectAutoTagger::CLASS_ID, Proc::ImplNames::DEFAULT,
        [](SP<Proc::IEffectFactory const> const&, SP<Proc::IFactoryDataVideo const> const& frames) {
            return SP<Proc::IOneInputEffectVideo>(new TestTagger(frames));
        },
        nullptr);
    registrar->RegisterOneInput(
        &Proc::SettingsEffectImageQualityAssessment::CLASS_ID, Proc::ImplNames::DEFAULT,
        [](SP<Proc::IEffectFactory const> const&, SP<Proc::IFactoryDataVideo const> const& frames) {
            return SP<Proc::IOneInputEffectVideo>(new TestQuality(frames));
        },
        nullptr);
    registrar->RegisterOneInput(
        &Proc::SettingsEffectFaceDetection::CLASS_ID, Proc::ImplNames::DEFAULT,
        [](SP<Proc::IEffectFactory const> const&, SP<Proc::IFactoryDataVideo const> const& frames) {
            return SP<Proc::IOneInputEffectVideo>(new TestFaceDetector(frames));
        },
        nullptr);
    registrar->RegisterOneInput(
        &Proc::SettingsEffectFaceRecognitionTrainer::CLASS_ID, Proc::ImplNames::DEFAULT,
        [](SP<Proc::IEffectFactory const> const&, SP<Proc::IFactoryDataVideo const> const& frames) {
            return SP<Proc::IOneInputEffectVideo>(new TestFaceDescriptor(frames));
        },
        nullptr);
}
