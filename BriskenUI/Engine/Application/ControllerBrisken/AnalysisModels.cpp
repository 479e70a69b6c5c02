#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"

#include "SorventUtil/DownloadableResource.h"

#include "Velmora/ApplicationDir.h"
#include "Velmora/ModelManifest.h"

#include <QMetaObject>

#include <glog/logging.h>

#include <exception>

#include <vector>

namespace Kelvor::Brisken {
namespace {

QString const RESOURCE_TYPE = QStringLiteral("dat.zip");
QString const RESOURCE_CATEGORY = QStringLiteral("libraries");

// Files that Debian packages install, checked against the manifest like any resource.
char const* const BRISQUE_MODEL = "/usr/share/opencv4/quality/brisque_model_live.yml";
char const* const DLIB_LANDMARKS = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
// The parameters of the image signature that the build ships beside the program.
char const* const IMAGE_SIGNATURE = "image_signature.yml";

ioPath ResourceFile(char const* name)
{
    Sorvent::DownloadableResource resource;
    resource.Init(QString::fromUtf8(name), RESOURCE_TYPE, RESOURCE_CATEGORY);
    return resource.GetFilePath();
}

// The first candidate that matches its manifest entry; empty when none does, with a line naming each file.
std::string Choose(char const* analysis, std::vector<ioPath> const& candidates)
{
    for (auto const& candidate : candidates) {
        if (Core::ModelManifest::Matches(candidate))
            return candidate.utf8string();
        if (candidate.exists())
            LOG(WARNING) << "Analysis model " << candidate.utf8string()
                         << " is not listed in the model manifest or differs from its entry; not used";
    }
    std::string names;
    for (auto const& candidate : candidates)
        names += (names.empty() ? "" : ", ") + candidate.utf8string();
    LOG(WARNING) << "No verified model for the " << analysis << " analysis (" << names << "); its steps stay queued";
    return {};
}

} // namespace

ProcessDataManager::ModelPaths FindAnalysisModels()
{
    ProcessDataManager::ModelPaths models;
    models.tagger =
        Choose("tagging", {ResourceFile("AutoTaggerModel"), Core::GetApplicationDir() / ioPath(IMAGE_SIGNATURE)});
    models.quality = Choose("quality", {ResourceFile("ImageQualityAssessment"), ioPath(BRISQUE_MODEL)});
    models.faceDetector = Choose("face detection", {ioPath(DLIB_LANDMARKS)});
    models.faceRecognizer = Choose("face recognition", {ResourceFile("FaceRecognitionModel")});
    return models;
}

std::future<void> FindAnalysisModelsLater(QObject* receiver,
                                          std::function<void(ProcessDataManager::ModelPaths const&)> found)
{
    return std::async(std::launch::async, [receiver, found = std::move(found)] {
        ProcessDataManager::ModelPaths models;
        try {
            models = FindAnalysisModels();
        } catch (std::exception const& e) {
            LOG(ERROR) << "The analysis models cannot be checked, their steps stay queued: " << e.what();
        }
        QMetaObject::invokeMethod(
            receiver, [found, models] { found(models); }, Qt::QueuedConnection);
    });
}

} // namespace Kelvor::Brisken
