// The image signature of one 12-megapixel photo that is already decoded (the portrait scaled to
// 4000 x 3000): the analysis's tagger step with the shipped signature parameters (the predictor's
// 256 x 256 grey copy, then the signature) beside a plain OpenCV loop doing the same work (area resize,
// grey, small copy, DCT and Fourier magnitudes).
#include "support/BenchTarget.h"

#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"
#include "Velmora/ApplicationDir.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>

using namespace Kelvor;

namespace {

// The machine is shared: OpenCV keeps to four threads on both sides.
int const THREADS = (cv::setNumThreads(4), 4);

QString const PORTRAIT = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");

QImage const& Photo()
{
    static QImage const photo = QImage(PORTRAIT)
                                    .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB888);
    return photo;
}

SP<Proc::IDataVideo> Frame()
{
    QImage const& photo = Photo();
    auto frame = Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(
        PIX_FMT_RGB24, Conf::FrameInfo{std::uint32_t(photo.width()), std::uint32_t(photo.height()), 1, 1});
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < photo.height(); ++y)
        std::copy_n(photo.constScanLine(y), photo.width() * 3, plane.GetOffsetPtr(0, y));
    return frame;
}

template <class Work>
double Time(Work&& work)
{
    auto const start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same work called plainly on the photo's pixels.
std::vector<float> PlainSignature(cv::Mat const& rgb)
{
    cv::Mat small, grey, tiny, values, frequencies;
    cv::resize(rgb, small, cv::Size(256, 256), 0, 0, cv::INTER_AREA);
    cv::cvtColor(small, grey, cv::COLOR_RGB2GRAY);
    cv::resize(grey, tiny, cv::Size(32, 32), 0, 0, cv::INTER_AREA);
    tiny.convertTo(values, CV_32F, 1.0 / 255);
    cv::dct(values, frequencies);
    std::vector<float> signature;
    for (int v = 0; v < 5; ++v)
        for (int u = 0; u + v < 5; ++u)
            if (u != 0 || v != 0)
                signature.push_back(frequencies.at<float>(v, u) * std::sqrt(float(u * u + v * v)));
    cv::Mat window, spectrum, magnitudes;
    cv::createHanningWindow(window, values.size(), CV_32F);
    cv::dft((values - cv::mean(values)[0]).mul(window), spectrum, cv::DFT_COMPLEX_OUTPUT);
    cv::Mat planes[2];
    cv::split(spectrum, planes);
    cv::magnitude(planes[0], planes[1], magnitudes);
    for (int v = 0; v <= 6; ++v)
        for (int u = -6; u <= 6; ++u)
            if (u * u + v * v <= 36 && (v > 0 || u > 0))
                signature.push_back(std::sqrt(magnitudes.at<float>(v, (u + 32) % 32)));
    return signature;
}

void BM_SignatureOfA12MegapixelPhoto(benchmark::State& state)
{
    auto& core = Core::CoreManager::Instance();
    core.LoadPlugin(TINTARA_PLUGIN);
    core.LoadPlugin(CORTIVA_PLUGIN);
    auto tagger =
        core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectAutoTagger::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    std::string const parameters = (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string();
    tagger->SetSettings(Proc::SettingsEffectAutoTagger(256, 256, 1, parameters, {"none"}));
    SP<Proc::IDataVideo> const frame = Frame();
    QImage const& photo = Photo();
    cv::Mat const rgb(photo.height(), photo.width(), CV_8UC3, const_cast<uchar*>(photo.constBits()),
                      static_cast<std::size_t>(photo.bytesPerLine()));
    double ours = 0, plain = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        ours += Time([&] {
            SP<Proc::IDataVideo> own = frame;
            tagger->Process(own);
        });
        plain += Time([&] { benchmark::DoNotOptimize(PlainSignature(rgb)); });
        length = dynamic_cast<Proc::SettingsEffectAutoTagger const&>(tagger->GetSettingsBase()).outputs.back().size();
    }
    auto const runs = static_cast<double>(state.iterations());
    Brisken::Bench::ReportTarget(state, "signature_ms", ours / runs, 10, 10);
    state.counters["plain_ms"] = plain / runs;
    Brisken::Bench::ReportPeer(state, "signature", ours, "plain", plain);
    state.counters["length"] = static_cast<double>(length);
    state.counters["threads"] = THREADS;
}

} // namespace

BENCHMARK(BM_SignatureOfA12MegapixelPhoto)->Unit(benchmark::kMillisecond)->Iterations(30);

BENCHMARK_MAIN();
