// The tone effects on 12-megapixel frames (4000 x 3000) in formats 2 (RGB) and 0 (YUV 4:2:0), single-threaded:
// automatic enhancement at 50 against the same steps as plain OpenCV calls (cvtColor, CLAHE on the luma, the
// box blur, addWeighted, LUT), and the table effects against cvtColor + LUT. Each reports the peak resident
// memory of the process. With --hashes it prints a hash of each output of the tone effects at several settings
// instead (see PrintHashes), for changes that must keep the results bit-identical.
#include "support/ToneEffects.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Fenwarp/ImplNames.h"
#include "Zandry/PixelConversion.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace Kelvor;

namespace {

// Photo supplies one generated frame in the format asked for, and both sides of each comparison
// start from it: RunEffect times the project's effects, while BM_PlainEnhance and BM_PlainTable
// time OpenCV calls on the matrix from PlainInput. What is made before a loop is not timed; the
// conversions inside the plain loops are. ReportMemory then adds peak memory and time per
// megapixel. PrintHashes is a separate path, which runs the effects over a fixed list of settings,
// pictures and formats.
constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;

// The RGB frame is built once and the same object goes to every caller that asks for RGB, so a
// write to it would reach later benchmarks too. Another format is converted anew at each call.
SP<Proc::IDataVideo> Photo(PixFmt format)
{
    static SP<Proc::IDataVideo> const rgb = [] {
        QImage image(WIDTH, HEIGHT, QImage::Format_RGB888);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, WIDTH, HEIGHT);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(0.5, Qt::yellow);
        gradient.setColorAt(1, Qt::darkRed);
        painter.fillRect(image.rect(), gradient);
        for (int i = 0; i < 400; ++i)
            painter.fillRect((i * 97) % 3900, (i * 61) % 2900, 100, 100, QColor::fromHsv((i * 37) % 360, 200, 220));
        painter.end();
        return Brisken::Bench::FrameOf(image);
    }();
    if (format == PIX_FMT_RGB24)
        return rgb;
    return Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(rgb), format, Proc::Color::Black(),
                                    *Proc::IFactoryDataVideo::Default());
}

// ru_maxrss is in KiB on Linux and is the highest value since the process started, so a later
// benchmark shows at least the peak of the earlier ones. The rate counter divides 0.012 per
// iteration by the time in seconds and is then inverted: 60 ms an iteration gives 0.06 / 0.012 = 5
// ms per megapixel.
void ReportMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = usage.ru_maxrss / 1024.0;
    // Milliseconds per megapixel: the time of one iteration over the frame's 12 megapixels.
    state.counters["msPerMP"] = benchmark::Counter(WIDTH * HEIGHT / 1e9, benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}

void RunEffect(benchmark::State& state, Proc::Settings const& settings, PixFmt format)
{
    auto effect = Brisken::Bench::ToneEffects()->CreateOneInput(settings.GetClassId(), Proc::ImplNames::DEFAULT, {});
    effect->SetSettings(settings);
    auto const input = Photo(format);
    for (auto _ : state) {
        SP<Proc::IDataVideo> frame = input;
        effect->Process(frame);
        benchmark::DoNotOptimize(frame.get());
    }
    ReportMemory(state);
}

void BM_AutoEnhance(benchmark::State& state)
{
    RunEffect(state, Proc::SettingsEffectAutoEnhance(50.0), static_cast<PixFmt>(state.range(0)));
}

void BM_TableColorBalanceAuto(benchmark::State& state)
{
    Proc::SettingsEffectColorBalanceAuto s;
    s.brightness = 10;
    RunEffect(state, s, static_cast<PixFmt>(state.range(0)));
}

void BM_TableTintTemperature(benchmark::State& state)
{
    Proc::SettingsEffectTintTemperature s;
    s.temperature = 20;
    RunEffect(state, s, static_cast<PixFmt>(state.range(0)));
}

