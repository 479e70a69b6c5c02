// The segmentation on made photos: GrabCut (method 1) on a 12-megapixel photo against a plain cv::grabCut with
// the same label map and iterations, and the graph cut (method 2) on a 1-megapixel photo with strokes against a
// plain Boost.Graph Boykov-Kolmogorov max-flow over an adjacency list of the same capacities. Each reports its
// time and the process's peak resident memory beside its target; run them one at a time (--benchmark_filter) for
// a peak of their own (the graph cut's peak is taken before its peer runs).
#include "support/BenchTarget.h"
#include "support/ToneEffects.h"

#include "Dialmora/SettingsEffectSegmentation.h"
#include "Fenwarp/ImplNames.h"

#include <QPainter>

#include <benchmark/benchmark.h>
// Boost's edge iterators of adjacency lists trip GCC's maybe-uninitialized analysis inside Boost's own code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boykov_kolmogorov_max_flow.hpp>
#pragma GCC diagnostic pop
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <chrono>

using namespace Kelvor;

namespace {

// Passed to cv::grabCut only. The effect runs with the count its settings hold by default, and the
// two must agree for the ratio to compare equal work.
constexpr int GRABCUT_ITERATIONS = 5;

// A photo of a light ground with a darker, textured disc in the middle.
QImage Photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(200, 210, 190));
    // Positions come from fixed multipliers instead of random numbers, so every run cuts the same
    // picture. At 4000 by 3000 a patch is 100 by 75 pixels, and patch 1 starts at (97, 61).
    for (int i = 0; i < 300; ++i)
        painter.fillRect((i * 97) % width, (i * 61) % height, width / 40, height / 40,
                         QColor::fromHsv((i * 37) % 360, 40, 200));
    painter.setBrush(QColor(120, 40, 60));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 4);
    // The texture stays within the disc. At 4000 by 3000 the patches start between x 1500 and 2499
    // and y 1125 and 1874 and measure 50 by 37, while the disc reaches 1000 and 750 pixels from
    // the centre.
    for (int i = 0; i < 60; ++i)
        painter.fillRect(width / 2 - width / 8 + (i * 53) % (width / 4),
                         height / 2 - height / 8 + (i * 29) % (height / 4), width / 80, height / 80,
                         QColor::fromHsv((i * 23) % 360, 220, 120));
    return image;
}

// A label map one byte a pixel: certain background on a border, probably foreground in the middle rectangle,
// certain foreground at the centre, probably background elsewhere.
SP<Proc::IDataVideo> LabelMap(int width, int height)
{
    auto frame =
        Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo{std::uint32_t(width),
                                                                                       std::uint32_t(height), 1, 1});
    // A view over the frame's own plane, using its stride: what is drawn into the map lands in the
    // frame that is returned.
    cv::Mat map(height, width, CV_8UC1, frame->GetPlane(0).data, std::size_t(frame->GetPlane(0).stride));
    // Later writes cover earlier ones, so the order runs from the general label to the certain
    // ones. At 4000 by 3000 probable foreground spans x 800 to 3199 and y 600 to 2399, and certain
    // foreground x 1800 to 2199 and y 1350 to 1649.
    map.setTo(cv::GC_PR_BGD);
    map(cv::Rect(width / 5, height / 5, width * 3 / 5, height * 3 / 5)).setTo(cv::GC_PR_FGD);
    map(cv::Rect(width / 2 - width / 20, height / 2 - height / 20, width / 10, height / 10)).setTo(cv::GC_FGD);
    // The 8-pixel line is centred on the image's edge, so about half of it is clipped away and a
    // border of some four pixels remains.
    cv::rectangle(map, cv::Rect(0, 0, width, height), cv::GC_BGD, 8);
    return frame;
}

