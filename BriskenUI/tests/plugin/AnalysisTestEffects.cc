// Small stand-ins for the analysis effects, loaded by the tests as a plug-in: the tagger reports the
// first two class names and a feature vector made from the frame, the quality effect scores a
// frame by its height and fails on frames 13 pixels high (on every frame with the model "refusing.dat"), the face detector finds one face in the middle
// quarter of the frame, the face effect describes a face by its corner. Besides, an image reader of
// probe files tells by the frame it makes which kind of thread decoded them, and the quality effect
// can be made to take as long as a large photo takes on a busy system.
#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"

#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Dialmora/SettingsEffectVideoIO.h"
#include "Fenwarp/ImplNames.h"
#include "Trivane/IEffectRegistrar.h"
#include "Trivane/IEffectVideoIO.h"
#include "Velmora/Interruption.h"
#include "Zandry/OneInputEffect.h"

#include <sched.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

using namespace Kelvor;

constexpr int FAILING_HEIGHT = 13;
constexpr char const* REFUSING_MODEL = "refusing.dat";
// While this variable names a file, the quality effect works on frames 17 pixels high for up to two minutes,
// a part of a millisecond at a time, and makes the file when it begins; it stops when the work is
// interrupted.
constexpr int SLOW_HEIGHT = 17;
constexpr char const* SLOW_MARK_VARIABLE = "BRISKENUI_TEST_SLOW_QUALITY";
// A probe file is one whose name begins so (a JPEG that the real decoders refuse, whose metadata is read).
// Its frame is 20 pixels high when it is decoded by a thread of ordinary priority, and 40 pixels high when
// by a thread of the idle scheduling class.
constexpr char const PROBE_NAME[] = "probe";
constexpr int PROBE_HEIGHT = 20;
constexpr int PROBE_IDLE_HEIGHT = 40;

void WorkSlowly()
{
    char const* const mark = std::getenv(SLOW_MARK_VARIABLE);
    if (!mark)
        return;
    std::ofstream(mark) << "began";
    auto const end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < end) {
        Core::CheckInterruption();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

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
        if (height == SLOW_HEIGHT)
            WorkSlowly();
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

class ProbeReader final : public Proc::OneInputEffect<Proc::SettingsEffectVideoIO, Proc::IEffectVideoIO> {
public:
    using OneInputEffect::OneInputEffect;

    void SetMetadata(SP<Proc::IImageMetadata> const&) override {}
    void SetBlob(SP<IBlob const> const&) override {}
    // The frame describes itself; the format is left as made.
    void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>& format) override
    {
        if (!format)
            format = Conf::IFormatCodecVideo::Create();
    }

private:
    void Work(SP<Proc::IDataVideo>& frame) override
    {
        auto const slash = m_settings.string1.rfind('/');
        if (m_settings.string1.compare(slash == std::string::npos ? 0 : slash + 1, sizeof PROBE_NAME - 1, PROBE_NAME) !=
            0)
            throw std::runtime_error("The probe reader reads probe files only");
        Conf::FrameInfo info;
        info.width = 24;
        info.height = sched_getscheduler(0) == SCHED_IDLE ? PROBE_IDLE_HEIGHT : PROBE_HEIGHT;
        info.aspectNumerator = 1;
        info.aspectDenominator = 1;
        frame = m_frames->CreateFrame(PIX_FMT_RGB24, info);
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
        &Proc::SettingsEffectVideoIO::CLASS_ID, "test probe",
        [](SP<Proc::IEffectFactory const> const&, SP<Proc::IFactoryDataVideo const> const& frames) {
            return SP<Proc::IOneInputEffectVideo>(new ProbeReader(frames));
        },
        nullptr);
}
