#include "Tintara/CreateFunctions.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectAutoGlareRemove.h"
#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectBalanceLuma.h"
#include "Dialmora/SettingsEffectBiColorToning.h"
#include "Dialmora/SettingsEffectBlackWhite.h"
#include "Dialmora/SettingsEffectBlendPalette.h"
#include "Dialmora/SettingsEffectBlurBokeh.h"
#include "Dialmora/SettingsEffectBlurRadial.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectColorReduce.h"
#include "Dialmora/SettingsEffectColoredGlass.h"
#include "Dialmora/SettingsEffectCustom.h"
#include "Dialmora/SettingsEffectCutter.h"
#include "Dialmora/SettingsEffectDeepAligner.h"
#include "Dialmora/SettingsEffectDeepRestorer.h"
#include "Dialmora/SettingsEffectDetailsEnhance.h"
#include "Dialmora/SettingsEffectDirectionalAreaDeformation.h"
#include "Dialmora/SettingsEffectDrawFace.h"
#include "Dialmora/SettingsEffectEdgeRemove.h"
#include "Dialmora/SettingsEffectEmpty.h"
#include "Dialmora/SettingsEffectEyeExtending.h"
#include "Dialmora/SettingsEffectFaceMask.h"
#include "Dialmora/SettingsEffectFaceRectDetector.h"
#include "Dialmora/SettingsEffectFaceThinning.h"
#include "Dialmora/SettingsEffectGradient.h"
#include "Dialmora/SettingsEffectGradientPosterize.h"
#include "Dialmora/SettingsEffectHistogram.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Dialmora/SettingsEffectImplode.h"
#include "Dialmora/SettingsEffectMatting.h"
#include "Dialmora/SettingsEffectPixelate.h"
#include "Dialmora/SettingsEffectReduceLocalLuma.h"
#include "Dialmora/SettingsEffectRemoveBackground.h"
#include "Dialmora/SettingsEffectReplaceChroma.h"
#include "Dialmora/SettingsEffectSegmentation.h"
#include "Dialmora/SettingsEffectShapeMask.h"
#include "Dialmora/SettingsEffectSketch.h"
#include "Dialmora/SettingsEffectStitcher.h"
#include "Dialmora/SettingsEffectTiltShift.h"
#include "Dialmora/SettingsEffectTintTemperature.h"
#include "Dialmora/SettingsEffectVignette.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"
#include "Fenwarp/ImplNames.h"
#include "Trivane/IEffectRegistrar.h"
#include "Zandry/SettingsEffectOilPaint.h"

