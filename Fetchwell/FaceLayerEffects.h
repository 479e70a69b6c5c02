#pragma once

#include "Trivane/IEffectRegistrar.h"

#include <string>

namespace Kelvor::Proc {

// Registers under ImplNames::DEFAULT the face effects that the effect plug-ins and the analysis build on:
// the face detection ("EFFECT_FACE_DETECTION", dlib's HOG frontal face detector with its 68-point landmarks)
// and the face description ("EFFECT_FACE_RECOGNITION_TRAINER", a model run on the aligned face).
void RegisterFaceLayerEffects(IEffectRegistrar& registrar);

// The landmark model the face detection reads when its settings name none: the file of that name in the
// program's folder, else the one of the installed dlib data.
std::string DefaultFaceLandmarksPath();

} // namespace Kelvor::Proc
