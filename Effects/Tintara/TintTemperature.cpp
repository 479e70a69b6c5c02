/*
 * Builds a 256-entry byte table for red, green and blue each time settings arrive, then sends the
 * pixels of a packed RGB frame through those tables into a new frame. A second path adds the same
 * shifts straight to rows of colour values. One map of pixel formats decides both which formats
 * are accepted and how their bytes are ordered.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Zandry/ChannelTables.h"

#include <map>

namespace Kelvor::Proc {
namespace {

// Shifts red and blue in opposite directions by the temperature and green by the tint; the luma-keeping
// template puts the brightness back.
class TintTemperature : public EffectBaseCSCLuma<IOneInputEffectVideo, SettingsEffectTintTemperature> {
public:
    using EffectBaseCSCLuma::EffectBaseCSCLuma;

    struct ColorSpaceProperty {
        int pixelSize;
        bool isBgr;
    };
    static std::map<PixFmt, ColorSpaceProperty> const s_colorSpacePropertyListType;

    void SetSettings(SettingsEffectTintTemperature const& s) override
    {
        // The base call comes first because the loop reads the stored settings, not s. Sums are
        // widened before the clamp: at temperature 20, red 250 becomes 270 and is held to 255,
        // while blue 10 becomes -10 and is held to 0.
        EffectBaseCSCLuma::SetSettings(s);
        for (int v = 0; v < 256; ++v) {
            tables[0][v] = ClampToByte(v + static_cast<long long>(settings.temperature));
            tables[1][v] = ClampToByte(v + static_cast<long long>(settings.tint));
            tables[2][v] = ClampToByte(v - static_cast<long long>(settings.temperature));
        }
    }
    using EffectBaseCSCLuma::SetSettings;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override
    {
        // Taken from the map's keys, so the at() lookup during processing finds an entry for each
        // format allowed here.
        static std::vector<PixFmt> const formats = [] {
            std::vector<PixFmt> keys;
            for (auto const& entry : s_colorSpacePropertyListType)
                keys.push_back(entry.first);
            return keys;
        }();
        return formats;
    }

    bool WorksOnPixels() const override { return true; }

    bool ChangesRowColours() const override { return true; }
    // The tables' shifts held to 0..255, added without the tables.
    void ChangeRowColours(ColourRow const& row) override
    {
        AddSaturated(row.r, row.width, settings.temperature);
        AddSaturated(row.g, row.width, settings.tint);
        AddSaturated(row.b, row.width, -static_cast<long long>(settings.temperature));
    }

    void ProcessInternalCSCLuma(SP<IDataVideo>& frame) override
    {
        auto const& p = s_colorSpacePropertyListType.at(frame->GetPixelFormat());
        SP<IDataVideo const> const source(frame);
        auto out = frameFactory->CreateFrameUnfilled(source->GetPixelFormat(), source->GetFrameInfo());
        CopyExtraPlanes(*source, *out);
        // The tables are stored as red, green, blue; a BGR pixel starts with blue, so the outer
        // two swap places.
        ApplyChannelTables(source->GetPlane(0), out->GetPlane(0), p.pixelSize, tables[p.isBgr ? 2 : 0], tables[1],
                           tables[p.isBgr ? 0 : 2]);
        frame = out;
    }

private:
    // Red, green, blue, whatever the frame's byte order; zeros until SetSettings fills them.
    ByteTable tables[3] = {};
};

std::map<PixFmt, TintTemperature::ColorSpaceProperty> const TintTemperature::s_colorSpacePropertyListType{
    {PIX_FMT_RGB24, {3, false}}, {PIX_FMT_BGR24, {3, true}}, {PIX_FMT_RGBA, {4, false}},
    {PIX_FMT_BGRA, {4, true}},   {PIX_FMT_RGB0, {4, false}}, {PIX_FMT_BGR0, {4, true}}};

} // namespace

SP<IOneInputEffectVideo> CreateTintTemperature(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, TintTemperature>(factory, frameFactory);
}

} // namespace Kelvor::Proc
