/*
 * Chains five helper effects into one two-colour tint. The frame is split toned, converted back to
 * its own format, blended with the original frame, and passed through vibrance and colour balance.
 * The constructor fixes the settings that stay the same, SetSettings forwards the two colours, and
 * the converter is set up again when the frame format changes.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectBiColorToning.h"
#include "Dialmora/SettingsEffectSplitToning.h"
#include "Dialmora/SettingsEffectVibrance.h"
#include "Zandry/SettingsEffectColorBalance.h"
#include "Zandry/SettingsEffectImageBlender.h"

namespace Kelvor::Proc {
namespace {

// Tints with two colours: split toning blended half over the frame, then fixed vibrance and colour balance.
class BiColorToning : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectBiColorToning> {
public:
    BiColorToning(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          blender(factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          colorBalance(factory->CreateOneInput(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          splitToning(factory->CreateOneInput(SettingsEffectSplitToning::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          vibrance(factory->CreateOneInput(SettingsEffectVibrance::CLASS_ID, ImplNames::DEFAULT, frameFactory)),
          converter(factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, frameFactory))
    {
        // Nothing in this effect's own settings reaches the blender, the colour balance or the
        // vibrance, so setting them once here is enough.
        blender->SetSettings(
            static_cast<Settings const&>(SettingsEffectImageBlender(0, 0, 127, SettingsEffectImageBlender().mode)));
        SettingsEffectColorBalance balance;
        balance.values = {10, 0, 0, 0, 0, 0, 0, 0, 100};
        colorBalance->SetSettings(static_cast<Settings const&>(balance));
        SettingsEffectVibrance vibranceSettings;
        vibranceSettings.value = 50;
        vibrance->SetSettings(static_cast<Settings const&>(vibranceSettings));
    }

    // The base call comes first because the colours are then read from the stored settings. The
    // using declaration below keeps the base's other overloads visible, which this override would
    // otherwise hide.
    void SetSettings(SettingsEffectBiColorToning const& s) override
    {
        EffectBaseOneInput::SetSettings(s);
        SettingsEffectSplitToning toning;
        toning.color1 = settings.color1;
        toning.color2 = settings.color2;
        splitToning->SetSettings(static_cast<Settings const&>(toning));
    }
    using EffectBaseOneInput::SetSettings;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (frame->GetPixelFormat() != lastPixelFormat) {
            lastPixelFormat = frame->GetPixelFormat();
            converter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({lastPixelFormat})));
        }
        // work is a second pointer to the frame, so `frame` still names the original when the
        // blender needs it as its other input.
        SP<IDataVideo> work = frame;
        splitToning->Process(work);
        // Brings the toned picture to the frame's format whatever split toning returned, so that
        // the blender gets both inputs in the same one.
        converter->Process(work);
        blender->Process(work, frame);
        vibrance->Process(work);
        colorBalance->Process(work);
        frame = work;
    }

private:
    SP<ITwoInputEffectVideo> blender;
    SP<IOneInputEffectVideo> colorBalance;
    SP<IOneInputEffectVideo> splitToning;
    SP<IOneInputEffectVideo> vibrance;
    SP<IOneInputEffectVideo> converter;
    // Starts at -1 so that the first frame finds a different format and configures the converter.
    std::int32_t lastPixelFormat = -1;
};

} // namespace

SP<IOneInputEffectVideo> CreateBiColorToning(SP<IEffectFactory const> const& factory,
                                             SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, BiColorToning>(factory, frameFactory);
}

} // namespace Kelvor::Proc