// Wraps the image's bytes without copying and only reads them; the cast is there because cv::Mat
// takes a non-const pointer. cvtColor allocates the result, which therefore does not depend on the
// image's lifetime. The line length must come from bytesPerLine, since QImage pads lines to four
// bytes: a width of 4001 gives 12003 bytes of pixels in a line of 12004.
cv::Mat Bgr(QImage const& image)
{
    cv::Mat const rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
                      std::size_t(image.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

// Linux gives ru_maxrss in KiB, hence the division. It is a high-water mark that never falls, so a
// reading covers everything the process has run so far.
double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times the effect and cv::grabCut in turn within each iteration, on the same pixels and labels.
// Only the effect's time goes to the benchmark as iteration time; the peer's appears in the
// counters.
void BM_GrabCut12MP(benchmark::State& state)
{
    int const width = 4000, height = 3000;
    QImage const image = Photo(width, height);
    auto const photo = Brisken::Bench::FrameOf(image);
    SP<Proc::IDataVideo const> const labels = LabelMap(width, height);
    cv::Mat const bgr = Bgr(image);
    Proc::SettingsEffectSegmentation settings;
    settings.method = 1;
    auto effect = Brisken::Bench::ToneEffects()->CreateTwoInput(Proc::SettingsEffectSegmentation::CLASS_ID,
                                                                Proc::ImplNames::KELVOR, {});
    effect->SetSettings(static_cast<Proc::Settings const&>(settings));
    double effectSeconds = 0, peerSeconds = 0;
    for (auto _ : state) {
        // The effect takes the map as its changeable input, so each iteration gets a deep copy of
        // the labels, made before the clock starts.
        SP<Proc::IDataVideo> map = labels->Clone(Proc::IDataVideo::CloneDeep);
        auto start = std::chrono::steady_clock::now();
        effect->Process(map, photo);
        double const seconds = Seconds(start);
        effectSeconds += seconds;

        cv::Mat mask(height, width, CV_8UC1, const_cast<std::uint8_t*>(labels->GetPlane(0).data),
                     std::size_t(labels->GetPlane(0).stride));
        // Until this clone the mask shares the bytes of labels. cv::grabCut writes its result into
        // the mask, so without the copy the next iteration would start from a finished cut.
        mask = mask.clone();
        cv::Mat backgroundModel, foregroundModel;
        start = std::chrono::steady_clock::now();
        // With GC_INIT_WITH_MASK the rectangle is ignored, which is why an empty one will do; the
        // labels come from the mask alone.
        cv::grabCut(bgr, mask, cv::Rect(), backgroundModel, foregroundModel, GRABCUT_ITERATIONS, cv::GC_INIT_WITH_MASK);
        peerSeconds += Seconds(start);
        state.SetIterationTime(seconds);
    }
    double const n = double(state.iterations());
    // The iteration count cancels out, leaving the plain ratio of times: 6 seconds against 5 gives
    // 1.2.
    Brisken::Bench::ReportTarget(state, "vsGrabCut", (effectSeconds / n) / (peerSeconds / n), 1.2, 1.2);
    Brisken::Bench::ReportPeer(state, "seconds", effectSeconds / n, "grabCut", peerSeconds / n);
    state.counters["grabCutSeconds"] = peerSeconds / n;
    // Read after both have run, so this peak includes the memory of cv::grabCut.
    state.counters["peakMiB"] = PeakMiB();
}
// Manual time makes the benchmark use the value from SetIterationTime, which leaves the cloning
// and the peer out of the reported time.
BENCHMARK(BM_GrabCut12MP)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The plain peer of the graph cut: the same capacities (colour differences of neighbours, 1024 under strokes) as
// an adjacency list with reverse edges, cut by Boost's Boykov-Kolmogorov max-flow. Returns its seconds.
double PlainBoostGraphCut(SP<Proc::IDataVideo const> const& photo, cv::Mat const& strokes)
{
    using Traits = boost::adjacency_list_traits<boost::vecS, boost::vecS, boost::directedS>;
    using Graph = boost::adjacency_list<
        boost::vecS, boost::vecS, boost::directedS,
        boost::property<boost::vertex_color_t, boost::default_color_type,
                        boost::property<boost::vertex_distance_t, long,
                                        boost::property<boost::vertex_predecessor_t, Traits::edge_descriptor>>>,
        boost::property<boost::edge_capacity_t, long,
                        boost::property<boost::edge_residual_capacity_t, long,
                                        boost::property<boost::edge_reverse_t, Traits::edge_descriptor>>>>;
    // The clock starts before the graph is built, so the result covers construction as well as the
    // flow.
    auto const start = std::chrono::steady_clock::now();
    auto const plane = photo->GetPlane(0);
    int const w = plane.Width(), h = plane.rows;
    // One vertex a pixel, row by row, plus two terminals. At 1000 by 1000 pixel (x, y) is vertex y
    // * 1000 + x, the source is 1000000 and the sink 1000001.
    Graph graph(std::size_t(w) * h + 2);
    auto const source = Traits::vertex_descriptor(std::size_t(w) * h), sink = source + 1;
    auto capacity = get(boost::edge_capacity, graph);
    auto reverse = get(boost::edge_reverse, graph);
    // The algorithm needs every edge to know its opposite, so edges are added in pairs that point
    // at each other. A one-way link still gets its reverse edge, with capacity 0.
    auto addPair = [&](std::size_t a, std::size_t b, long forward, long backward) {
        auto const e = add_edge(a, b, graph).first;
        auto const r = add_edge(b, a, graph).first;
        capacity[e] = forward;
        capacity[r] = backward;
        reverse[e] = r;
        reverse[r] = e;
    };
    auto tie = [&](int x, int y, int nx, int ny) {
        auto const* a = plane.GetOffsetPtr(x, y);
        auto const* b = plane.GetOffsetPtr(nx, ny);
        double d = 0;
        for (int c = 0; c < 3; ++c)
            d += (double(a[c]) - b[c]) * (double(a[c]) - b[c]);
        // Here d is the squared colour difference summed over three channels, and the capacity
        // falls as it grows. Equal colours give 1025; a difference of 10 in each channel gives d =
        // 300 and a capacity of 128. The added 1 keeps the link at 1 or more however far apart the
        // colours are.
        long const c = long(std::trunc(std::exp(d / 9.0 * -0.0625) * 1024.0 + 1.0));
        addPair(std::size_t(y) * w + x, std::size_t(ny) * w + nx, c, c);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::size_t const v = std::size_t(y) * w + x;
            // A pixel under a 255 stroke is tied to the source and one under 0 to the sink. Other
            // values get no terminal edge, so their side follows from their neighbours.
            if (strokes.at<std::uint8_t>(y, x) == 255)
                addPair(source, v, 1024, 0);
            else if (strokes.at<std::uint8_t>(y, x) == 0)
                addPair(v, sink, 1024, 0);
            // Linking only to the right and downwards visits each neighbouring pair once, as tie
            // sets both directions. The last column and row have no such neighbour.
            if (x < w - 1)
                tie(x, y, x + 1, y);
            if (y < h - 1)
                tie(x, y, x, y + 1);
        }
    // Only the flow value is kept, so that the call is not optimised away; the labels of the cut
    // are not read out.
    benchmark::DoNotOptimize(boost::boykov_kolmogorov_max_flow(graph, source, sink));
    // The time is taken before the graph is destroyed, so freeing it is not counted.
    return Seconds(start);
}

void BM_GraphCut1MP(benchmark::State& state)
{
    int const width = 1000, height = 1000;
    auto const photo = Brisken::Bench::FrameOf(Photo(width, height));
    auto strokes =
        Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo{std::uint32_t(width),
                                                                                       std::uint32_t(height), 1, 1});
    cv::Mat map(height, width, CV_8UC1, strokes->GetPlane(0).data, std::size_t(strokes->GetPlane(0).stride));
    // 128 matches neither label, so these pixels are left for the cut to decide. The background
    // stroke runs round the edge, and the foreground cross spans 400 to 600 both ways, inside the
    // disc of radius 250.
    map.setTo(128);
    cv::rectangle(map, cv::Rect(0, 0, width, height), 0, 4);
    cv::line(map, cv::Point(width / 2 - 100, height / 2), cv::Point(width / 2 + 100, height / 2), 255, 5);
    cv::line(map, cv::Point(width / 2, height / 2 - 100), cv::Point(width / 2, height / 2 + 100), 255, 5);
    Proc::SettingsEffectSegmentation settings;
    settings.method = 2;
    // These must equal the values drawn into the strokes, which PlainBoostGraphCut also tests for
    // literally.
    settings.foregroundLabel = 255;
    settings.backgroundLabel = 0;
    auto effect = Brisken::Bench::ToneEffects()->CreateTwoInput(Proc::SettingsEffectSegmentation::CLASS_ID,
                                                                Proc::ImplNames::KELVOR, {});
    effect->SetSettings(static_cast<Proc::Settings const&>(settings));
    SP<Proc::IDataVideo const> const strokeMap = strokes;
    double total = 0;
    for (auto _ : state) {
        // Copies the pointer, not the pixels. The photo is the first input here and the strokes
        // the second, the reverse of the GrabCut benchmark's order.
        SP<Proc::IDataVideo> frame = photo;
        auto const start = std::chrono::steady_clock::now();
        effect->Process(frame, strokeMap);
        double const seconds = Seconds(start);
        total += seconds;
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(frame.get());
    }
    double const seconds = total / double(state.iterations());
    Brisken::Bench::ReportTarget(state, "seconds", seconds, 1.0, 1.0);
    Brisken::Bench::ReportTarget(state, "peakMiB", PeakMiB(), 1024, 1024);
    // Runs once, outside the timed loop, on the same strokes through map. It has to follow the
    // peak reading above, because its adjacency list raises a mark that cannot come down again.
    double const peer = PlainBoostGraphCut(photo, map);
    state.counters["boostAdjacencyListSeconds"] = peer;
    Brisken::Bench::ReportPeer(state, "seconds", seconds, "boostAdjacencyList", peer);
    state.counters["peakMiBWithPeer"] = PeakMiB();
}
BENCHMARK(BM_GraphCut1MP)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

// Without a filter both benchmarks share one process, and the graph cut's peak then starts from
// the mark left by the 12-megapixel GrabCut.
BENCHMARK_MAIN();
