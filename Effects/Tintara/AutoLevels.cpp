/*
 * Builds one lookup table per colour byte from a frame's histograms and can apply them strip by
 * strip. Find turns pixel counts into pairs of low and high levels, and folds the stretches and
 * the brightness into the tables. MapInStrips feeds Find with converted strips, then converts the
 * strips again to map them. The histograms, levels and tables are members that later calls
 * overwrite, so a returned reference shows only the latest result.
 */
#include "Tintara/AutoLevels.h"

#include "Tintara/FrameStrips.h"

#include "Zandry/ChannelTables.h"
#include "Zandry/PixelConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Kelvor::Proc {
namespace {

// Four sets of 32-bit counts, pixel i counted into set i % 4, so that a run of one colour does not wait on its
// own count. The sets lie 4 KiB + 64 bytes apart: at a multiple of 4 KiB, the count of a pixel would wait on the
// store of its neighbour's count of the same value in the next set, which the processor takes for the same address.
constexpr int SET = 4 * 256 + 16;

// Each set holds 256 counts for each of the first three bytes, then 256 for the luma; a fourth
// byte is ignored. The weights sum to 1000, so the luma index cannot pass 255: bytes 100, 150, 200
// with weights 299, 587, 114 give 140750 / 1000 = 140.
template <int PixelSize, bool Luma>
void CountRows(PlaneConst const& plane, std::uint32_t const* w, std::uint32_t* bins)
{
    // The weights and the colour bytes of four pixels are read into locals before any is counted: a count
    // is a store that the compiler must otherwise take for a write into the weights or the pixels.
    std::uint32_t const w0 = w[0], w1 = w[1], w2 = w[2];
    auto const add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t* h) {
        ++h[a];
        ++h[256 + b];
        ++h[512 + c];
        if (Luma)
            ++h[768 + (a * w0 + b * w1 + c * w2) / 1000];
    };
    constexpr int P = PixelSize;
    int const count = plane.rowBytes / P;
    for (int y = 0; y < plane.rows; ++y) {
        auto const* s = plane.data + y * plane.stride;
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            auto const* q = s + P * i;
            std::uint32_t const v[12] = {q[0],     q[1],         q[2],         q[P],     q[P + 1],     q[P + 2],
                                         q[2 * P], q[2 * P + 1], q[2 * P + 2], q[3 * P], q[3 * P + 1], q[3 * P + 2]};
            for (int k = 0; k < 4; ++k)
                add(v[3 * k], v[3 * k + 1], v[3 * k + 2], bins + k * SET);
        }
        for (; i < count; ++i)
            add(s[P * i], s[P * i + 1], s[P * i + 2], bins + (i & 3) * SET);
    }
}

// Maps lo to 0 and hi to 255 and clamps beyond them: with 50 and 200, the value 100 becomes 50 *
// 255 / 150 = 85. Equal levels, as a large frame of one colour gives, would divide by zero and
// yield the identity instead.
ByteTable Stretch(int lo, int hi)
{
    if (lo == hi)
        return IdentityTable();
    ByteTable t{};
    for (int i = 0; i < 256; ++i) {
        double v = static_cast<double>(i - lo) * 255.0 / static_cast<double>(hi - lo);
        v = v < 0 ? 0 : v > 255 ? 255 : v;
        t[i] = static_cast<std::uint8_t>(v + 0.5);
    }
    return t;
}

} // namespace

std::map<PixFmt, AutoLevels::PackedFormat> const& AutoLevels::Formats()
{
    static std::map<PixFmt, PackedFormat> const formats{{PIX_FMT_RGB24, {3, false}}, {PIX_FMT_BGR24, {3, true}},
                                                        {PIX_FMT_RGBA, {4, false}},  {PIX_FMT_BGRA, {4, true}},
                                                        {PIX_FMT_RGB0, {4, false}},  {PIX_FMT_BGR0, {4, true}}};
    return formats;
}

std::vector<PixFmt> const& AutoLevels::FormatList()
{
    static std::vector<PixFmt> const list = [] {
        std::vector<PixFmt> keys;
        for (auto const& entry : Formats())
            keys.push_back(entry.first);
        return keys;
    }();
    return list;
}

