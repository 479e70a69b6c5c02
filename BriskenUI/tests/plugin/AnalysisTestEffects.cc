// Small stand-ins for the analysis effects, loaded by the tests as a plug-in: the tagger reports the
// first two class names and a feature vector made from the frame, the quality effect scores a
// frame by its height and fails on frames 13 pixels high, the face detector finds one face in the middle
// quarter of the frame, the face effect describes a face by its corner, the aligner turns a photo
// upside down when it is given both of its model files.
#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectDeepAligner.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"

#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Fenwarp/ImplNames.h"
#include "Trivane/IEffectRegistrar.h"
#include "Zandry/OneInputEffect.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using namespace Kelvor;

constexpr int FAILING_HEIGHT = 13;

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

class TestAligner final : public Proc::OneInputEffect<Proc::SettingsEffectDeepAligner> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<Proc::IDataVideo>& frame) override
    {
        if (!frame || m_settings.modelPath.empty() || m_settings.horizonModelPath.empty())
            throw std::runtime_error("The test aligner needs a frame and both model files");
        auto turned = frame->Clone(Proc::IDataVideo::CloneDeep);
        for (std::size_t i = 0; i < turned->GetPlaneCount(); ++i)
            TurnPlane(turned->GetPlane(i));
        frame = turned;
    }

    static void TurnPlane(Proc::Plane plane)
    {
        int const width = plane.Width();
        std::vector<std::uint8_t> row(static_cast<std::size_t>(plane.rowBytes));
        for (int y = 0; y < (plane.rows + 1) / 2; ++y) {
            auto* top = plane.data + y * plane.stride;
            auto* bottom = plane.data + (plane.rows - 1 - y) * plane.stride;
            std::memcpy(row.data(), top, row.size());
            Mirror(bottom, top, width, plane.bytesPerPixel);
            if (top != bottom)
                Mirror(row.data(), bottom, width, plane.bytesPerPixel);
        }
    }

    // The pixels of `from` in reverse order into `to`.
    static void Mirror(std::uint8_t const* from, std::uint8_t* to, int width, int bytesPerPixel)
    {
        std::vector<std::uint8_t> copy(from, from + width * bytesPerPixel);
        for (int x = 0; x < width; ++x)
            std::memcpy(to + x * bytesPerPixel, copy.data() + (width - 1 - x) * bytesPerPixel,
                        static_cast<std::size_t>(bytesPerPixel));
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
    registrar->RegisterOneInput(
        &Proc::SettingsEffectDeepAligner::CLASS_ID, Proc::ImplNames::DEFAULT,
        [](SP<Proc::IEffectFactory const> const&, SP<Proc::IFactoryDataVideo const> const& frames) {
            return SP<Proc::IOneInputEffectVideo>(new TestAligner(frames));
        },
        nullptr);
}
