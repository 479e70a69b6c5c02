#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectEmpty.h"

namespace Kelvor::Proc {
namespace {

// The pass-through effect: its settings are always empty, so no run reaches the work routine.
class EmptyEffect : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectEmpty> {
public:
    using EffectBaseOneInput::EffectBaseOneInput;

protected:
    void ProcessInternalImpl(SP<IDataVideo>&) override {}
};

} // namespace

SP<IOneInputEffectVideo> CreateEmpty(SP<IEffectFactory const> const& factory,
                                     SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, EmptyEffect>(factory, frameFactory);
}

} // namespace Kelvor::Proc
