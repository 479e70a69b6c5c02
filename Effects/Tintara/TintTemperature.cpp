#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectTintTemperature.h"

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
        static std::vector<PixFmt> const formats = [] {
            std::vector<PixFmt> keys;
            for (auto const& entry : s_colorSpacePropertyListType)
                keys.push_back(entry.first);
            return keys;
        }();
        return formats;
    }

    void ProcessInternalCSCLuma(SP<IDataVideo>& frame) override
    {
        auto const& p = s_colorSpacePropertyListType.at(frame->GetPixelFormat());
        SP<IDataVideo const> const source(frame);
        auto out = source->Clone(IDataVideo::CloneDeep);
        auto const& first = tables[p.isBgr ? 2 : 0];
        auto const& third = tables[p.isBgr ? 0 : 2];
        auto const in = source->GetPlane(0);
        auto const target = out->GetPlane(0);
        for (int y = 0; y < in.rows; ++y) {
            auto const* s = in.data + y * in.stride;
            auto* t = target.data + y * target.stride;
            for (int x = 0; x + p.pixelSize <= in.rowBytes; x += p.pixelSize) {
                t[x] = first[s[x]];
                t[x + 1] = tables[1][s[x + 1]];
                t[x + 2] = third[s[x + 2]];
            }
        }
        frame = out;
    }

private:
    ByteTable tables[3] = {};
};

std::map<PixFmt, TintTemperature::ColorSpaceProperty> const TintTemperature::s_colorSpacePropertyListType{
    {ToPixFmt(2), {3, false}}, {ToPixFmt(3), {3, true}},    {ToPixFmt(26), {4, false}},
    {ToPixFmt(28), {4, true}}, {ToPixFmt(121), {4, false}}, {ToPixFmt(123), {4, true}}};

} // namespace

SP<IOneInputEffectVideo> CreateTintTemperature(SP<IEffectFactory const> const& factory,
                                               SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, TintTemperature>(factory, frameFactory);
}

} // namespace Kelvor::Proc
