/*
 * Draws a grey mask of a shape with a soft edge, sized like the incoming frame, whose pixels are
 * not read. Settings choose an ellipse or rectangle evaluator, and a normaliser built for each new
 * geometry maps pixels to coordinates in which the shape's edge lies at 1. Large frames are
 * evaluated on a coarser grid and scaled up afterwards. A change of settings has to go through
 * SetSettings, because the evaluators and the normaliser keep values derived from them.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectShapeMask.h"
#include "Trivane/FilterException.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace Kelvor::Proc {
namespace {

using Point = std::pair<double, double>;

// A one-byte mask of a frame's geometry: a circle, ellipse, square or rectangle with the foreground value
// inside, the background value beyond the transition band and a Hermite curve across the band.
class ShapeMask : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectShapeMask> {
public:
    ShapeMask(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          resizer(factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, SP<IFactoryDataVideo const>()))
    {
        // Applies the default settings so that the flags and evaluator match them before a caller
        // sets any.
        SetSettings(settings);
    }

    void SetSettings(SettingsEffectShapeMask const& s) override
    {
        if (!(s == settings)) {
            Reset();
            settings = s;
        }
        // Zeroing the geometry makes the next frame rebuild the normaliser, which depends on the
        // settings as well as the size.
        frameInfo = Conf::FrameInfo{0, 0, 0, 0};
        foregroundOnly = settings.IsForegroundOnly();
        backgroundOnly = settings.IsBackgroundOnly();
        // The shapes share evaluators in pairs, and neither evaluator reads the shape setting
        // itself. Each is rebuilt here because its constructor precomputes the limits and slopes.
        if (settings.shape == 0 || settings.shape == 1)
            impl = std::make_unique<ImplEllipse>(settings);
        else if (settings.shape == 2 || settings.shape == 3)
            impl = std::make_unique<ImplRectangle>(settings);
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        // A constant mask needs neither normaliser nor evaluator. If both flags are set, the
        // foreground wins.
        if (foregroundOnly || backgroundOnly) {
            std::uint8_t const value = foregroundOnly ? settings.foreground : settings.background;
            auto mask = frameFactory->CreateFrame(PIX_FMT_GRAY8, info);
            mask->Fill(Color(value, value, value, 255));
            frame = mask;
            return;
        }
        unsigned const W = info.width;
        unsigned const H = info.height;
        if (W == 0 || H == 0)
            VELMORA_THROW(FilterException, "A shape mask needs a frame of at least one pixel");
        // The divisor keeps the shorter side at 256 or more: 4000 x 3000 gives k = 3000 / 256 = 11
        // and a grid of 363 x 272.
        unsigned k = std::max(1u, std::min(W, H) / 256);
        if (std::min(W / k, H / k) < 256)
            k = 1;
        unsigned const w = W / k;
        unsigned const h = H / k;
        bool const reduced = w != W || h != H;
        // The normaliser is built for the reduced grid, not the full frame, because the loop below
        // feeds it grid coordinates.
        if (!(info == frameInfo)) {
            frameInfo = info;
            normalizer = settings.GetNormalizer(Point(w, h));
        }
        Conf::FrameInfo small = info;
        small.width = w;
        small.height = h;
        SP<IDataVideo> mask = frameFactory->CreateFrame(PIX_FMT_GRAY8, small);
        Plane const plane = mask->GetPlane(0);
        for (unsigned y = 0; y < h; ++y) {
            std::uint8_t* row = plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
            for (unsigned x = 0; x < w; ++x)
                row[x] = impl->Process(normalizer(Point(x, y)));
        }
        if (reduced) {
            SettingsResizer target;
            // Odd sizes are rounded up to even for the resizer, 4001 to 4002, and SetRegion then
            // trims the mask back to the frame's exact size.
            target.width = static_cast<int>((W + 1) / 2 * 2);
            target.height = static_cast<int>((H + 1) / 2 * 2);
            target.aspectNumerator = static_cast<int>(info.aspectNumerator);
            target.aspectDenominator = static_cast<int>(info.aspectDenominator);
            resizer->SetSettings(static_cast<Settings const&>(target));
            resizer->Process(mask);
            mask->SetRegion(0, 0, static_cast<int>(W), static_cast<int>(H));
        }
        frame = mask;
    }

private:
    // The mask value of a point in normalised shape coordinates.
    class Impl {
    public:
        // outerLimit is where the background starts, measured in the same coordinates as the inner
        // edge at 1. It is also used to compute m0 and m1, so it must stay declared before them.
        explicit Impl(SettingsEffectShapeMask const& s)
            : settings(s), outerLimit(s.featherMode == 0   ? s.feather
                                      : s.featherMode == 1 ? s.feather / std::min(s.width, s.height)
                                                           : 3.0),
              m0(s.innerSlope * (outerLimit - 1)), m1(s.outerSlope * (outerLimit - 1))
        {}
        // Needed because the evaluators are deleted through a unique_ptr to this base.
        virtual ~Impl() = default;
        virtual std::uint8_t Process(Point const& point) const = 0;

    protected:
        // The band's curve at distance d beyond the inner edge, 0 < d < p - 1.
        std::uint8_t Curve(double d) const
        {
            // Rescales the band to 0 to 1. With outerLimit 3, foreground 255, background 0 and
            // zero slopes, d = 1 gives t = 0.5 and 127.5, which rounds to 128.
            double const t = d / (outerLimit - 1);
            double const F = settings.foreground;
            double const B = settings.background;
            double const t2 = t * t, t3 = t2 * t;
            double value = (2 * t3 - 3 * t2 + 1) * F + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * B + (t3 - t2) * m1;
            // Steep slopes can carry the curve past its end values, so it is held between them;
            // min and max allow for a background brighter than the foreground.
            value = std::clamp(value, std::min(F, B), std::max(F, B));
            return static_cast<std::uint8_t>(value >= 0 ? value + 0.5 : value - 0.5);
        }

        // Refers to the effect's own settings, which outlive the evaluator because the effect owns
        // it.
        SettingsEffectShapeMask const& settings;
        double outerLimit;
        // The slopes multiplied by the band's width, as the curve runs over t rather than
        // distance: slope -100 with outerLimit 3 gives -200.
        double m0, m1;
    };

    class ImplEllipse final : public Impl {
    public:
        explicit ImplEllipse(SettingsEffectShapeMask const& s) : Impl(s), limit2(outerLimit * outerLimit) {}
        std::uint8_t Process(Point const& p) const override
        {
            // Comparing squares leaves the square root to points inside the band. With outerLimit
            // 1 the two tests meet, so Curve never divides by zero.
            double const r2 = p.first * p.first + p.second * p.second;
            if (r2 <= 1)
                return settings.foreground;
            if (r2 >= limit2)
                return settings.background;
            return Curve(std::sqrt(r2) - 1);
        }

    private:
        double limit2;
    };

    class ImplRectangle final : public Impl {
    public:
        using Impl::Impl;
        std::uint8_t Process(Point const& p) const override
        {
            double const a = std::abs(p.first);
            double const b = std::abs(p.second);
            if (a <= 1 && b <= 1)
                return settings.foreground;
            if (a >= outerLimit || b >= outerLimit)
                return settings.background;
            if (b <= 1)
                return Curve(a - 1);
            if (a <= 1)
                return Curve(b - 1);
            // Past a corner the distance is measured from the corner point, which rounds the band.
            // With outerLimit 3, the point (2.6, 2.6) is about 2.26 away, beyond the band's width
            // of 2, so it is background although each coordinate is below 3.
            double const d = std::hypot(a - 1, b - 1);
            return d >= outerLimit - 1 ? settings.background : Curve(d);
        }
    };

    SP<IOneInputEffectVideo> resizer;
    std::unique_ptr<Impl> impl;
    std::function<Point(Point const&)> normalizer;
    // The geometry the normaliser was built for; all zeros means it has to be built again.
    Conf::FrameInfo frameInfo{0, 0, 0, 0};
    bool foregroundOnly = false;
    bool backgroundOnly = false;
};

} // namespace

SP<IOneInputEffectVideo> CreateShapeMask(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, ShapeMask>(factory, frameFactory);
}

} // namespace Kelvor::Proc
