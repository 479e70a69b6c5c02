#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include <QObject>

#include <functional>
#include <future>

namespace Kelvor::Brisken {

// The model files that the background analysis may use: the tagger, the quality model and the two face
// models. A file is taken only when the model manifest lists it and it matches its entry; a missing or
// altered file is logged by name and its analysis gets no path, so only its own steps stay queued.
// The tagger is the resource "AutoTaggerModel" when present, else the image signature shipped beside the
// program (similar-photo vectors, no tags); the quality model is the resource "ImageQualityAssessment"
// when present, else the installed BRISQUE model; the face detector's landmarks come from the installed
// dlib model. The horizon alignment's two model files are looked at too, so that a missing or refused
// one is named in the log at start.
ProcessDataManager::ModelPaths FindAnalysisModels();

// FindAnalysisModels on a thread of its own, so that nobody waits for the hashing of the model files;
// `found` gets the paths on the thread of `receiver`, unless the receiver is gone by then. The future
// is ready once the check has ended; a receiver waits for it before it goes.
std::future<void> FindAnalysisModelsLater(QObject* receiver,
                                          std::function<void(ProcessDataManager::ModelPaths const&)> found);

} // namespace Kelvor::Brisken
