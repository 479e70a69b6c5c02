/*
 * Maps the name of a photo action to a function that builds its effect package. GetSettingsCreator
 * sends resize to ResizeSettingsCreator and looks the other names up in a table whose rows join an
 * action name, a builder and a statistics name; each builder fills in one effect's settings and
 * hands them to Package. Horizon alignment also depends on two model files, and a single list of
 * their names feeds the builder, the presence check and the download button, so the three stay in
 * step.
 */
#include "BriskenUI/UI/Batch/SettingsCreator.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/BriskenDownloadableButton.h"
#include "BriskenUI/UI/Batch/ResizeSettingsCreator.h"

#include "Crestal/AutoEnhanceSettings.h"
#include "Crestal/DeepAlignerSettings.h"
#include "Crestal/FlipSettings.h"
#include "Crestal/IStatisticsEventHandler.h"
#include "Crestal/TransposeSettings.h"

#include "SorventUtil/DownloadableResource.h"
#include "SorventUtil/ResourcePath.h"

#include <QCoreApplication>

#include <array>
#include <limits>

namespace Kelvor::Brisken {
namespace {

using SettingsFunction = Crestal::EffectsSettings (*)(SP<Crestal::ICrestalDrawer> const&, std::string const&);

// The table's builders all end here, so each package they return holds exactly one effect and
// carries the statistics name of its row.
Crestal::EffectsSettings Package(SP<Crestal::IEffectSettings> settings, std::string const& statName)
{
    Crestal::EffectsSettings package;
    package.settings.push_back(std::move(settings));
    package.statistic.name = statName;
    package.statistic.accumulate = false;
    return package;
}

Crestal::EffectsSettings GetSettingsFlip(bool horizontal, bool vertical, std::string const& statName)
{
    return Package(SP<Crestal::IEffectSettings>(
                       new Crestal::FlipSettings(Proc::SettingsEffectFlip(horizontal, vertical))),
                   statName);
}

// The drawer is unnamed here and in the other builders because their settings do not depend on the
// photo; it stays in the signature so that each of them fits SettingsFunction.
Crestal::EffectsSettings GetSettingsFlipH(SP<Crestal::ICrestalDrawer> const&, std::string const& statName)
{
    return GetSettingsFlip(true, false, statName);
}

Crestal::EffectsSettings GetSettingsFlipV(SP<Crestal::ICrestalDrawer> const&, std::string const& statName)
{
    return GetSettingsFlip(false, true, statName);
}

// The two rotations differ only in the mode they pass, 3 for left and 1 for right.
Crestal::EffectsSettings GetSettingsTranspose(int mode, std::string const& statName)
{
    return Package(SP<Crestal::IEffectSettings>(
                       new Crestal::TransposeSettings(Crestal::TransposeSettings::FromMode(mode))),
                   statName);
}

Crestal::EffectsSettings GetSettingsTransposeLeft(SP<Crestal::ICrestalDrawer> const&, std::string const& statName)
{
    return GetSettingsTranspose(3, statName);
}

Crestal::EffectsSettings GetSettingsTransposeRight(SP<Crestal::ICrestalDrawer> const&, std::string const& statName)
{
    return GetSettingsTranspose(1, statName);
}

// The batch and the viewer enhance at half strength.
Crestal::EffectsSettings GetSettingsAutoEnhance(SP<Crestal::ICrestalDrawer> const&, std::string const& statName)
{
    return Package(SP<Crestal::IEffectSettings>(
                       new Crestal::AutoEnhanceSettings(Proc::SettingsEffectAutoEnhance(50.0))),
                   statName);
}

// The model files of the horizon alignment, as the download button names them.
std::array<char const*, 2> const g_alignerResources{"DeepAligner", "DeepHorizonDetector"};

QString const RESOURCE_TYPE = QStringLiteral("dat.zip");
QString const RESOURCE_CATEGORY = QStringLiteral("libraries");

// The file the download button checks: the resource folder of the data folder.
std::string AlignerModelPath(char const* name)
{
    // For "DeepAligner" the pattern gives resources/libraries/DeepAligner.dat, which
    // GetResourcePath then resolves.
    return Sorvent::GetResourcePath(QStringLiteral("resources/libraries/%1.dat").arg(QString::fromUtf8(name)))
        .utf8string();
}

// The tilt model sees the photo as 256 by 256 grey pixels; the horizon detector decides first whether to turn.
Crestal::EffectsSettings GetSettingsAligner(SP<Crestal::ICrestalDrawer> const&, std::string const& statName)
{
    Proc::SettingsEffectDeepAligner aligner;
    aligner.width = 256;
    aligner.height = 256;
    aligner.channels = 1;
    // The position in g_alignerResources decides the role: entry 0 is the tilt model, entry 1 the
    // horizon detector. Reordering the array would swap the two paths.
    aligner.modelPath = AlignerModelPath(g_alignerResources[0]);
    aligner.modelFlag = true;
    aligner.horizonModelPath = AlignerModelPath(g_alignerResources[1]);
    return Package(SP<Crestal::IEffectSettings>(new Crestal::DeepAlignerSettings(std::move(aligner))), statName);
}

// Asks again on each call and stops at the first model that is not present, so one model out of
// two still gives false.
bool AlignerModelsPresent()
{
    for (auto const* name : g_alignerResources) {
        Sorvent::DownloadableResource resource;
        resource.Init(QString::fromUtf8(name), RESOURCE_TYPE, RESOURCE_CATEGORY);
        if (!resource.IsPresent())
            return false;
    }
    return true;
}

// The names are references, so a row copies no string and the constants it refers to must outlive
// the table.
struct CreatorRow {
    QString const& actionName;
    SettingsFunction function;
    std::string const& statName;
};

// Resize has no row because it needs the frame information and a dialog. A new action with fixed
// settings takes a builder, a row here and a larger array size.
std::array<CreatorRow, 6> const g_settingsCreators{{
    {ImageProcessingHelper::FLIP_HOR, &GetSettingsFlipH, Crestal::IStatisticsEventHandler::NAME_EFFECT_FLIP},
    {ImageProcessingHelper::FLIP_VERT, &GetSettingsFlipV, Crestal::IStatisticsEventHandler::NAME_EFFECT_FLIP},
    {ImageProcessingHelper::TRANSPOSE_LEFT, &GetSettingsTransposeLeft,
     Crestal::IStatisticsEventHandler::NAME_EFFECT_ROTATE},
    {ImageProcessingHelper::TRANSPOSE_RIGHT, &GetSettingsTransposeRight,
     Crestal::IStatisticsEventHandler::NAME_EFFECT_ROTATE},
    {ImageProcessingHelper::AUTO_ENHANCE, &GetSettingsAutoEnhance,
     Crestal::IStatisticsEventHandler::NAME_MAGIC_ENHANCE},
    {ImageProcessingHelper::AUTO_ALIGN, &GetSettingsAligner, Crestal::IStatisticsEventHandler::NAME_ALIGNMENT_HORIZON},
}};

char const* const CONTEXT = "Kelvor::Brisken::ImageProcessingHelper";

QString const ALIGNER_TOOLTIP = QStringLiteral("AlignerTooltip");

} // namespace

// For TRANSPOSE_LEFT the scan stops at the third row, and the returned creator later calls
// GetSettingsTransposeLeft with the rotation's statistics name. Callers must test the result
// before calling it, since an empty std::function throws when called.
SettingsCreator GetSettingsCreator(QString const& actionName, Conf::FrameInfo const& frameInfo)
{
    if (actionName == ImageProcessingHelper::RESIZE)
        return ResizeSettingsCreator::Get(frameInfo);
    for (auto const& row : g_settingsCreators) {
        if (row.actionName != actionName)
            continue;
        auto const function = row.function;
        // As statName is a reference member, this is the address of the string constant itself, so
        // the creator stays valid after the loop and copies no string.
        auto const* statName = &row.statName;
        return [function, statName](SP<Crestal::ICrestalDrawer> const& drawer) { return function(drawer, *statName); };
    }
    return {};
}

QString GetUnavailableReason(QString const& actionName)
{
    // The name is compared first, so the model files are looked at for horizon alignment alone.
    if (actionName == ImageProcessingHelper::AUTO_ALIGN && !AlignerModelsPresent())
        return BriskenDownloadableButton::UnavailableTip();
    return {};
}

void DownloadableButtonSetup(BriskenDownloadableButton& button)
{
    button.SetDefaultTip(ALIGNER_TOOLTIP);
    std::vector<QString> resources;
    for (auto const* name : g_alignerResources)
        resources.push_back(QString::fromUtf8(name));
    button.SetResources(resources);
}

// Unset is marked by the largest 32-bit value in all four fields, not by zero.
Conf::FrameInfo UnsetFrameInfo()
{
    auto constexpr all = std::numeric_limits<std::uint32_t>::max();
    return Conf::FrameInfo{all, all, all, all};
}

} // namespace Kelvor::Brisken