cv::Mat MatOf(SP<Proc::IDataVideo> const& frame, std::size_t plane)
{
    auto const p = frame->GetPlane(plane);
    // The matrix is a view on the plane's memory, with the plane's stride between rows; it is
    // valid only as long as the frame lives.
    return cv::Mat(p.rows, p.Width(), CV_8UC(p.bytesPerPixel), p.data, static_cast<std::size_t>(p.stride));
}

// The frame as one OpenCV matrix: packed RGB, or the three planes of 4:2:0 stacked as cvtColor reads them.
cv::Mat PlainInput(PixFmt format)
{
    // A converted frame is held only by this function and the RGB one is shared, so both branches
    // copy the pixels out of the views.
    auto const frame = Photo(format);
    if (format == PIX_FMT_RGB24)
        return MatOf(frame, 0).clone();
    // The matrix has 4500 rows of 4000 bytes: plane 0 in rows 0 to 2999, plane 1 in 3000 to 3749,
    // plane 2 in 3750 to 4499. A plane of 1500 rows by 2000 bytes becomes 750 rows of 4000, which
    // reshape allows only when its rows lie without gaps. Each target range has the size of its
    // source, otherwise copyTo would allocate a new matrix and leave this one unfilled.
    cv::Mat stacked(HEIGHT * 3 / 2, WIDTH, CV_8UC1);
    MatOf(frame, 0).copyTo(stacked.rowRange(0, HEIGHT));
    MatOf(frame, 1).reshape(1, HEIGHT / 4).copyTo(stacked.rowRange(HEIGHT, HEIGHT + HEIGHT / 4));
    MatOf(frame, 2).reshape(1, HEIGHT / 4).copyTo(stacked.rowRange(HEIGHT + HEIGHT / 4, HEIGHT * 3 / 2));
    return stacked;
}

void BM_PlainEnhance(benchmark::State& state)
{
    auto const format = static_cast<PixFmt>(state.range(0));
    cv::Mat const input = PlainInput(format);
    auto clahe = cv::createCLAHE(2.0, cv::Size(8, 8));
    cv::Mat lut(1, 256, CV_8U);
    // Values are multiplied by 1.3 and stop at 255: 100 becomes 130, and from 196 on (254.8,
    // rounded) every entry is 255.
    for (int i = 0; i < 256; ++i)
        lut.at<std::uint8_t>(i) = cv::saturate_cast<std::uint8_t>(i * 1.3);
    for (auto _ : state) {
        cv::Mat rgb, yuv, mask, soft, darker, lighter, mixed, result;
        // Assigning a matrix shares its pixels. That is enough here, since rgb is only read from
        // and the input stays the same for the next iteration.
        if (format == PIX_FMT_RGB24)
            rgb = input;
        else
            cv::cvtColor(input, rgb, cv::COLOR_YUV2RGB_I420);
        cv::cvtColor(rgb, yuv, cv::COLOR_RGB2YUV);
        std::vector<cv::Mat> planes;
        cv::split(yuv, planes);
        clahe->apply(planes[0], planes[0]);
        cv::threshold(planes[0], mask, 39, 255, cv::THRESH_BINARY);
        cv::blur(mask, soft, cv::Size(201, 201));
        cv::merge(planes, yuv);
        cv::LUT(rgb, lut, darker);
        cv::LUT(rgb, lut, lighter);
        cv::addWeighted(lighter, 0.5, darker, 0.5, 0, mixed);
        cv::cvtColor(mixed, mixed, cv::COLOR_RGB2YUV);
        cv::addWeighted(yuv, 0.5, mixed, 0.5, 0, yuv);
        cv::LUT(rgb, lut, mixed);
        cv::cvtColor(mixed, mixed, cv::COLOR_RGB2YUV);
        // The second blend halves the earlier parts again: the equalised picture and the first mix
        // end with a quarter each, the new mix with a half. From 100, 140 and 140 come first 120,
        // then 130.
        cv::addWeighted(yuv, 0.5, mixed, 0.5, 0, yuv);
        cv::cvtColor(yuv, result, cv::COLOR_YUV2RGB);
        cv::LUT(result, lut, result);
        cv::addWeighted(result, 0.5, rgb, 0.5, 0, result);
        // The result goes back to the layout of the input, so 4:2:0 pays for both conversions
        // within the timed loop.
        if (format != PIX_FMT_RGB24)
            cv::cvtColor(result, result, cv::COLOR_RGB2YUV_I420);
        benchmark::DoNotOptimize(result.data);
    }
    ReportMemory(state);
}

