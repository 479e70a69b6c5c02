/*
 * Blends one row at a time: palette indices are expanded through 256-entry lookup tables into a
 * row buffer, which the SSE2 kernels then mix into the frame. The tables are built on the first
 * blend that needs them and reused until the palette is replaced or Reset runs. Three-byte pixels
 * go through a separate per-byte alpha row, while four-byte pixels carry their alpha inside the
 * colour word.
 */
#include "Tintara/BlendSSE2.h"
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectBlendPalette.h"

#include <algorithm>
#include <cstring>

namespace Kelvor::Proc {
namespace {

// Paints an index image over the frame in place: each index takes its palette colour with its own alpha
// scaled by the global opacity; indices without an entry leave the frame as it is.
class BlendPalette : public EffectBaseTwoInput<ITwoInputEffectVideo, SettingsEffectBlendPalette> {
public:
    using EffectBaseTwoInput::EffectBaseTwoInput;

    // An empty table means "not built yet", so clearing is enough to force a rebuild from
    // settings.palette at the next blend.
    void Reset() override
    {
        rgbaTable.clear();
        bgraTable.clear();
        alphaTable.clear();
    }

    void SetSettings(SettingsEffectBlendPalette const& s) override
    {
        if (settings == s)
            return;
        // An empty palette means "move only": the offsets change, while the stored palette, its
        // tables and the stored opacity stay, and s.opacity is ignored.
        if (!s.palette.empty()) {
            // Without this the next blend would still use colours of the old palette.
            Reset();
            settings.palette = s.palette;
            settings.offsetY = s.offsetY;
            settings.opacity = s.opacity;
            settings.offsetX = s.offsetX;
            return;
        }
        settings.offsetX = s.offsetX;
        settings.offsetY = s.offsetY;
    }
    using EffectBaseTwoInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame, SP<IDataVideo const> const& index) override
    {
        // The blending kernels are exact for opacities of 0..255 only.
        unsigned const opacity = static_cast<unsigned>(std::clamp(settings.opacity, 0, 255));
        if (opacity == 0)
            return;
        // A positive offset shifts the target inside the frame, a negative one skips index columns
        // or rows. With offsetX -5, a frame 100 wide and an index 40 wide, tx is 0, sx is 5 and w
        // is min(100, 35) = 35.
        int const tx = std::max(settings.offsetX, 0), ty = std::max(settings.offsetY, 0);
        int const sx = std::max(-settings.offsetX, 0), sy = std::max(-settings.offsetY, 0);
        auto const frameInfo = frame->GetFrameInfo();
        auto const indexInfo = index->GetFrameInfo();
        int const w = std::min(std::max(static_cast<int>(frameInfo.width) - tx, 0),
                               std::max(static_cast<int>(indexInfo.width) - sx, 0));
        int const h = std::min(std::max(static_cast<int>(frameInfo.height) - ty, 0),
                               std::max(static_cast<int>(indexInfo.height) - sy, 0));
        auto const& d = DescribeFormat(frame->GetPixelFormat());
        int const bpp = d.bytesPerPixel[0];
        int const code = frame->GetPixelFormat();
        // This comes before the format check, so an empty overlap returns quietly even for an
        // unsupported format.
        if (w == 0 || h == 0)
            return;
        bool const supported = code == 2 || code == 3 || code == 26 || code == 121 || code == 28 || code == 123;
        if (!supported)
            VELMORA_THROW(EffectException, "Pixel format is not supported!");
        Plane target = frame->GetPlane(0).MakeSubplane(tx, ty, w, h);
        PlaneConst indexPlane = index->GetPlane(0);
        // The blend loops read one byte per index, whatever format the index frame reports.
        indexPlane.bytesPerPixel = 1;
        PlaneConst const source = indexPlane.MakeSubplane(sx, sy, w, h);
        // One spare pixel, because Blend3 writes 4 bytes at a step of 3: for w = 10 the last write
        // covers bytes 27 to 30, past the 30 bytes of the row.
        std::size_t const needed = static_cast<std::size_t>(bpp) * (w + 1);
        if (colourRow.size() < needed) {
            colourRow.resize(needed);
            alphaRow.resize(needed);
        }
        bool const bgr = code == 3 || code == 28 || code == 123;
        auto const& table = ColourTable(bgr);
        if (bpp == 3)
            Blend3(table, target, source, w, h, opacity);
        else
            Blend4(table, target, source, w, h, opacity);
    }

private:
    std::vector<std::uint32_t> const& ColourTable(bool bgr)
    {
        auto& table = bgr ? bgraTable : rgbaTable;
        if (table.empty()) {
            // Indices missing from the palette stay 0, hence alpha 0, which makes the kernels keep
            // the frame's bytes.
            table.assign(256, 0);
            for (auto const& [k, c] : settings.palette)
                table[k] = bgr ? c.bgra() : c.rgba();
        }
        return table;
    }

    void Blend3(std::vector<std::uint32_t> const& table, Plane const& target, PlaneConst const& source, int w, int h,
                unsigned opacity)
    {
        if (alphaTable.empty()) {
            alphaTable.assign(256, 0);
            for (auto const& [k, c] : settings.palette)
                alphaTable[k] = c.a * 0x010101u;
        }
        for (int y = 0; y < h; ++y) {
            std::uint8_t const* indices = source.data + y * source.stride;
            for (int x = 0; x < w; ++x) {
                // The fourth byte spills into the next pixel and is overwritten there, so x must
                // ascend.
                std::memcpy(colourRow.data() + 3 * x, &table[indices[x]], 4);
                std::memcpy(alphaRow.data() + 3 * x, &alphaTable[indices[x]], 4);
            }
            // Alpha 128 at opacity 128 gives weight 16384 / 255 = 64; colour 200 over 100 then
            // gives (200 * 64 + 100 * 191) / 255 = 125. Strides are 0 because each call handles a
            // single row.
            BlendPlaneAlpha(target.data + y * target.stride, 0, colourRow.data(), 0, alphaRow.data(), 0,
                            static_cast<unsigned>(3 * w), 1, opacity);
        }
    }

    void Blend4(std::vector<std::uint32_t> const& table, Plane const& target, PlaneConst const& source, int w, int h,
                unsigned opacity)
    {
        for (int y = 0; y < h; ++y) {
            std::uint8_t const* indices = source.data + y * source.stride;
            for (int x = 0; x < w; ++x)
                std::memcpy(colourRow.data() + 4 * x, &table[indices[x]], 4);
            // The kernel takes the weight from byte 3 of each colour word and leaves byte 3 of the
            // frame's pixel unchanged.
            BlendRGB0_A_32(target.data + y * target.stride, 0, colourRow.data(), 0, static_cast<unsigned>(w), 1,
                           opacity);
        }
    }

    std::vector<std::uint32_t> rgbaTable;
    std::vector<std::uint32_t> bgraTable;
    std::vector<std::uint32_t> alphaTable;
    // Row buffers kept between calls; they only grow, and always together, so checking the size of
    // one covers both.
    std::vector<std::uint8_t> colourRow;
    std::vector<std::uint8_t> alphaRow;
};

} // namespace

SP<ITwoInputEffectVideo> CreateBlendPalette(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<ITwoInputEffectVideo, BlendPalette>(factory, frameFactory);
}

} // namespace Kelvor::Proc
