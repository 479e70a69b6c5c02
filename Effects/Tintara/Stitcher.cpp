/*
 * Rebuilds one picture from overlapping tiles given row by row from the left. Stitcher checks the
 * layout, works out the grid and lays each tile without its margins onto the result; the first is
 * copied, and where tiles overlap the later ones are blended over what lies there. The blend
 * weights come from MaskCache, which builds at most nine masks per call, as a mask depends only on
 * whether the tile is in the first, an inner or the last column and row. The grid is rounded up to
 * whole tiles and the result cut to the requested size at the end.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"
#include "Tintara/TileGeometry.h"

#include "Dialmora/SettingsEffectStitcher.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"

#include <array>
#include <cmath>

namespace Kelvor::Proc {
namespace {

// 1 at t = 0 to 0 at t = 1 with zero slopes at both ends.
double FallingHermite(double t)
{
    return 2 * t * t * t - 3 * t * t + 1;
}

// From p at t = 0 to 255 at t = 1.
double Ramp(double t, double p)
{
    return p * FallingHermite(t) + 255 * (1 - FallingHermite(t));
}

// The cast goes through int because converting a double too large for a byte straight to one is
// undefined. The fraction is dropped, so 105.96 becomes 105.
std::uint8_t Trunc(double value)
{
    return static_cast<std::uint8_t>(static_cast<int>(value));
}

// The blend masks of one stitch, one per grid position class (first, inner or last column and row), made
// when first needed.
class MaskCache {
public:
    MaskCache(IFactoryDataVideo const& frames_, IEffectFactory const& effects, PixFmt tileFormat, Conf::FrameInfo info_,
              int overlapX_, int overlapY_)
        : frames(frames_), info(info_), overlapX(overlapX_), overlapY(overlapY_),
          alphaExtractor(effects.CreateOneInput(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT,
                                                SP<IFactoryDataVideo const>()))
    {
        alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(tileFormat)));
    }

    // The mask and its chroma-sized alpha for column class cx and row class ry (0 first, 1 inner, 2 last).
    std::pair<SP<IDataVideo>, SP<IDataVideo>> const& Get(int cx, int ry)
    {
        auto& entry = entries[static_cast<std::size_t>(cx + 3 * ry)];
        if (!entry.first) {
            entry.first = Build(cx, ry);
            // The extractor works through a second pointer, so a frame it puts there does not
            // replace the mask in entry.first.
            SP<IDataVideo> alpha = entry.first;
            alphaExtractor->Process(alpha);
            entry.second = alpha;
        }
        return entry;
    }

private:
    SP<IDataVideo> Build(int cx, int ry) const
    {
        SP<IDataVideo> mask = frames.CreateFrame(PIX_FMT_GRAY8, info);
        // Full weight everywhere at first; the code below lowers it in the strips shared with
        // tiles above and to the left.
        mask->Fill(Color::White(Color::Transparent));
        Plane const plane = mask->GetPlane(0);
        auto at = [&](int row, int column) -> std::uint8_t& { return plane.data[row * plane.stride + column]; };
        int const w = static_cast<int>(info.width);
        int const h = static_cast<int>(info.height);
        int const oX = overlapX;
        int const oY = overlapY;
        if (ry != 0) {
            // An integer division: an overlap of 10 gives 25, the weight of the first row. The
            // overlap is not 0 here, as the stitcher copies without a mask when both are 0 and
            // refuses one without the other.
            double const p = 255 / oY;
            int const start = cx == 0 ? 0 : oX;
            int const trim = cx == 2 ? 0 : oY;
            for (int r = 0; r < oY; ++r) {
                std::uint8_t const v = Trunc(Ramp(double(r) / oY, p));
                // The flat part grows by one column per row, and the rest fades out to the right,
                // where the tile above and to the right is already laid. With w = 100, both
                // overlaps 10 and an inner column, row 4 holds 105 in columns 10 to 93 and fades
                // over 94 to 99.
                if (start + trim < w)
                    for (int c = start; c <= (trim == 0 ? w - 1 : w - trim + r - 1); ++c)
                        at(r, c) = v;
                for (int k = 0; trim > 0 && k < oY - r; ++k)
                    at(r, w - oY + r + k) = Trunc(v * FallingHermite(double(k + 1) / (oY - r + 1)));
            }
        }
        // The left strip works the same way with rows and columns exchanged: with h = 80, overlaps
        // of 10 and an inner row, column 0 is flat in rows 10 to 69 and fades over rows 70 to 79.
        if (cx != 0) {
            double const q = 255 / oX;
            int const startRow = ry == 0 ? 0 : oY;
            int const trim = ry == 2 ? 0 : oX;
            for (int c = 0; c < oX; ++c) {
                std::uint8_t const v = Trunc(Ramp(double(c) / oX, q));
                if (startRow + trim < h)
                    for (int r = startRow; r <= (trim == 0 ? h - 1 : h - trim + c - 1); ++r)
                        at(r, c) = v;
                for (int k = 0; trim > 0 && k < oX - c; ++k)
                    at(h - oX + c + k, c) = Trunc(v * FallingHermite(double(k + 1) / (oX - c + 1)));
            }
        }
        if (cx != 0 && ry != 0 && oY > 0) {
            double const pc = (255 / oY + 255 / oX) / 2;
            for (int i = 0; i < oY; ++i)
                for (int j = 0; j < oX; ++j) {
                    // a and b are the distances from the inner end of the corner, so the weights
                    // rise within a quarter circle and are 0 outside it. With overlaps of 10,
                    // pixel (0, 0) gives d2 = 2 and a weight of 0, while (5, 5) gives d2 = 0.5 and
                    // a weight of 72.
                    double const a = 1 - double(i) / oY;
                    double const b = 1 - double(j) / oX;
                    double const d2 = a * a + b * b;
                    if (d2 > 1) {
                        at(i, j) = 0;
                        continue;
                    }
                    double const d = std::sqrt(d2);
                    at(i, j) = Trunc(255 * FallingHermite(d) + pc * (1 - FallingHermite(d)));
                }
        }
        return mask;
    }

    IFactoryDataVideo const& frames;
    Conf::FrameInfo info;
    int overlapX;
    int overlapY;
    SP<IOneInputEffectVideo> alphaExtractor;
    std::array<std::pair<SP<IDataVideo>, SP<IDataVideo>>, 9> entries;
};

// Joins the tiles of the cutter, possibly processed one by one, into one frame: each later tile is laid
// over what is joined already through a soft mask across the overlap, so that no seams show.
class Stitcher : public EffectBaseVarInput<IVarInputEffectVideo, SettingsEffectStitcher> {
public:
    Stitcher(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseVarInput(std::move(factory_), frameFactory_),
          imageBlender(this->factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT,
                                                     SP<IFactoryDataVideo const>()))
    {
        imageBlender->SetSettings(static_cast<Settings const&>(SettingsEffectImageBlender()));
    }

protected:
    SP<IDataVideo> ProcessInternalImpl(std::vector<SP<IDataVideo>> const& tiles) override
    {
        auto const& s = settings;
        if (tiles.empty() || !tiles.front())
            VELMORA_THROW(EffectException, "The stitcher needs tiles");
        auto const first = tiles.front();
        auto const info = first->GetFrameInfo();
        PixFmt const format = first->GetPixelFormat();
        int const tw = static_cast<int>(info.width);
        int const th = static_cast<int>(info.height);
        // Neighbouring tiles share their margins as well as the blended overlap. Tiles 100 wide
        // with an overlap of 10 and margins of 5 and 5 advance by 80.
        int const overlapX = s.overlapX + s.marginLeft + s.marginRight;
        int const overlapY = s.overlapY + s.marginTop + s.marginBottom;
        // Must come before the casts to unsigned below, which would turn a negative size into a
        // huge one.
        if (s.outputWidth < 0 || s.outputHeight < 0 || s.marginLeft < 0 || s.marginRight < 0 || s.marginTop < 0 ||
            s.marginBottom < 0)
            VELMORA_THROW(EffectException, "The stitcher takes no negative size or margin");
        // Margins may make the total zero on one axis only, so just the plain overlap below is
        // held to both axes or neither. A total below the tile size also leaves the inner tile
        // larger than its blended overlap.
        CheckTileLayout(tw, th, overlapX, overlapY, false);
        CheckTileLayout(tw, th, s.overlapX, s.overlapY);
        unsigned const width = GetMultiSize(static_cast<unsigned>(s.outputWidth), info.width, overlapX);
        unsigned const height = GetMultiSize(static_cast<unsigned>(s.outputHeight), info.height, overlapY);
        unsigned const stepX = static_cast<unsigned>(tw - overlapX);
        unsigned const stepY = static_cast<unsigned>(th - overlapY);
        unsigned const lastX = width - info.width;
        unsigned const lastY = height - info.height;
        // The rounded size lies a whole number of steps past one tile, so the divisions are exact.
        // An output 250 wide with tiles of 100 and a step of 80 grows to 260, which puts tiles at
        // 0, 80 and 160.
        std::size_t const needed = (lastX / stepX + 1) * (lastY / stepY + 1);
        if (tiles.size() != needed)
            VELMORA_THROW(EffectException, "The stitcher needs " + std::to_string(needed) +
                                               " tiles for this layout, not " + std::to_string(tiles.size()));
        for (auto const& tile : tiles)
            if (!tile || !(tile->GetFrameInfo().width == info.width && tile->GetFrameInfo().height == info.height) ||
                tile->GetPixelFormat() != format)
                VELMORA_THROW(EffectException, "Every tile needs the size and pixel format of the first");

        Conf::FrameInfo resultInfo = info;
        resultInfo.width = width;
        resultInfo.height = height;
        SP<IDataVideo> result = frameFactory->CreateFrame(format, resultInfo);
        result->SetAttribute(0, first->GetAttribute(0));
        result->SetAttribute(1, first->GetAttribute(1));
        result->Fill(Color::Black(Color::Transparent));

        Conf::FrameInfo inner = info;
        inner.width = static_cast<std::uint32_t>(tw - s.marginLeft - s.marginRight);
        inner.height = static_cast<std::uint32_t>(th - s.marginTop - s.marginBottom);
        MaskCache masks(*frameFactory, *factory, format, inner, s.overlapX, s.overlapY);
        std::size_t const planes = static_cast<std::size_t>(DescribeFormat(format).planeCount);

        std::size_t index = 0;
        for (unsigned y = 0; y <= lastY; y += stepY)
            for (unsigned x = 0; x <= lastX; x += stepX, ++index) {
                // The region and the extra planes are set on a clone, which leaves the caller's
                // frame object as it was.
                SP<IDataVideo> t = tiles[index]->Clone(IDataVideo::CloneShared);
                t->SetRegion(s.marginLeft, s.marginTop, static_cast<int>(inner.width), static_cast<int>(inner.height));
                int const px = s.marginLeft + static_cast<int>(x);
                int const py = s.marginTop + static_cast<int>(y);
                if ((x == 0 && y == 0) || (s.overlapX == 0 && s.overlapY == 0)) {
                    CopyDataVideo(t, result, px, py);
                    continue;
                }
                SP<IDataVideo> dst = result->Clone(IDataVideo::CloneShared);
                dst->SetRegion(px, py, static_cast<int>(inner.width), static_cast<int>(inner.height));
                int const cx = x == 0 ? 0 : x == lastX ? 2 : 1;
                int const ry = y == 0 ? 0 : y == lastY ? 2 : 1;
                auto const& mask = masks.Get(cx, ry);
                // The mask travels as extra planes, so a tile's own alpha is blended like its colours and an
                // overlap of equal pixels stays exact.
                t->SetExtraPlane(planes, SP<IDataVideo const>(mask.first)->GetPlane(0));
                t->SetExtraPlane(planes + 1, SP<IDataVideo const>(mask.second)->GetPlane(0));
                imageBlender->Process(dst, t);
                // The blended part comes back in dst, whichever frame that is by now, and is
                // written into the joined picture for later tiles to blend over.
                CopyDataVideo(dst, result, px, py);
            }
        result->SetRegion(0, 0, s.outputWidth, s.outputHeight);
        return result;
    }

private:
    SP<ITwoInputEffectVideo> imageBlender;
};

} // namespace

SP<IVarInputEffectVideo> CreateStitcher(SP<IEffectFactory const> const& factory,
                                        SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IVarInputEffectVideo, Stitcher>(factory, frameFactory);
}

} // namespace Kelvor::Proc