void BM_PlainTable(benchmark::State& state)
{
    auto const format = static_cast<PixFmt>(state.range(0));
    cv::Mat const input = PlainInput(format);
    cv::Mat lut(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i)
        lut.at<std::uint8_t>(i) = cv::saturate_cast<std::uint8_t>(i * 1.3);
    for (auto _ : state) {
        cv::Mat rgb, result;
        if (format == PIX_FMT_RGB24)
            rgb = input;
        else
            cv::cvtColor(input, rgb, cv::COLOR_YUV2RGB_I420);
        cv::LUT(rgb, lut, result);
        if (format != PIX_FMT_RGB24)
            cv::cvtColor(result, result, cv::COLOR_RGB2YUV_I420);
        benchmark::DoNotOptimize(result.data);
    }
    ReportMemory(state);
}

// One pass of the colour-space converter between the two formats (range 0 from, range 1 to).
void BM_Convert(benchmark::State& state)
{
    auto const input = Photo(static_cast<PixFmt>(state.range(0)));
    for (auto _ : state) {
        auto frame = Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(input), static_cast<PixFmt>(state.range(1)),
                                              Proc::Color::Black(), *Proc::IFactoryDataVideo::Default());
        benchmark::DoNotOptimize(frame.get());
    }
    ReportMemory(state);
}

// A gradient with coloured patches, of any size.
QImage MadeGradient(int width, int height)
{
    // Width and height have to exceed 20, since the patch offsets are taken modulo the side less
    // 20. At 301 wide they reach at most 280, and the patch ends inside.
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1, Qt::darkRed);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 40; ++i)
        painter.fillRect((i * 97) % (width - 20), (i * 61) % (height - 20), 20, 20,
                         QColor::fromHsv((i * 37) % 360, 200, 220));
    painter.end();
    return image;
}

