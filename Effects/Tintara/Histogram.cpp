/*
 * Counts the 256 levels of three channels, scales the counts to the graph height and paints them
 * into a new picture that takes the frame's place. SetSettings prepares the resizer and the
 * optional spline that processing relies on later. Eight rows of 256 values carry the data through
 * a frame: the first four hold counts, the last four the smoothed or copied values that Draw
 * reads. The end levels are limited before smoothing, and scaling comes last, just before drawing.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"
#include "Tintara/Spliner.h"

#include "Dialmora/SettingsEffectHistogram.h"
#include "Zandry/SettingsResizer.h"

#include <memory>

namespace Kelvor::Proc {
namespace {

// A format added here needs its own branch in CountLevels, which throws for codes other than 0, 2
// and 5.
std::vector<PixFmt> const g_allowedFixelFormats{PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_YUV444P};

struct ColorPair {
    Color key;
    Color replacement;
};

// Where all three bars overlap the graph shows light grey.
ColorPair const g_colorLut[8] = {
    {Color(0, 0, 0), Color(0, 0, 0)},         {Color(255, 0, 0), Color(255, 0, 0)},
    {Color(0, 255, 0), Color(0, 255, 0)},     {Color(255, 255, 0), Color(255, 255, 0)},
    {Color(0, 0, 255), Color(0, 0, 255)},     {Color(255, 0, 255), Color(255, 0, 255)},
    {Color(0, 255, 255), Color(0, 255, 255)}, {Color(255, 255, 255), Color(239, 239, 239)},
};

// Replaces the frame by a picture of its histogram: up to three bar graphs of 256 levels in red, green and
// blue over black, with a grey ramp below.
class Histogram : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectHistogram> {
public:
    // The parameter is empty once it has been moved into the base, so the resizer is made from the
    // inherited factory member.
    Histogram(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC(std::move(factory_), frameFactory_),
          resizer(factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, SP<IFactoryDataVideo const>()))
    {
        for (int i = 0; i < 256; ++i)
            abscissae[i] = i;
    }

    void SetSettings(SettingsEffectHistogram const& s) override
    {
        if (!(settings == s)) {
            Reset();
            settings = s;
        }
        // The picture is always drawn 256 wide, one column per level; the resizer is set up and
        // run only for another width.
        if (settings.width != 256) {
            SettingsResizer size;
            size.width = settings.width;
            size.height = settings.graphHeight + settings.rampHeight;
            resizer->SetSettings(static_cast<Settings const&>(size));
        }
        // The number is widened before 1 is added, so the largest int cannot overflow; below 1
        // there is no spline and the counts are drawn as they are.
        if (settings.splineSegments >= 1)
            spline = std::make_unique<Spliner>(abscissae, static_cast<std::uint64_t>(settings.splineSegments) + 1);
        else
            spline.reset();
    }
    using EffectBaseCSC::SetSettings;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowedFixelFormats; }
    bool CheckForConvertColorspaceToSource() const override { return false; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        Spliner::ValueMatrixType counts(8, std::vector<double>(256, 0.0));
        CountLevels(counts, frame);
        double peak = 0.0;
        // The peak leaves out levels 0 and 255, so a large area of pure black or white cannot
        // flatten the rest of the graph. Row 3 is never filled and adds nothing.
        for (int k = 0; k < 4; ++k)
            if (Enabled(k))
                for (int level = 1; level <= 254; ++level)
                    peak = std::max(peak, counts[k][level]);
        // With a peak of 500, a count of 9000 at level 0 is cut to 500, the height of the tallest
        // inner bar.
        for (int k = 0; k < 3; ++k)
            for (int level : {0, 255})
                counts[k][level] = std::min(counts[k][level], std::max(peak, 0.0));
        for (int k = 0; k < 4; ++k) {
            if (spline && settings.splineSegments >= 1 && Enabled(k)) {
                spline->Initialize(counts[k]);
                spline->Compute(abscissae, counts[4 + k]);
            } else {
                counts[4 + k] = counts[k];
            }
        }
        // Without a peak no bar is drawn.
        for (auto& row : counts)
            for (auto& value : row)
                value = peak > 0 ? value / (peak / settings.graphHeight) : 0.0;
        Conf::FrameInfo info;
        info.width = 256;
        // A negative sum would turn into a huge unsigned height.
        info.height = static_cast<std::uint32_t>(std::max(settings.graphHeight + settings.rampHeight, 0));
        auto picture = frameFactory->CreateFrame(PIX_FMT_RGBA, info);
        picture->Fill(Color::Black(static_cast<Color::Opacity>(1)));
        // Frame and picture now share one object, so what Draw paints afterwards is what the
        // resizer receives.
        frame = picture;
        Draw(picture->GetPlane(0), counts);
        if (settings.width != 256)
            resizer->Process(frame);
    }

private:
    // Bit k switches channel k: a mask of 5 shows the first and third, as red and blue bars.
    bool Enabled(int k) const { return (settings.channelMask >> k) & 1; }

    void CountLevels(Spliner::ValueMatrixType& counts, SP<IDataVideo> const& frame) const
    {
        SP<IDataVideo const> const source(frame);
        auto const info = source->GetFrameInfo();
        int const w = static_cast<int>(info.width), h = static_cast<int>(info.height);
        // Large frames are sampled on a 100 by 100 grid, so the cost stays fixed: at 1920 by 1080
        // the last sample is at x 1900, y 1069. At 499 by 500 the sum is 999 and the whole frame
        // is read.
        bool const large = w + h >= 1000;
        int const code = source->GetPixelFormat();
        auto const& d = DescribeFormat(source->GetPixelFormat());
        if (code == 0 || code == 5) {
            for (int p = 0; p < 3; ++p) {
                auto const plane = source->GetPlane(static_cast<std::size_t>(p));
                // Chroma planes can be smaller than the first, so the grid is spread over their
                // own size; a shift of 1 turns 1920 into 960.
                int const pw = p == 0 ? w : w >> d.log2ChromaW;
                int const ph = p == 0 ? h : h >> d.log2ChromaH;
                if (large)
                    for (int i = 0; i < 100; ++i)
                        for (int j = 0; j < 100; ++j)
                            counts[p][*plane.GetOffsetPtr(pw * j / 100, ph * i / 100)] += 1.0;
                else
                    for (int y = 0; y < plane.rows; ++y)
                        for (int x = 0; x < plane.rowBytes; ++x)
                            counts[p][plane.data[y * plane.stride + x]] += 1.0;
            }
            return;
        }
        if (code != 2)
            VELMORA_THROW(EffectException, "Unsupported pixel format");
        auto const plane = source->GetPlane(0);
        auto count = [&](int x, int y) {
            auto const* p = plane.GetOffsetPtr(x, y);
            counts[0][p[0]] += 1.0;
            counts[1][p[1]] += 1.0;
            counts[2][p[2]] += 1.0;
        };
        if (large) {
            for (int i = 0; i < 100; ++i)
                for (int j = 0; j < 100; ++j)
                    count(w * j / 100, h * i / 100);
            return;
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                count(x, y);
    }

    void Draw(Plane const& plane, Spliner::ValueMatrixType const& counts) const
    {
        int const graph = settings.graphHeight;
        for (int r = graph; r < graph + settings.rampHeight && r < plane.rows; ++r)
            for (int x = 0; x < 256; ++x) {
                auto* p = plane.GetOffsetPtr(x, r);
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(x);
                p[3] = 255;
            }
        for (int r = 0; r < graph && r < plane.rows; ++r) {
            // Rows run downwards, so t falls from the full height to 1. With height 100 and a
            // scaled count of 50, the rows from 51 to 99 are lit.
            double const t = graph - r;
            for (int x = 0; x < 256; ++x) {
                auto* p = plane.GetOffsetPtr(x, r);
                for (int k = 0; k < 3; ++k)
                    if (Enabled(k) && counts[4 + k][x] > t) {
                        p[k] = 255;
                        p[3] = 255;
                    }
                Color const c(p[0], p[1], p[2], p[3]);
                for (auto const& pair : g_colorLut)
                    if (pair.key == c) {
                        p[0] = pair.replacement.r;
                        p[1] = pair.replacement.g;
                        p[2] = pair.replacement.b;
                        p[3] = pair.replacement.a;
                        break;
                    }
            }
        }
    }

    SP<IOneInputEffectVideo> resizer;
    std::vector<double> abscissae = std::vector<double>(256, 0.0);
    std::unique_ptr<Spliner> spline;
};

} // namespace

SP<IOneInputEffectVideo> CreateHistogram(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Histogram>(factory, frameFactory);
}

} // namespace Kelvor::Proc