AutoLevels::AutoLevels(SettingsEffectColorBalanceAuto const& settings_) : settings(settings_)
{}

std::vector<ByteTable> const& AutoLevels::Brightness()
{
    tables.assign(3, IdentityTable());
    if (settings.brightness != 0)
        ComposeBrightness();
    return tables;
}

std::vector<ByteTable> const& AutoLevels::Find(PixFmt format, Conf::FrameInfo const& info, Pieces const& pieces)
{
    auto const& p = Formats().at(format);
    // The weights follow the byte order, so blue's 114 comes first in BGR formats.
    std::uint64_t const weights[3] = {p.isBgr ? 114u : 299u, 587u, p.isBgr ? 299u : 114u};
    std::uint32_t const n = info.width * info.height;
    if (settings.autoColor) {
        Count(pieces, p.pixelSize, weights, false);
        // Shares of 10% and 1% of the pixels, each divided by the channel's weight below, so a
        // heavier channel gets a smaller target. For 1,000,000 pixels, red gets 100000 / 299 = 334
        // at the dark end and 10000 / 299 = 33 at the bright end.
        auto const lowBase = static_cast<std::uint64_t>(10.0 * n / 100.0);
        auto const highBase = static_cast<std::uint64_t>(n / 100.0);
        levels.assign(6, 0);
        for (int c = 0; c < 3; ++c)
            FindLevels(c, lowBase / weights[c], highBase / weights[c]);
    }
    if (settings.autoTone) {
        Count(pieces, p.pixelSize, weights, true);
        auto const target = static_cast<std::uint64_t>(n * 0.005);
        levels.assign(8, 0);
        for (int h = 0; h < 4; ++h) {
            FindLevels(h, target, target);
            // Halves the distance of each level from its end of the range for a milder stretch: 40
            // becomes 20, and 200 becomes 200 + 127 - 100 = 227. The low level is then at most 127
            // and the high level at least 127, so they cannot cross.
            levels[2 * h] = static_cast<std::uint8_t>(levels[2 * h] >> 1);
            levels[2 * h + 1] = static_cast<std::uint8_t>(levels[2 * h + 1] + 127 - (levels[2 * h + 1] >> 1));
        }
    }
    tables.assign(3, IdentityTable());
    if (settings.autoColor)
        for (int c = 0; c < 3; ++c)
            Compose(tables[c], Stretch(levels[2 * c], levels[2 * c + 1]));
    if (settings.autoTone)
        ComposeTone();
    if (settings.brightness != 0)
        ComposeBrightness();
    return tables;
}

void AutoLevels::MapInStrips(SP<IDataVideo> const& source, SP<IDataVideo> const& target, PixFmt counted,
                             IFactoryDataVideo const& frames)
{
    auto const info = source->GetFrameInfo();
    int const height = static_cast<int>(info.height);
    Conf::FrameInfo stripInfo = info;
    stripInfo.height = std::min<std::uint32_t>(info.height, STRIP_ROWS);
    SP<IDataVideo> const converted = frames.CreateFrameUnfilled(counted, stripInfo);
    // Each walk converts the source again into the same strip frame. Find walks once for each
    // count it needs, and all counting ends before the first strip is written, which matters when
    // target is source.
    auto const strips = [&](auto&& visit) {
        for (int top = 0; top < height; top += STRIP_ROWS) {
            int const rows = std::min(STRIP_ROWS, height - top);
            // The last strip can be shorter; viewing just its rows keeps leftovers of the strip
            // before out of the counts.
            SP<IDataVideo> const in = RowsOf(converted, 0, rows);
            ConvertPixelFormatInto(*RowsOf(source, top, rows), *in, Color::Black());
            visit(top, rows, in);
        }
    };
    Find(counted, info, [&](std::function<void(PlaneConst const&)> const& count) {
        strips([&](int, int, SP<IDataVideo> const& in) { count(SP<IDataVideo const>(in)->GetPlane(0)); });
    });
    int const pixelSize = Formats().at(counted).pixelSize;
    SP<IDataVideo> const mapped = frames.CreateFrameUnfilled(counted, stripInfo);
    strips([&](int top, int rows, SP<IDataVideo> const& in) {
        SP<IDataVideo> const out = RowsOf(mapped, 0, rows);
        ApplyChannelTables(SP<IDataVideo const>(in)->GetPlane(0), out->GetPlane(0), pixelSize, tables[0], tables[1],
                           tables[2]);
        ConvertPixelFormatInto(*out, *RowsOf(target, top, rows), Color::Black());
    });
}

