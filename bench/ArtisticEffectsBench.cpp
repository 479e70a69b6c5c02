// The blending kernels, the implode warp and the bokeh blur on 12-megapixel frames (4000 x 3000),
// single-threaded, against plain OpenCV: BlendPlane and BlendRGBA32 against cv::addWeighted on the same bytes,
// the implode effect (building its map and remapping) against building the same map and cv::remap, and the
// bokeh blur of the portrait scaled to 12 megapixels against cv::resize to its working size, cv::filter2D with
// the same disc, cv::resize back and cv::blendLinear through a mask. Each row times both sides in the same
// iterations and prints ours_ms, peer_ms, their ratio, the target ratio and the peak resident memory.
#include "support/ToneEffects.h"

#include "Dialmora/SettingsEffectBlurBokeh.h"
#include "Dialmora/SettingsEffectImplode.h"
#include "Fenwarp/ImplNames.h"
#include "Tintara/BlendSSE2.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QImage>

#include <chrono>

#include <sys/resource.h>

using namespace Kelvor;

namespace {

constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;

// OpenCV would spread its work over threads; both sides of every row run on one.
int const g_singleThreaded = [] {
    cv::setNumThreads(1);
    return 1;
}();

cv::Mat Noise(int type, unsigned seed)
{
    cv::Mat m(HEIGHT, WIDTH, type);
    cv::theRNG().state = seed;
    cv::randu(m, 0, 256);
    return m;
}

double MillisecondsOf(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// One row: runs `ours` and then `peer` in every iteration, and reports the mean milliseconds of each (ours_ms,
// peer_ms), ours over the peer's (ratio) and the ratio it is to stay within (target_ratio), with the peak memory.
template <class Ours, class Peer>
void Row(benchmark::State& state, Ours ours, Peer peer)
{
    double oursTotal = 0, peerTotal = 0;
    for (auto _ : state) {
        auto const start = std::chrono::steady_clock::now();
        ours();
        auto const middle = std::chrono::steady_clock::now();
        peer();
        auto const end = std::chrono::steady_clock::now();
        oursTotal += MillisecondsOf(middle - start);
        peerTotal += MillisecondsOf(end - middle);
    }
    double const n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursTotal / n;
    state.counters["peer_ms"] = peerTotal / n;
    state.counters["ratio"] = peerTotal > 0 ? oursTotal / peerTotal : 0;
    state.counters["target_ratio"] = 1.5;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// BlendPlane at alpha 128 against addWeighted with the same weights, on the bytes of a three-byte frame.
void BM_BlendPlaneRow(benchmark::State& state)
{
    cv::Mat dst = Noise(CV_8UC3, 1), src = Noise(CV_8UC3, 2);
    Row(
        state,
        [&] {
            BlendPlane(dst.data, static_cast<std::int32_t>(dst.step), src.data, static_cast<std::int32_t>(src.step),
                       WIDTH * 3, HEIGHT, 128);
        },
        [&] { cv::addWeighted(src, 128 / 255.0, dst, 127 / 255.0, 0, dst); });
}

// BlendRGBA32 at global alpha 200 against addWeighted with the weights of an opaque source. The peer does less:
// one pair of weights for every byte, where ours weighs each pixel by its source and destination alpha and divides
// by the alpha it gives (peer_same_bytes_percent: how many of ours it gives on these pixels). Its time is that of
// OpenCV's AVX2 kernel, which it chooses at run time (about twice its SSE4.1 one's speed: OPENCV_CPU_DISABLE=AVX2
// shows it).
void BM_BlendRGBA32Row(benchmark::State& state)
{
    cv::Mat dst = Noise(CV_8UC4, 3), src = Noise(CV_8UC4, 4);
    auto ours = [&](cv::Mat& to) {
        BlendRGBA32(to.data, static_cast<std::int32_t>(to.step), src.data, static_cast<std::int32_t>(src.step), WIDTH,
                    HEIGHT, 200);
    };
    auto peer = [&](cv::Mat& to) { cv::addWeighted(src, 200 / 255.0, to, 55 / 255.0, 0, to); };
    cv::Mat oursOnce = dst.clone(), peerOnce = dst.clone();
    ours(oursOnce);
    peer(peerOnce);
    double const same = static_cast<double>(cv::countNonZero(cv::Mat(oursOnce == peerOnce).reshape(1)));
    Row(
        state, [&] { ours(dst); }, [&] { peer(dst); });
    state.counters["peer_same_bytes_percent"] = 100.0 * same / static_cast<double>(oursOnce.total() * 4);
}

SP<Proc::IDataVideo> Frame()
{
    cv::Mat const noise = Noise(CV_8UC3, 5);
    Conf::FrameInfo info;
    info.width = WIDTH;
    info.height = HEIGHT;
    auto frame = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_RGB24, info);
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < HEIGHT; ++y)
        std::copy(noise.ptr(y), noise.ptr(y) + WIDTH * 3, plane.data + y * plane.stride);
    return frame;
}

// The pinch map of the implode effect at strength 60, built and applied with cv::remap.
void RemapSameMap(cv::Mat const& src)
{
    float const cx = WIDTH * 0.5f, cy = HEIGHT * 0.5f, a = 0.6f;
    cv::Mat mapX(HEIGHT, WIDTH, CV_32FC1), mapY(HEIGHT, WIDTH, CV_32FC1), out;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            float const u = x / cx - 1, v = y / cy - 1, r = std::sqrt(u * u + v * v);
            float sx = float(x), sy = float(y);
            if (r < 1) {
                double const rd = r;
                float const f = static_cast<float>(2 * rd * rd * rd - 3 * rd * rd + 1) * a + 1;
                sx = cx * (u * f + 1);
                sy = cy * (v * f + 1);
            }
            mapX.at<float>(y, x) = sx;
            mapY.at<float>(y, x) = sy;
        }
    cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    benchmark::DoNotOptimize(out.data);
}

