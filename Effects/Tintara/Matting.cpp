/*
 * Estimates how opaque each uncertain mask pixel is by searching for a foreground and a background
 * colour whose mixture matches the photo there. The mask is first reduced to 0, 128 and 255, then
 * lists of certain pixels are gathered and sorted, and each uncertain pixel gets a random pair of
 * list indexes. Ten passes of Propagate and Search improve the pairs through Evaluate, and Finish
 * turns them into the output. The frame size, the photo's plane and the generator are members
 * shared by these steps, so one instance handles one frame at a time.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"
#include "Tintara/MattingSeed.h"

#include "Dialmora/SettingsEffectGuidedFilter.h"
#include "Dialmora/SettingsEffectMatting.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Trivane/FilterException.h"
#include "Trivane/ProgressControllerStub.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace Kelvor::Proc {
namespace {

// After Prepare the working map holds just 0, 255 and this value, and the later steps rely on
// that.
constexpr std::uint8_t UNKNOWN = 128;
// The progress maximum of 11 is these ten passes plus the initial sampling, so the two numbers
// change together.
constexpr int PASSES = 10;

// The indexes point into the sorted foreground and background lists, which therefore must not be
// reordered or extended once sampling has begun. The distances are to the nearest entry of each
// list and scale the cost; alpha stays 0 if no usable pair is found.
struct MattingSample {
    int foregroundIndex = 0;
    int backgroundIndex = 0;
    float foregroundDistance = 0;
    float backgroundDistance = 0;
    float cost = 0;
    float alpha = 0;
};

struct Position {
    int x = 0;
    int y = 0;
};

// One byte-per-pixel view of the first byte of each pixel of a plane.
struct ByteMap {
    Plane plane;
    std::uint8_t& operator()(int x, int y) const { return *plane.GetOffsetPtr(x, y); }
};

// Turns a rough mask into a soft alpha mask that follows the photo's colours: for each uncertain pixel the pair of
// boundary colours that best explains it is searched for (propagation and a random search of halving radius), its
// alpha taken, and the result smoothed by a guided filter on the photo.
class Matting : public EffectBaseTwoInput<ITwoInputEffectVideo, SettingsEffectMatting>, public IMattingSeed {
public:
    Matting(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseTwoInput(std::move(factory_), frameFactory_),
          morphology(factory->CreateOneInput(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT, {})),
          guidedFilter(factory->CreateTwoInput(SettingsEffectGuidedFilter::CLASS_ID, ImplNames::DEFAULT, {})),
          progress(new Core::ProgressControllerStub)
    {
        morphology->SetSettings(static_cast<Settings const&>(
            SettingsEffectMorphology(static_cast<SettingsEffectMorphology::Operation>(1), 1,
                                     static_cast<SettingsEffectMorphology::Kernel>(2), 2)));
        SettingsEffectGuidedFilter filter;
        filter.value1 = 10;
        filter.value2 = -1;
        filter.value3 = 1e-5;
        guidedFilter->SetSettings(static_cast<Settings const&>(filter));
    }

    void SetSettings(SettingsEffectMatting const&) override {}
    void SetProgressController(SP<Core::IProgressController> const& controller) override
    {
        // A stub replaces a null controller, so the processing code can call progress without a
        // check.
        progress = controller ? controller : SP<Core::IProgressController>(new Core::ProgressControllerStub);
    }
    void SetSeed(std::uint32_t value) override { seed = value; }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& mask, SP<IDataVideo const> const& photo) override
    {
        if (!mask || !photo)
            VELMORA_THROW(FilterException, "The matting needs a mask and a photo");
        auto const info = photo->GetFrameInfo();
        if (mask->GetFrameInfo().width != info.width || mask->GetFrameInfo().height != info.height)
            VELMORA_THROW(FilterException, "The matting needs a mask of the photo's size");
        if (DescribeFormat(photo->GetPixelFormat()).bytesPerPixel[0] < 3 ||
            DescribeFormat(mask->GetPixelFormat()).planeCount != 1)
            VELMORA_THROW(FilterException, "The matting needs a one-plane mask and a photo of three colour bytes");
        progress->Notify(1);
        progress->SetMaximum(11);
        progress->SetProgress(0);
        // The mask comes back null when either side has no boundary pixel or a stop was requested;
        // the closing notification is sent in that case too.
        mask = ProcessMatting(mask, photo);
        progress->Notify(2);
    }

private:
    SP<IDataVideo> ProcessMatting(SP<IDataVideo> const& received, SP<IDataVideo const> const& photo)
    {
        w = static_cast<int>(photo->GetFrameInfo().width);
        h = static_cast<int>(photo->GetFrameInfo().height);
        colours = photo->GetPlane(0);
        SP<IDataVideo> const original = received->Clone(IDataVideo::CloneDeep);
        SP<IDataVideo> const work = received->Clone(IDataVideo::CloneDeep);
        ByteMap const m{work->GetPlane(0)};
        Prepare(m);
        auto foreground = FindBoundaryPixels(m, 255);
        auto background = FindBoundaryPixels(m, 0);
        // An empty list would give the index distributions an upper bound of -1. A mask with no
        // uncertain pixel ends here too, as a boundary pixel needs an uncertain neighbour.
        if (foreground.empty() || background.empty())
            return SP<IDataVideo>();

        std::mt19937 extension = Generator(0);
        // The count is fixed before the loop because the lists grow inside it. The random draws
        // add certain pixels from anywhere in the frame, so colours away from the boundary can be
        // chosen as well.
        std::size_t const n = foreground.size() + background.size();
        for (std::size_t i = 0; i < n; ++i) {
            int const x = std::uniform_int_distribution<int>(0, w - 1)(extension);
            int const y = std::uniform_int_distribution<int>(0, h - 1)(extension);
            if (m(x, y) == 255)
                foreground.push_back({x, y});
            else if (m(x, y) == 0)
                background.push_back({x, y});
        }
        auto byIntensity = [&](Position const& a, Position const& b) { return Intensity(a) < Intensity(b); };
        // Sorting puts pixels of similar brightness at nearby indexes, which gives the index
        // radius in Search a meaning. It has to precede the drawing of indexes.
        std::sort(foreground.begin(), foreground.end(), byIntensity);
        std::sort(background.begin(), background.end(), byIntensity);

        generator = Generator(1);
        std::vector<MattingSample> samples(std::size_t(w) * h);
        std::vector<Position> positions;
        positions.reserve(samples.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                positions.push_back({x, y});
                if (m(x, y) != UNKNOWN)
                    continue;
                auto& s = samples[std::size_t(y) * w + x];
                s.foregroundIndex = std::uniform_int_distribution<int>(0, int(foreground.size()) - 1)(generator);
                s.backgroundIndex = std::uniform_int_distribution<int>(0, int(background.size()) - 1)(generator);
                // An uncertain pixel is never in either list, so both distances are at least 1 and
                // Evaluate can divide by them.
                s.foregroundDistance = Nearest({x, y}, foreground);
                s.backgroundDistance = Nearest({x, y}, background);
                s.cost = FLT_MAX;
            }
        if (progress->CheckForStop())
            return SP<IDataVideo>();
        progress->IncProgress(1);
        for (int pass = 0; pass < PASSES; ++pass) {
            // A new order in each pass keeps good pairs from spreading in one fixed direction.
            Shuffle(positions);
            Propagate(positions, m, samples, foreground, background);
            Search(m, samples, foreground, background);
            if (progress->CheckForStop())
                return SP<IDataVideo>();
            progress->IncProgress(1);
        }
        return Finish(m, samples, original, photo);
    }

    std::mt19937 Generator(std::uint32_t which) const
    {
        // Given a seed of 7, the list extension runs on 7 and the rest on 8, anew for each frame,
        // so results repeat.
        if (seed)
            return std::mt19937(*seed + which);
        std::random_device device("/dev/urandom");
        return std::mt19937(device());
    }

    // Values 1 and 254 count as certain; the uncertain band is widened to where neither side survives the
    // shrinking; every other value becomes uncertain.
    void Prepare(ByteMap const& m)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto& v = m(x, y);
                v = v == 1 ? 0 : v == 254 ? 255 : v;
            }
        // Both indicators must be taken before the loop below overwrites the map.
        SP<IDataVideo> isBackground = Indicator(m, 0);
        SP<IDataVideo> isForeground = Indicator(m, 255);
        morphology->Process(isBackground);
        morphology->Process(isForeground);
        ByteMap const b{isBackground->GetPlane(0)}, f{isForeground->GetPlane(0)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto& v = m(x, y);
                // A hard edge without grey gets a band this way: a 255 pixel has b 0 from the
                // start, and where the shrinking clears f as well it becomes 128.
                if ((b(x, y) == 0 && f(x, y) == 0) || (v != 0 && v != 255))
                    v = UNKNOWN;
            }
    }

    SP<IDataVideo> Indicator(ByteMap const& m, std::uint8_t value) const
    {
        auto frame =
            frameFactory->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo{std::uint32_t(w), std::uint32_t(h), 1, 1});
        ByteMap const out{frame->GetPlane(0)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out(x, y) = m(x, y) == value ? 1 : 0;
        return frame;
    }

    std::vector<Position> FindBoundaryPixels(ByteMap const& m, std::uint8_t value) const
    {
        std::vector<Position> found;
        // The outermost rows and columns are skipped so that the four neighbours exist. A frame
        // less than 3 pixels wide or high therefore yields an empty list.
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                if (m(x, y) == value && (m(x, y - 1) == UNKNOWN || m(x, y + 1) == UNKNOWN || m(x - 1, y) == UNKNOWN ||
                                         m(x + 1, y) == UNKNOWN))
                    found.push_back({x, y});
        return found;
    }

    std::uint8_t const* Colour(Position p) const { return colours.GetOffsetPtr(p.x, p.y); }
    int Intensity(Position p) const { return Colour(p)[0] + Colour(p)[1] + Colour(p)[2]; }

    static float Nearest(Position p, std::vector<Position> const& list)
    {
        long best = -1;
        for (auto const& q : list) {
            long const d = long(p.x - q.x) * (p.x - q.x) + long(p.y - q.y) * (p.y - q.y);
            if (best < 0 || d < best)
                best = d;
        }
        return std::sqrt(float(best));
    }

    void Shuffle(std::vector<Position>& positions)
    {
        std::size_t const n = positions.size();
        // Swaps each place with a random one at or after it: with 4 entries and i at 1, j is 0 to
        // 2 and picks index 1 to 3.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            std::size_t const j = std::uniform_int_distribution<std::size_t>(0, n - 1 - i)(generator);
            if (j != 0)
                std::swap(positions[i], positions[i + j]);
        }
    }

    void Evaluate(Position p, int fi, int bi, MattingSample& s, std::vector<Position> const& foreground,
                  std::vector<Position> const& background) const
    {
        auto const* F = Colour(foreground[std::size_t(fi)]);
        auto const* B = Colour(background[std::size_t(bi)]);
        auto const* I = Colour(p);
        float dot = 0, norm = 0;
        for (int c = 0; c < 3; ++c) {
            float const fb = float(int(F[c]) - int(B[c]));
            dot += float(int(I[c]) - int(B[c])) * fb;
            norm += fb * fb;
        }
        // Equal colours define no mixture; the pair is dropped before a division by zero.
        if (norm == 0)
            return;
        // Projects the pixel's colour onto the line from B to F. For grey values F 200, B 100 and
        // I 150, dot is 15000 and norm 30000, so alpha is 0.5 and the colour cost 0.
        float const alpha = std::clamp(dot / norm, 0.0f, 1.0f);
        float colourCost = 0;
        for (int c = 0; c < 3; ++c) {
            float const d = float(I[c]) - (alpha * F[c] + (1 - alpha) * B[c]);
            colourCost += d * d;
        }
        auto distance = [&](Position q) { return std::hypot(float(p.x - q.x), float(p.y - q.y)); };
        // Each distance is relative to the nearest entry, so it counts about 1 or more: a
        // foreground pixel twice as far as the nearest, with the nearest background pixel, adds 3.
        float const cost = std::sqrt(colourCost) + distance(foreground[std::size_t(fi)]) / s.foregroundDistance +
                           distance(background[std::size_t(bi)]) / s.backgroundDistance;
        if (cost < s.cost) {
            s.foregroundIndex = fi;
            s.backgroundIndex = bi;
            s.cost = cost;
            s.alpha = alpha;
        }
    }

    void Propagate(std::vector<Position> const& positions, ByteMap const& m, std::vector<MattingSample>& samples,
                   std::vector<Position> const& foreground, std::vector<Position> const& background) const
    {
        for (auto const p : positions) {
            if (m(p.x, p.y) != UNKNOWN)
                continue;
            auto& s = samples[std::size_t(p.y) * w + p.x];
            // The window includes the pixel itself, which in the first pass gives its random pair
            // a real cost. Samples are updated in place, so pixels later in the order already see
            // improved neighbours.
            for (int y = p.y - 1; y <= p.y + 1; ++y)
                for (int x = p.x - 1; x <= p.x + 1; ++x) {
                    if (x < 0 || y < 0 || x >= w || y >= h || m(x, y) != UNKNOWN)
                        continue;
                    auto const& q = samples[std::size_t(y) * w + x];
                    Evaluate(p, q.foregroundIndex, q.backgroundIndex, s, foreground, background);
                }
        }
    }

    void Search(ByteMap const& m, std::vector<MattingSample>& samples, std::vector<Position> const& foreground,
                std::vector<Position> const& background)
    {
        int const w2 = int(std::max(foreground.size(), background.size()));
        if (w2 < 2)
            return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (m(x, y) != UNKNOWN)
                    continue;
                auto& s = samples[std::size_t(y) * w + x];
                float r = float(w2);
                // The radius halves from the longer list's size: 100, 50, 25 and so on to 1.5625
                // makes seven tries. Each starts from the best pair so far, because Evaluate
                // updates s.
                for (int k = 1; r > 1; ++k) {
                    double const u1 = std::generate_canonical<double, 64>(generator);
                    double const u2 = std::generate_canonical<double, 64>(generator);
                    long const fi = s.foregroundIndex + long(u1 * r);
                    long const bi = s.backgroundIndex + long(u2 * r);
                    if (fi >= 0 && bi >= 0 && fi < long(foreground.size()) && bi < long(background.size()))
                        Evaluate({x, y}, int(fi), int(bi), s, foreground, background);
                    r = float(w2 * std::pow(0.5, k));
                }
            }
    }

    SP<IDataVideo> Finish(ByteMap const& m, std::vector<MattingSample> const& samples, SP<IDataVideo> const& original,
                          SP<IDataVideo const> const& photo)
    {
        SP<IDataVideo> alpha = frameFactory->CreateFrame(original->GetPixelFormat(), photo->GetFrameInfo());
        ByteMap const a{alpha->GetPlane(0)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t const v = m(x, y);
                // The cast cuts off the fraction: an alpha of 0.5 gives 127.
                a(x, y) = v == UNKNOWN ? std::uint8_t(samples[std::size_t(y) * w + x].alpha * 255.0f) : v;
            }
        guidedFilter->Process(alpha, photo);
        // The planes are fetched after the filter, which may have put another frame in alpha.
        ByteMap const result{alpha->GetPlane(0)}, received{original->GetPlane(0)};
        // The filter can change certain pixels too, so received 0 and 255 are restored, including
        // those Prepare had made uncertain. Received 1 and 254 are not, and keep the filtered
        // value.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (received(x, y) == 0 || received(x, y) == 255)
                    result(x, y) = received(x, y);
        return alpha;
    }

    SP<IOneInputEffectVideo> morphology;
    SP<ITwoInputEffectVideo> guidedFilter;
    SP<Core::IProgressController> progress;
    std::optional<std::uint32_t> seed;
    std::mt19937 generator;
    // A view into the photo, set at the start of ProcessMatting before Colour is first used.
    PlaneConst colours;
    int w = 0;
    int h = 0;
};

} // namespace

SP<ITwoInputEffectVideo> CreateMatting(SP<IEffectFactory const> const& factory,
                                       SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<ITwoInputEffectVideo, Matting>(factory, frameFactory);
}

} // namespace Kelvor::Proc