// Replaces the histograms with the counts of all pieces together; the luma, if asked for, is the
// fourth. FindLevels reads whatever the latest Count left.
void AutoLevels::Count(Pieces const& pieces, int pixelSize, std::uint64_t const* w, bool luma)
{
    std::vector<std::uint32_t> bins(4 * SET, 0);
    // The weighted sums stay below 2^32, so 32-bit arithmetic gives the same bins; a frame holds fewer than 2^32
    // pixels.
    std::uint32_t const weights[3] = {static_cast<std::uint32_t>(w[0]), static_cast<std::uint32_t>(w[1]),
                                      static_cast<std::uint32_t>(w[2])};
    pieces([&](PlaneConst const& plane) {
        if (pixelSize == 3)
            luma ? CountRows<3, true>(plane, weights, bins.data()) : CountRows<3, false>(plane, weights, bins.data());
        else
            luma ? CountRows<4, true>(plane, weights, bins.data()) : CountRows<4, false>(plane, weights, bins.data());
    });
    histograms.assign(luma ? 4 : 3, std::vector<std::uint64_t>(256, 0));
    for (std::size_t h = 0; h < histograms.size(); ++h)
        for (std::size_t v = 0; v < 256; ++v)
            for (std::size_t set = 0; set < 4; ++set)
                histograms[h][v] += bins[SET * set + 256 * h + v];
}

// Walks in from each end until the running count reaches its target, and stores the value where it
// stopped. Counts of 4, 0, 6 from value 0 up and a low target of 5 give a low level of 2. A target
// of 0, as in very small frames, stops at once at 0 or 255.
void AutoLevels::FindLevels(int h, std::uint64_t lowTarget, std::uint64_t highTarget)
{
    auto const& bins = histograms[h];
    int low = 0;
    for (std::uint64_t sum = 0; low < 255; ++low) {
        sum += bins[low];
        if (sum >= lowTarget)
            break;
    }
    int high = 255;
    for (std::uint64_t sum = 0; high > 0; --high) {
        sum += bins[high];
        if (sum >= highTarget)
            break;
    }
    levels[2 * h] = static_cast<std::uint8_t>(low);
    levels[2 * h + 1] = static_cast<std::uint8_t>(high);
}

// Each channel goes through its own stretch and then the luma's, both ending in the gamma curve,
// so the curve acts twice. stretch[3] must stay as it is while the first three are rewritten
// through it.
void AutoLevels::ComposeTone()
{
    ByteTable gamma{};
    for (int i = 0; i < 256; ++i)
        gamma[i] = ClampToByte(static_cast<long long>(std::pow(i / 255.0, 1.0402365193472645) * 255.0 + 0.5));
    ByteTable stretch[4];
    for (int h = 0; h < 4; ++h) {
        stretch[h] = Stretch(levels[2 * h], levels[2 * h + 1]);
        for (auto& entry : stretch[h])
            entry = gamma[entry];
    }
    for (int c = 0; c < 3; ++c) {
        for (auto& entry : stretch[c])
            entry = stretch[3][entry];
        Compose(tables[c], stretch[c]);
    }
}

// Three percent a step, with a negative setting as the reciprocal: 10 gives 1.3 and takes 100 to
// 130, while -10 divides by 1.3 and takes it to 77. Products above 255 clamp.
void AutoLevels::ComposeBrightness()
{
    double m = 1.0 + 0.03 * std::abs(settings.brightness);
    if (settings.brightness < 0)
        m = 1.0 / m;
    ByteTable b{};
    for (int i = 0; i < 256; ++i)
        b[i] = ClampToByte(static_cast<long long>(i * m + 0.5));
    for (auto& table : tables)
        Compose(table, b);
}

} // namespace Kelvor::Proc
