#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

namespace Kelvor::Brisken {

// The model files that the background analysis may use: the tagger, the quality model and the two face
// models. A file is taken only when the model manifest lists it and it matches its entry; a missing or
// altered file is logged by name and its analysis gets no path, so only its own steps stay queued.
// The quality model is the resource "ImageQualityAssessment" when present, else the installed BRISQUE
// model; the face detector's landmarks come from the installed dlib model.
ProcessDataManager::ModelPaths FindAnalysisModels();

} // namespace Kelvor::Brisken
