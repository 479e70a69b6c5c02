/*
 * Separates a photo into foreground and background with a minimum cut on a grid graph. Stroke
 * pixels are tied to the source or the sink, and neighbouring pixels are tied to each other more
 * strongly the more alike they are. The capacities have to be filled and handed to the graph
 * before the flow is computed, and only then can each pixel's side be read and written as a label.
 * A stop request along the way ends the work with the caller's frame handle unchanged.
 */
#include "Tintara/GridGraph.h"
#include "Tintara/EffectBase.h"
#include "Tintara/GridGraphProgressController.h"

#include "Dialmora/SettingsEffectSegmentation.h"
#include "GridCut/GridGraph_2D_4C_MT.h"
#include "Trivane/FilterException.h"
#include "Trivane/ProgressControllerStub.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Kelvor::Proc::GridGraph {
namespace {

using Graph = GridGraph_2D_4C_MT<short, short, short>;

constexpr int THREADS = 12;
constexpr int BLOCK_SIZE = 640;
// A finite tie, slightly below the 1025 between two equal neighbours, so the cut may still place a
// stroked pixel on the other side when that costs less.
constexpr short STROKE_CAPACITY = 1024;

// The six capacity arrays of one preparation, row by row.
struct Capacities {
    // All entries start at zero, which leaves unmarked pixels without a terminal tie and border
    // pixels without links out of the grid. Pixel (x, y) is at index y * w + x.
    explicit Capacities(std::size_t n) : source(n), sink(n), left(n), right(n), up(n), down(n) {}
    std::vector<short> source, sink, left, right, up, down;
};

// Takes a squared difference of zero or more. 0 gives 1025, 16 gives 377 and very large values
// give 1, so neighbours are never fully disconnected and the result fits a short.
short NeighbourCapacity(double squaredDifference)
{
    return static_cast<short>(std::trunc(std::exp(squaredDifference * -0.0625) * 1024.0 + 1.0));
}

class GridGraphImpl : public EffectBaseTwoInput<ITwoInputEffectVideo, SettingsEffectSegmentation> {
public:
    // The stub lets the progress calls run without a null check when no controller has been set.
    GridGraphImpl(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseTwoInput(std::move(factory_), frameFactory_), progressController(new Core::ProgressControllerStub)
    {}

    void SetProgressController(SP<Core::IProgressController> const& controller) override
    {
        progressController = controller;
    }

    void UpdateStatistic(Core::Property& p) const override
    {
        // The converter exists only once a photo format has needed it.
        if (converter)
            p.AddChild(converter->GetStatistic());
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame, SP<IDataVideo const> const& strokes) override
    {
        progressController->SetMaximum(100);
        progressController->SetProgress(0);
        if (!frame || !strokes)
            VELMORA_THROW(FilterException, "The graph cut needs a photo and a stroke map");
        auto const info = frame->GetFrameInfo();
        auto const strokeInfo = strokes->GetFrameInfo();
        if (info.width != strokeInfo.width || info.height != strokeInfo.height)
            VELMORA_THROW(FilterException, "The graph cut needs a stroke map of the photo's size");
        // 64-bit sizes keep the estimate below from overflowing: 36 * w * h is already 3.6 billion
        // for 10000 by 10000 pixels.
        long long const w = info.width, h = info.height;
        // Rounds up, so a width of 1000 takes two blocks of 640.
        long long const bx = (w + BLOCK_SIZE - 1) / BLOCK_SIZE, by = (h + BLOCK_SIZE - 1) / BLOCK_SIZE;
        VLOG(30) << "Allocate memory for GridGraph: "
                 << 4 * BLOCK_SIZE * ((bx - 1) * by + (by - 1) * bx) + 36 * w * h + 1984;
        // Graph work gets 34 of the 100 progress units and the row preparation the other 66.
        auto kitProgress = ProgressController::Create(progressController, 34.0);
        Graph graph(static_cast<int>(w), static_cast<int>(h), THREADS, BLOCK_SIZE, kitProgress);
        VLOG(30) << "Prepare GridGraph graph";
        // Prepare may pass this second handle to the converter; `frame` is reassigned only when
        // the labels are finished.
        image = frame;
        Capacities caps(std::size_t(w) * std::size_t(h));
        if (!Prepare(strokes, caps))
            return;
        graph.set_caps(caps.source.data(), caps.sink.data(), caps.left.data(), caps.right.data(), caps.up.data(),
                       caps.down.data());
        if (kitProgress->CheckForStop())
            return;
        VLOG(30) << "Compute GridGraph graph";
        graph.compute_maxflow();
        if (graph.stopped() || kitProgress->CheckForStop())
            return;
        VLOG(30) << "Prepare GridGraph result";
        auto result = frameFactory->CreateFrame(PIX_FMT_GRAY8, strokeInfo);
        auto plane = result->GetPlane(0);
        auto const foreground = static_cast<std::uint8_t>(settings.foregroundLabel);
        auto const background = static_cast<std::uint8_t>(settings.backgroundLabel);
        // Foreground strokes were tied to the source, so whatever is not on the sink side gets the
        // foreground label.
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.Width(); ++x)
                *plane.GetOffsetPtr(x, y) =
                    graph.get_segment(graph.node_id(x, y)) == Graph::SINK ? background : foreground;
        frame = result;
        VLOG(30) << "GridGraph done";
    }

private:
    // Fills the capacities from `image` by its pixel format; false when a stop request ended it.
    bool Prepare(SP<IDataVideo const> const& strokes, Capacities& caps)
    {
        // Red and blue may come in either order, since the difference sums all three channels
        // alike. The last argument skips the leading byte in formats whose colour starts at the
        // second one.
        switch (image->GetPixelFormat()) {
        case PIX_FMT_RGB24:
        case PIX_FMT_BGR24:
            return PrepareGraphRGB(strokes, caps, 3, 0);
        case PIX_FMT_GRAY8:
            return PrepareGraphGrayscale(strokes, caps);
        case PIX_FMT_ARGB:
        case PIX_FMT_ABGR:
        case PIX_FMT_0RGB:
        case PIX_FMT_0BGR:
            return PrepareGraphRGB(strokes, caps, 4, 1);
        case PIX_FMT_RGBA:
        case PIX_FMT_BGRA:
        case PIX_FMT_RGB0:
        case PIX_FMT_BGR0:
            return PrepareGraphRGB(strokes, caps, 4, 0);
        default:
            if (!converter) {
                converter = Details::CreateConverter(factory);
                converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_GRAY8})));
            }
            converter->Process(image);
            return PrepareGraphGrayscale(strokes, caps);
        }
    }

    // Walks the photo row by row: terminal ties under strokes, neighbour ties by `difference(x, y, nx, ny)`.
    template <class Difference>
    bool PrepareRows(SP<IDataVideo const> const& strokes, Capacities& caps, int w, int h, Difference difference)
    {
        auto rowProgress = ProgressController::Create(progressController, 66.0);
        rowProgress->SetMaximum(h - 1);
        auto const stroke = strokes->GetPlane(0);
        auto const foreground = static_cast<std::uint8_t>(settings.foregroundLabel);
        auto const background = static_cast<std::uint8_t>(settings.backgroundLabel);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Checked for each pixel, so a stop takes effect within a row; the partly filled
                // capacities are then discarded by the caller.
                if (rowProgress->CheckForStop())
                    return false;
                std::size_t const v = std::size_t(y) * w + x;
                std::uint8_t const s = *stroke.GetOffsetPtr(x, y);
                // Other stroke values leave the pixel untied, to be decided by its neighbours. If
                // both labels are equal, foreground wins.
                if (s == foreground)
                    caps.source[v] = STROKE_CAPACITY;
                else if (s == background)
                    caps.sink[v] = STROKE_CAPACITY;
                // Each pair is measured once, from its left or upper pixel, and stored in both
                // directions. The bound keeps v + 1 from reaching the first pixel of the next row.
                if (x < w - 1) {
                    short const c = NeighbourCapacity(difference(x, y, x + 1, y));
                    caps.right[v] = c;
                    caps.left[v + 1] = c;
                }
                if (y < h - 1) {
                    short const c = NeighbourCapacity(difference(x, y, x, y + 1));
                    caps.down[v] = c;
                    caps.up[v + w] = c;
                }
            }
            rowProgress->IncProgress(1);
        }
        return true;
    }

    bool PrepareGraphGrayscale(SP<IDataVideo const> const& strokes, Capacities& caps)
    {
        auto const info = image->GetFrameInfo();
        auto const grey = SP<IDataVideo const>(image)->GetPlane(0);
        // Grey levels 8 apart give 64, which NeighbourCapacity turns into 19.
        return PrepareRows(strokes, caps, int(info.width), int(info.height), [&](int x, int y, int nx, int ny) {
            double const d = double(*grey.GetOffsetPtr(x, y)) - double(*grey.GetOffsetPtr(nx, ny));
            return d * d;
        });
    }

    bool PrepareGraphRGB(SP<IDataVideo const> const& strokes, Capacities& caps, int bytesPerPixel, int firstChannel)
    {
        auto const colour = SP<IDataVideo const>(image)->GetPlane(0);
        // This width has to equal the photo's, because the capacity arrays were sized from the
        // frame info and are indexed with it.
        int const w = colour.rowBytes / bytesPerPixel;
        return PrepareRows(strokes, caps, w, colour.rows, [&](int x, int y, int nx, int ny) {
            auto const* a = colour.data + y * colour.stride + x * bytesPerPixel + firstChannel;
            auto const* b = colour.data + ny * colour.stride + nx * bytesPerPixel + firstChannel;
            double sum = 0;
            for (int c = 0; c < 3; ++c)
                sum += (double(a[c]) - double(b[c])) * (double(a[c]) - double(b[c]));
            // A difference of 12 in every channel gives 3 * 144 / 9 = 48 and a capacity of 51.
            return sum / 9.0;
        });
    }

    SP<IOneInputEffectVideo> converter;
    // Keeps the last photo, possibly converted, alive until the next call replaces it.
    SP<IDataVideo> image;
    SP<Core::IProgressController> progressController;
};

} // namespace

SP<ITwoInputEffectVideo> CreateGridGraphImpl(SP<IEffectFactory const> const& factory,
                                             SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<ITwoInputEffectVideo, GridGraphImpl>(factory, frameFactory);
}

} // namespace Kelvor::Proc::GridGraph