// The implode effect (its map and the remapping) against building the same map and cv::remap.
void BM_ImplodeRow(benchmark::State& state)
{
    auto const frame = Frame();
    cv::Mat const src = Noise(CV_8UC3, 5);
    auto effect = Brisken::Bench::ToneEffects()->CreateOneInput(Proc::SettingsEffectImplode::CLASS_ID,
                                                                Proc::ImplNames::DEFAULT, {});
    effect->SetSettings(
        static_cast<Proc::Settings const&>(Proc::SettingsEffectImplode(60, Proc::SettingsEffectImplode::Mode(0))));
    Row(
        state,
        [&] {
            SP<Proc::IDataVideo> work = frame;
            effect->Process(work);
            benchmark::DoNotOptimize(work.get());
        },
        [&] { RemapSameMap(src); });
}

// The portrait scaled to 4000 x 3000, three bytes a pixel, red first.
QImage Photo12MP()
{
    QImage const photo("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
    if (photo.isNull())
        return {};
    return photo.scaled(WIDTH, HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

// The bokeh blur with a disc of 5 % of the working copy's shorter side at full blend, against the same work in
// plain OpenCV: resize to the working size (512 x 384), filter2D with the disc the effect convolves with (19 x
// 19), resize back and blendLinear of photo and blur through a brightness mask.
void BM_BokehRow(benchmark::State& state)
{
    QImage const photo = Photo12MP();
    if (photo.isNull()) {
        state.SkipWithError("the portrait of python3-skimage is missing");
        return;
    }
    auto const frame = Brisken::Bench::FrameOf(photo);
    auto effect = Brisken::Bench::ToneEffects()->CreateOneInput(Proc::SettingsEffectBlurBokeh::CLASS_ID,
                                                                Proc::ImplNames::DEFAULT, {});
    Proc::SettingsEffectBlurBokeh settings;
    settings.generator.shape = 0;
    settings.generator.string1 = "64x64";
    settings.blend = 1.0;
    effect->SetSettings(static_cast<Proc::Settings const&>(settings));

    cv::Mat const image(HEIGHT, WIDTH, CV_8UC3, const_cast<uchar*>(photo.constBits()),
                        static_cast<std::size_t>(photo.bytesPerLine()));
    int const side = 19;
    cv::Mat disc = cv::Mat::zeros(side, side, CV_32F);
    cv::circle(disc, {side / 2, side / 2}, side / 2, cv::Scalar(1), cv::FILLED, cv::LINE_AA);
    disc /= cv::sum(disc)[0];
    cv::Mat grey, weights, inverse;
    cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
    grey.convertTo(weights, CV_32F, 1 / 255.0);
    inverse = 1.0f - weights;
    Row(
        state,
        [&] {
            SP<Proc::IDataVideo> work = frame;
            effect->Process(work);
            benchmark::DoNotOptimize(work.get());
        },
        [&] {
            cv::Mat small, blurred, large, out;
            cv::resize(image, small, {512, 384}, 0, 0, cv::INTER_AREA);
            cv::filter2D(small, blurred, -1, disc);
            cv::resize(blurred, large, {WIDTH, HEIGHT}, 0, 0, cv::INTER_LINEAR);
            cv::blendLinear(image, large, inverse, weights, out);
            benchmark::DoNotOptimize(out.data);
        });
}

} // namespace

BENCHMARK(BM_BlendPlaneRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendRGBA32Row)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BokehRow)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
