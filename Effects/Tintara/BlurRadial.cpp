/*
 * Blurs a frame on a reduced copy by averaging, for each pixel, samples read along a path that
 * depends on the mode. SetSettings has to come first, because it picks the routine that
 * ProcessInternalCSC runs between the two resizers. The size of the copy and the strength fix the
 * sample count, which the routines read from a member; the turning path also uses sine and cosine
 * tables kept from frame to frame. Average holds the pixel loop for the three routines, and each
 * hands it a sampler that adds up the pixels. The blurred copy is scaled back and replaces the
 * frame only at the end.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Trivane/FilterException.h"
#include "Zandry/SettingsEffectPad.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Kelvor::Proc {
namespace {

// Both formats pack a pixel into BYTES bytes. Each byte is averaged on its own, so the colour
// order does not matter to the routines.
std::vector<PixFmt> const g_allowedPixelFormatsBlurRadial{PIX_FMT_RGB24, PIX_FMT_BGR24};
constexpr int BYTES = 3;
constexpr int WORKING_SIZE = 512;
// Samples at most; more would only repeat pixels of the working copy.
constexpr int MAX_SAMPLES = 256;

// A zoom or spin blur towards a centre, or a motion blur along an angle, worked out on a copy of at most
// 512 x 512 pixels and scaled back.
class BlurRadial : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectBlurRadial> {
public:
    BlurRadial(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC(std::move(factory_), frameFactory_), outputResizer(One(SettingsResizer::CLASS_ID)),
          workingResizer(One(SettingsResizer::CLASS_ID)), pad(One(SettingsEffectPad::CLASS_ID))
    {}

    void SetSettings(SettingsEffectBlurRadial const& s) override
    {
        if (!(s == settings)) {
            Reset();
            settings = s;
        }
        // The choice is made even when the settings are unchanged: a first call whose settings
        // equal the initial ones would otherwise leave routine null.
        switch (settings.mode) {
        case 2:
            routine = &BlurRadial::ProcessCenteredRotate;
            break;
        case 1:
            routine = &BlurRadial::ProcessLinear;
            break;
        case 0:
            // Without an angle the turned path falls on the straight one, so mode 0 takes the
            // routine that needs no tables.
            routine =
                std::abs(settings.angle) < 1e-5 ? &BlurRadial::ProcessCentered : &BlurRadial::ProcessCenteredRotate;
            break;
        default:
            BOOST_THROW_EXCEPTION(AddStack(boost::enable_error_info(std::logic_error("Unknown mode"))));
        }
    }
    using EffectBaseCSC::SetSettings;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_allowedPixelFormatsBlurRadial; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        if (!routine)
            VELMORA_THROW(FilterException, "The radial blur has no settings");
        auto const info = frame->GetFrameInfo();
        // The routines divide by the height and the table step by the width, so neither may be
        // zero.
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(FilterException, "The radial blur needs a frame of at least one pixel");
        // The resizers keep their settings while frames of the same description follow each other.
        // The zeros lastInfo starts with match no frame that got past the size check, so the first
        // frame configures both.
        if (!(info == lastInfo)) {
            // Target takes the aspect ratio from lastInfo, so this has to be stored before the two
            // calls below.
            lastInfo = info;
            auto const [workingWidth, workingHeight] = WorkingSize(info, WORKING_SIZE);
            workingResizer->SetSettings(static_cast<Settings const&>(Target(workingWidth, workingHeight)));
            outputResizer->SetSettings(
                static_cast<Settings const&>(Target(static_cast<int>(info.width), static_cast<int>(info.height))));
        }
        SP<IDataVideo> working = frame;
        workingResizer->Process(working);
        // The size is read back from the resized copy, so the routines work with what the resizer
        // delivered.
        int const w = static_cast<int>(working->GetFrameInfo().width);
        int const h = static_cast<int>(working->GetFrameInfo().height);
        // A negative strength blurs nothing and a large one is held to the samples the copy has.
        samples = std::clamp(RoundHalfAway(std::max(w * settings.strength, h * settings.strength)) / 2, 0, MAX_SAMPLES);
        // The result needs a frame of its own: the samplers read neighbouring pixels, which must
        // still be unblurred.
        SP<IDataVideo> output = frameFactory->CreateFrame(working->GetPixelFormat(), working->GetFrameInfo());
        (this->*routine)(SP<IDataVideo const>(working), output);
        outputResizer->Process(output);
        auto const outInfo = output->GetFrameInfo();
        // A result larger than the frame is cut back to the frame's size from its top left corner.
        if (outInfo.width > info.width || outInfo.height > info.height)
            output->SetRegion(0, 0, static_cast<int>(info.width), static_cast<int>(info.height));
        frame = output;
    }

private:
    using Routine = void (BlurRadial::*)(SP<IDataVideo const> const&, SP<IDataVideo> const&);

    SP<IOneInputEffectVideo> One(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    SettingsResizer Target(int width, int height) const
    {
        SettingsResizer s;
        s.width = width;
        s.height = height;
        s.aspectNumerator = static_cast<int>(lastInfo.aspectNumerator);
        s.aspectDenominator = static_cast<int>(lastInfo.aspectDenominator);
        return s;
    }

    // Runs sample(x, y, sums) for every pixel and writes the sums divided by `count`.
    template <class Sample>
    void Average(SP<IDataVideo const> const& in, SP<IDataVideo> const& out, std::uint32_t count, Sample sample)
    {
        // The loop runs over the size of the target, so a sampler has to map every target position
        // to a valid source pixel. It must also add exactly `count` pixels, or the average turns
        // out too dark or too bright; `count` is at least 1 for the three callers.
        PlaneConst const source = in->GetPlane(0);
        Plane const target = out->GetPlane(0);
        for (int y = 0; y < target.rows; ++y)
            for (int x = 0; x < target.rowBytes / BYTES; ++x) {
                // With at most 513 samples of 255 a sum reaches 130815, far inside 32 bits.
                std::uint32_t sums[BYTES] = {0, 0, 0};
                sample(source, x, y, sums);
                for (int c = 0; c < BYTES; ++c)
                    target.data[y * target.stride + x * BYTES + c] =
                        static_cast<std::uint8_t>(std::min<std::uint32_t>(sums[c] / count, 255));
            }
    }

    static void Add(PlaneConst const& p, int x, int y, std::uint32_t* sums)
    {
        for (int c = 0; c < BYTES; ++c)
            sums[c] += p.data[y * p.stride + x * BYTES + c];
    }

    // Sample i lies 2 * i / h of the way from the pixel to the centre, so pixels far out are
    // smeared over a longer stretch. A copy of 512 x 384 with strength 0.25 gives n = 64; the last
    // sample is then 128 / 384, a third of the way, and a pixel 90 columns from the centre is
    // averaged over 30 columns.
    void ProcessCentered(SP<IDataVideo const> const& in, SP<IDataVideo> const& out)
    {
        int const w = static_cast<int>(in->GetFrameInfo().width);
        int const h = static_cast<int>(in->GetFrameInfo().height);
        float const cx = static_cast<float>(w * settings.centerX);
        float const cy = static_cast<float>(h * settings.centerY);
        int const n = samples;
        Average(in, out, static_cast<std::uint32_t>(n + 1),
                [&](PlaneConst const& p, int x, int y, std::uint32_t* sums) {
                    float const dx = cx - x;
                    float const dy = cy - y;
                    auto const d = static_cast<unsigned>(std::sqrt(double(dx * dx + dy * dy)) + 0.5);
                    // Next to the centre there is no useful direction, so the pixel keeps its
                    // value. It is multiplied by n + 1 because Average divides by that number.
                    if (d <= 1) {
                        Add(p, x, y, sums);
                        for (int c = 0; c < BYTES; ++c)
                            sums[c] *= static_cast<std::uint32_t>(n + 1);
                        return;
                    }
                    Add(p, x, y, sums);
                    float const sx = dx * (2.0f / h);
                    float const sy = dy * (2.0f / h);
                    for (int i = 1; i <= n; ++i) {
                        int px = static_cast<int>(double(x + i * sx) + 0.5);
                        int py = static_cast<int>(double(y + i * sy) + 0.5);
                        // A sample outside the copy is replaced by the pixel itself, which keeps
                        // the number of added pixels at n + 1.
                        if (px < 0 || py < 0 || px >= w || py >= h)
                            px = x, py = y;
                        Add(p, px, py, sums);
                    }
                });
    }

    // Fills one row of n sines and cosines for each whole distance from the centre. The tables are
    // rebuilt only when a value they depend on changes, so anything new that enters the formulas
    // must join the key too.
    void BuildTables(int w, int h)
    {
        auto const key = std::make_tuple(w, h, samples, settings.angle, settings.centerX, settings.centerY);
        if (tablesBuilt && key == tableKey)
            return;
        tablesBuilt = true;
        tableKey = key;
        // The larger part on either side of the centre gives the farthest corner, and the 1 leaves
        // room for rounding. For 512 x 384 with the centre in the middle this is 257 and 193, so
        // 321 rows, and the corner at distance 320 still has its own.
        double const ry = h * std::max(1 - settings.centerY, settings.centerY) + 1;
        double const rx = w * std::max(1 - settings.centerX, settings.centerX) + 1;
        tableRows = static_cast<int>(std::sqrt(ry * ry + rx * rx));
        int const n = samples;
        sinTable.assign(static_cast<std::size_t>(n) * tableRows, 0.0f);
        cosTable.assign(static_cast<std::size_t>(n) * tableRows, 1.0f);
        // Returns before the division by n. With no samples the tables are empty, and the sampling
        // loop never reads them.
        if (tableRows < 2 || n <= 0)
            return;
        float const a = static_cast<float>(settings.angle * M_PI / 180) / static_cast<float>(n);
        for (int r = 1; r < tableRows; ++r) {
            // The turn grows with the distance r and the sample j, up to angle * r / w at j = n.
            // With 30 degrees and w = 512, the last sample at distance 256 is turned by 15
            // degrees.
            float const e = static_cast<float>(r) * a / static_cast<float>(w);
            for (int j = 1; j <= n; ++j) {
                sinTable[static_cast<std::size_t>(r) * n + j - 1] = std::sin(j * e);
                cosTable[static_cast<std::size_t>(r) * n + j - 1] = std::cos(j * e);
            }
        }
    }

    // Takes the same steps towards the centre as ProcessCentered, but turns each one by the
    // table's angle, which bends the path into a curve.
    void ProcessCenteredRotate(SP<IDataVideo const> const& in, SP<IDataVideo> const& out)
    {
        int const w = static_cast<int>(in->GetFrameInfo().width);
        int const h = static_cast<int>(in->GetFrameInfo().height);
        BuildTables(w, h);
        float const cx = static_cast<float>(w * settings.centerX);
        float const cy = static_cast<float>(h * settings.centerY);
        int const n = samples;
        Average(in, out, static_cast<std::uint32_t>(n + 1),
                [&](PlaneConst const& p, int x, int y, std::uint32_t* sums) {
                    float const dx = cx - x;
                    float const dy = cy - y;
                    auto const d = static_cast<unsigned>(std::sqrt(double(dx * dx + dy * dy)) + 0.5);
                    Add(p, x, y, sums);
                    // This also keeps d = 0 away from the divisions below.
                    if (d <= 1) {
                        for (int c = 0; c < BYTES; ++c)
                            sums[c] *= static_cast<std::uint32_t>(n + 1);
                        return;
                    }
                    // A distance past the last table row uses the last row.
                    std::size_t const row =
                        std::min<std::size_t>(d, static_cast<std::size_t>(std::max(tableRows - 1, 0)));
                    float const ux = dx / d;
                    float const uy = dy / d;
                    // The d here cancels the one in ux and uy, so before the turn a step is 2 * dx
                    // / h, as in the straight zoom.
                    float const scale = 2.0f * d / h;
                    for (int k = 0; k < n; ++k) {
                        float const s = sinTable[row * n + k];
                        float const c = cosTable[row * n + k];
                        float const vx = (k + 1) * ux;
                        float const vy = (k + 1) * uy;
                        int px = static_cast<int>(double(x + scale * (c * vx - s * vy)) + 0.5);
                        int py = static_cast<int>(double(y + scale * (c * vy + s * vx)) + 0.5);
                        if (px < 0 || py < 0 || px >= w || py >= h)
                            px = x, py = y;
                        Add(p, px, py, sums);
                    }
                });
    }

    void ProcessLinear(SP<IDataVideo const> const& in, SP<IDataVideo> const& out)
    {
        float const a = static_cast<float>(settings.angle * M_PI / 180);
        float const s = std::sin(a);
        float const c = std::cos(a);
        std::vector<std::pair<int, int>> offsets;
        // The line runs to both sides of the pixel, and i = 0 always yields the offset (0, 0), so
        // the list is never empty. Steps that round to the same pixel are kept once: at 45 degrees
        // with samples = 2, the five steps leave (-1, -1), (0, 0) and (1, 1).
        for (int i = -samples; i <= samples; ++i) {
            std::pair<int, int> const o(RoundHalfAway(c * i), RoundHalfAway(s * i));
            if (offsets.empty() || offsets.back() != o)
                offsets.push_back(o);
        }
        // Each margin is the farthest reach of the offsets to that side, 1 all round in the
        // example above.
        int left = 0, right = 0, top = 0, bottom = 0;
        for (auto const& o : offsets) {
            left = std::max(left, -o.first);
            right = std::max(right, o.first);
            top = std::max(top, -o.second);
            bottom = std::max(bottom, o.second);
        }
        // The padding is done on a clone because the input is read-only here. Mirrored borders let
        // every offset land on a pixel, so no bounds check is needed below.
        SP<IDataVideo> padded = in->Clone(IDataVideo::CloneContent);
        pad->SetSettings(static_cast<Settings const&>(
            SettingsEffectPad(CropInfo(left, right, top, bottom), SettingsEffectPad::Reflect)));
        pad->Process(padded);
        SP<IDataVideo const> const source = padded;
        Average(source, out, static_cast<std::uint32_t>(offsets.size()),
                [&](PlaneConst const& p, int x, int y, std::uint32_t* sums) {
                    // Adding left and top moves the position from the unpadded copy into the
                    // padded one.
                    for (auto const& o : offsets)
                        Add(p, left + x + o.first, top + y + o.second, sums);
                });
    }

    SP<IOneInputEffectVideo> outputResizer;
    SP<IOneInputEffectVideo> workingResizer;
    SP<IOneInputEffectVideo> pad;
    Routine routine = nullptr;
    Conf::FrameInfo lastInfo{0, 0, 0, 0};
    // Set anew for each frame before the routine runs; the routines and the table key read it.
    int samples = 0;
    bool tablesBuilt = false;
    std::tuple<int, int, int, double, double, double> tableKey;
    int tableRows = 0;
    std::vector<float> sinTable;
    std::vector<float> cosTable;
};

} // namespace

SP<IOneInputEffectVideo> CreateBlurRadial(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, BlurRadial>(factory, frameFactory);
}

} // namespace Kelvor::Proc
