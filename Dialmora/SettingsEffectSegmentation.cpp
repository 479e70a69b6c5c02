/*
 * Identifier and equality of the segmentation settings. The overlay flag and its colour take no
 * part in the comparison, so settings that differ only in them count as equal.
 */
#include "Dialmora/SettingsEffectSegmentation.h"

namespace Kelvor::Proc {

const std::string SettingsEffectSegmentation::CLASS_ID = ClassIdentifiers::SEGMENTATION;

bool SettingsEffectSegmentation::operator==(SettingsEffectSegmentation const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.method == b.method && a.foregroundLabel == b.foregroundLabel && a.backgroundLabel == b.backgroundLabel &&
           a.maskValue == b.maskValue && a.morphologySize == b.morphologySize && a.keepStrokes == b.keepStrokes &&
           a.passProgress == b.passProgress && a.modelFolder == b.modelFolder;
}

} // namespace Kelvor::Proc