// FNV-1a over the format, the size and the bytes of every row of every plane of the frame.
std::uint64_t HashOf(Proc::IDataVideo const& frame)
{
    std::uint64_t h = 1469598103934665603ull;
    auto const add = [&h](std::uint8_t const* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    auto const info = frame.GetFrameInfo();
    // Fixed 64-bit fields make this header 24 bytes whatever the types of the values, and it sets
    // apart frames with equal bytes but different sizes.
    std::int64_t const head[3] = {frame.GetPixelFormat(), info.width, info.height};
    add(reinterpret_cast<std::uint8_t const*>(head), sizeof head);
    for (std::size_t i = 0; i < frame.GetPlaneCount(); ++i) {
        // Only rowBytes of each row are hashed, so padding up to the stride has no effect: a
        // packed RGB row 301 pixels wide gives 903 bytes even with a stride of 904.
        auto const plane = frame.GetPlane(i);
        for (int y = 0; y < plane.rows; ++y)
            add(plane.data + y * plane.stride, static_cast<std::size_t>(plane.rowBytes));
    }
    return h;
}

// With --hashes: prints one line per output of the tone effects (automatic enhancement, tint and temperature,
// automatic balance at several settings) on two photos and an odd-sized gradient in several formats, so that a
// change that must keep the results bit-identical can be checked against the lines printed before it.
int PrintHashes()
{
    struct Source {
        char const* name;
        QImage image;
    };
    std::string const data = "/usr/lib/python3/dist-packages/skimage/data/";
    // The two photos come from the installed scikit-image package; a missing one gives a null
    // image, which the loop below checks for. The gradient is odd in both directions, so halved
    // colour planes have to round.
    std::vector<Source> const sources{{"astronaut", QImage(QString::fromStdString(data + "astronaut.png"))},
                                      {"coffee", QImage(QString::fromStdString(data + "coffee.png"))},
                                      {"gradient", MadeGradient(301, 203)}};
    std::vector<std::pair<std::string, std::shared_ptr<Proc::Settings>>> cases;
    for (double strength : {0.0, 30.0, 50.0, 100.0})
        cases.emplace_back("AutoEnhance-" + std::to_string(static_cast<int>(strength)),
                           std::make_shared<Proc::SettingsEffectAutoEnhance>(strength));
    int const tones[9][2] = {{0, 0}, {20, 0}, {-20, 0}, {0, 15}, {0, -15}, {40, 25}, {-60, -30}, {255, 0}, {7, -255}};
    for (auto const& t : tones) {
        auto s = std::make_shared<Proc::SettingsEffectTintTemperature>();
        s->temperature = t[0];
        s->tint = t[1];
        cases.emplace_back("TintTemperature-" + std::to_string(t[0]) + "/" + std::to_string(t[1]), s);
    }
    int const balances[9][3] = {{0, 0, 0}, {0, 0, 10}, {0, 0, -10}, {1, 0, 0}, {0, 1, 0},
                                {1, 1, 0}, {1, 0, 25}, {0, 1, -5},  {1, 1, 40}};
    for (auto const& b : balances) {
        auto s = std::make_shared<Proc::SettingsEffectColorBalanceAuto>();
        s->autoColor = b[0] != 0;
        s->autoTone = b[1] != 0;
        s->brightness = b[2];
        cases.emplace_back("ColorBalanceAuto-" + std::to_string(b[0]) + std::to_string(b[1]) + "/" +
                               std::to_string(b[2]),
                           s);
    }
    int outputs = 0;
    for (auto const& c : cases) {
        // One effect object handles all 15 frames of a case, in a fixed order, so anything it kept
        // from one frame to the next could show in the hashes.
        auto effect =
            Brisken::Bench::ToneEffects()->CreateOneInput(c.second->GetClassId(), Proc::ImplNames::DEFAULT, {});
        effect->SetSettings(*c.second);
        for (auto const& source : sources) {
            if (source.image.isNull()) {
                // The run ends at the first unreadable picture, but lines may be out already:
                // without coffee, the five for astronaut under the first case are printed before
                // it.
                std::fprintf(stderr, "cannot read %s\n", source.name);
                return 1;
            }
            auto const rgb = Brisken::Bench::FrameOf(source.image);
            for (int format : {2, 0, 26, 3, 28}) {
                SP<Proc::IDataVideo> frame =
                    Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(rgb), static_cast<PixFmt>(format),
                                             Proc::Color::Black(), *Proc::IFactoryDataVideo::Default());
                effect->Process(frame);
                std::printf("%s %s %d %016llx\n", c.first.c_str(), source.name, format,
                            static_cast<unsigned long long>(HashOf(*frame)));
                ++outputs;
            }
        }
    }
    // The count goes to stderr, so stdout gets the hash lines alone for a comparison. A full run
    // has 4 + 9 + 9 = 22 cases on 3 pictures in 5 formats, 330 outputs.
    std::fprintf(stderr, "%d outputs\n", outputs);
    return 0;
}

} // namespace

BENCHMARK(BM_Convert)
    ->Args({2, 5})
    ->Args({5, 2})
    ->Args({0, 2})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AutoEnhance)->Arg(PIX_FMT_RGB24)->Arg(PIX_FMT_YUV420P)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainEnhance)->Arg(PIX_FMT_RGB24)->Arg(PIX_FMT_YUV420P)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TableColorBalanceAuto)
    ->Arg(PIX_FMT_RGB24)
    ->Arg(PIX_FMT_YUV420P)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TableTintTemperature)
    ->Arg(PIX_FMT_RGB24)
    ->Arg(PIX_FMT_YUV420P)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlainTable)->Arg(PIX_FMT_RGB24)->Arg(PIX_FMT_YUV420P)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Set before either path is chosen, so OpenCV is held to one thread for the hashes as well as
    // for the measurements.
    cv::setNumThreads(1);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--hashes") == 0)
            return PrintHashes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
