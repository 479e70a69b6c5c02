#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectCustom.h"

namespace Kelvor::Proc {
namespace {

// Runs the caller's function of its settings on each frame; the function may replace the frame.
class Custom : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectCustom> {
public:
    using EffectBaseOneInput::EffectBaseOneInput;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        // A copy keeps the function alive should it change the effect's settings while it runs.
        auto const function = settings.function;
        function(frame);
    }
};

} // namespace

SP<IOneInputEffectVideo> CreateCustom(SP<IEffectFactory const> const& factory,
                                      SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, Custom>(factory, frameFactory);
}

} // namespace Kelvor::Proc
