#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectImplode.h"
#include "Dialmora/SettingsEffectRemapping.h"
#include "Trivane/FilterException.h"

#include <cmath>

namespace Kelvor::Proc {

// Where the implode warp of amount `a` samples the output pixel (x, y) of a frame centred at (cx, cy):
// inside the inscribed ellipse it pulls from further out (a > 0) or further in (a < 0), most at the centre.
std::pair<float, float> ImplodeSource(int x, int y, float cx, float cy, float a)
{
    float const u = x / cx - 1;
    float const v = y / cy - 1;
    float const r = std::sqrt(u * u + v * v);
    if (r >= 1)
        return {float(x), float(y)};
    double const rd = r;
    float const h = static_cast<float>(2 * rd * rd * rd - 3 * rd * rd + 1);
    float const f = h * a + 1;
    return {cx * (u * f + 1), cy * (v * f + 1)};
}

namespace {

// Pinches the photo towards its centre (mode 0) or bulges it (other modes) inside the inscribed ellipse.
class Implode : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectImplode> {
public:
    Implode(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          remapping(factory->CreateOneInput(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT,
                                            SP<IFactoryDataVideo const>()))
    {}

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto const info = frame->GetFrameInfo();
        if (info.width == 0 || info.height == 0)
            VELMORA_THROW(FilterException, "Implode needs a frame of at least one pixel");
        float const cx = static_cast<float>(info.width * 0.5);
        float const cy = static_cast<float>(info.height * 0.5);
        float const a = static_cast<float>(settings.strength * (settings.mode == 0 ? 1.0 : -0.5) / 100);
        remapping->SetSettings(static_cast<Settings const&>(
            SettingsEffectRemapping([cx, cy, a](int x, int y) { return ImplodeSource(x, y, cx, cy, a); })));
        remapping->Process(frame);
    }

private:
    SP<IOneInputEffectVideo> remapping;
};

} // namespace

SP<IOneInputEffectVideo> CreateImplode(SP<IEffectFactory const> const& factory,
                                       SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Implode>(factory, frameFactory);
}

} // namespace Kelvor::Proc