namespace Kelvor::Proc {
namespace {

// The plug-in's effects in the order of registration.
void Register(IEffectRegistrar& registrar)
{
    auto const& name = ImplNames::KELVOR;
    registrar.RegisterOneInput(&SettingsEffectAutoEnhance::CLASS_ID, name, &CreateAutoEnhance, nullptr);
    registrar.RegisterOneInput(&SettingsEffectAutoGlareRemove::CLASS_ID, name, &CreateAutoGlareRemove, nullptr);
    registrar.RegisterOneInput(&SettingsEffectAutoTagger::CLASS_ID, name, &CreateAutoTagger, nullptr);
    registrar.RegisterOneInput(&SettingsEffectBalanceLuma::CLASS_ID, name, &CreateBalanceLuma, nullptr);
    registrar.RegisterOneInput(&SettingsEffectBiColorToning::CLASS_ID, name, &CreateBiColorToning, nullptr);
    registrar.RegisterOneInput(&SettingsEffectBlackWhite::CLASS_ID, name, &CreateBlackWhite, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectBlendPalette::CLASS_ID, name, &CreateBlendPalette, nullptr);
    registrar.RegisterOneInput(&SettingsEffectBlurBokeh::CLASS_ID, name, &CreateBlurBokeh, nullptr);
    registrar.RegisterOneInput(&SettingsEffectBlurRadial::CLASS_ID, name, &CreateBlurRadial, nullptr);
    registrar.RegisterOneInput(&SettingsEffectColorBalanceAuto::CLASS_ID, name, &CreateColorBalanceAuto, nullptr);
    registrar.RegisterOneInput(&SettingsEffectColoredGlass::CLASS_ID, name, &CreateColoredGlass, nullptr);
    registrar.RegisterOneInput(&SettingsEffectColorReduce::CLASS_ID, name, &CreateColorReduce, nullptr);
    registrar.RegisterOneInput(&SettingsEffectCustom::CLASS_ID, name, &CreateCustom, nullptr);
    registrar.RegisterVarInput(&SettingsEffectCutter::CLASS_ID, name, &CreateCutter, nullptr);
    registrar.RegisterOneInput(&SettingsEffectDeepAligner::CLASS_ID, name, &CreateDeepAligner, nullptr);
    registrar.RegisterOneInput(&SettingsEffectDeepRestorer::CLASS_ID, name, &CreateDeepRestorer, nullptr);
    registrar.RegisterOneInput(&SettingsEffectDetailsEnhance::CLASS_ID, name, &CreateDetailsEnhance, nullptr);
    registrar.RegisterOneInput(&SettingsEffectDirectionalAreaDeformation::CLASS_ID, name,
                               &CreateDirectionalAreaDeformation, nullptr);
    registrar.RegisterOneInput(&SettingsEffectDrawFace::CLASS_ID, name, &CreateDrawFace, nullptr);
    registrar.RegisterVarInput(&SettingsEffectEdgeRemove::CLASS_ID, name, &CreateEdgeRemove, nullptr);
    registrar.RegisterOneInput(&SettingsEffectEmpty::CLASS_ID, name, &CreateEmpty, nullptr);
    registrar.RegisterOneInput(&SettingsEffectEyeExtending::CLASS_ID, name, &CreateEyeExtending, nullptr);
    registrar.RegisterOneInput(&SettingsEffectGradient::CLASS_ID, name, &CreateGradient, nullptr);
    registrar.RegisterOneInput(&SettingsEffectGradientPosterize::CLASS_ID, name, &CreateGradientPosterize, nullptr);
    registrar.RegisterOneInput(&SettingsEffectFaceMask::CLASS_ID, name, &CreateFaceMask, nullptr);
    registrar.RegisterOneInput(&SettingsEffectFaceRectDetector::CLASS_ID, name, &CreateFaceRectDetector, nullptr);
    registrar.RegisterOneInput(&SettingsEffectFaceThinning::CLASS_ID, name, &CreateFaceThinning, nullptr);
    registrar.RegisterOneInput(&SettingsEffectHistogram::CLASS_ID, name, &CreateHistogram, nullptr);
    registrar.RegisterOneInput(&SettingsEffectImageQualityAssessment::CLASS_ID, name, &CreateImageQualityAssessment,
                               nullptr);
    registrar.RegisterOneInput(&SettingsEffectImplode::CLASS_ID, name, &CreateImplode, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectMatting::CLASS_ID, name, &CreateMatting, nullptr);
    registrar.RegisterOneInput(&SettingsEffectOilPaint::CLASS_ID, name, &CreateOilPaint, nullptr);
    registrar.RegisterOneInput(&SettingsEffectPixelate::CLASS_ID, name, &CreatePixelate, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectReduceLocalLuma::CLASS_ID, name, &CreateReduceLocalLuma, nullptr);
    registrar.RegisterVarInput(&SettingsEffectRemoveBackground::CLASS_ID, name, &CreateRemoveBackground, nullptr);
    registrar.RegisterOneInput(&SettingsEffectReplaceChroma::CLASS_ID, name, &CreateReplaceChroma, nullptr);
    registrar.RegisterTwoInput(&SettingsEffectSegmentation::CLASS_ID, name, &CreateSegmentation, nullptr);
    registrar.RegisterOneInput(&SettingsEffectShapeMask::CLASS_ID, name, &CreateShapeMask, nullptr);
    registrar.RegisterOneInput(&SettingsEffectSketch::CLASS_ID, name, &CreateSketch, nullptr);
    registrar.RegisterVarInput(&SettingsEffectStitcher::CLASS_ID, name, &CreateStitcher, nullptr);
    registrar.RegisterOneInput(&SettingsEffectTiltShift::CLASS_ID, name, &CreateTiltShift, nullptr);
    registrar.RegisterOneInput(&SettingsEffectTintTemperature::CLASS_ID, name, &CreateTintTemperature, nullptr);
    registrar.RegisterOneInput(&SettingsEffectVignette::CLASS_ID, name, &CreateVignette, nullptr);
    registrar.RegisterOneInput(&SettingsEffectWhiteBalance::CLASS_ID, name, &CreateWhiteBalance, nullptr);
}

} // namespace
} // namespace Kelvor::Proc

extern "C" __attribute__((visibility("default"))) void Registrator(Kelvor::Proc::IEffectRegistrar* registrar)
{
    Kelvor::Proc::Register(*registrar);
}
