/*
 * Builds face drawing settings either from known faces or from a detection source, and compares
 * them exactly, colours included.
 */
#include "Dialmora/SettingsEffectDrawFace.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDrawFace::CLASS_ID = ClassIdentifiers::DRAW_FACE;

// Also serves as the default constructor, since the faces default to an empty list; source is then
// empty too.
SettingsEffectDrawFace::SettingsEffectDrawFace(std::vector<Face> const& faces_) : faces(faces_)
{}

SettingsEffectDrawFace::SettingsEffectDrawFace(std::string const& source_) : source(source_)
{}

bool SettingsEffectDrawFace::operator==(SettingsEffectDrawFace const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // Faces take part, so settings into which the effect has stored its finds no longer equal
    // those from before.
    return a.faces == b.faces && a.source == b.source && a.thickness == b.thickness &&
           a.outlineColor == b.outlineColor && a.eyebrowsColor == b.eyebrowsColor && a.noseColor == b.noseColor &&
           a.eyesColor == b.eyesColor && a.mouthFirstColor == b.mouthFirstColor &&
           a.mouthSecondColor == b.mouthSecondColor && a.boundsColor == b.boundsColor;
}

} // namespace Kelvor::Proc
