#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"

#include "Oskelt/QueuedCall.h"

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

// The first candidate that matches its manifest entry; empty when none does. Each candidate looked at
// and not taken gets one line that names its file and says whether it is missing or refused.
std::string Choose(char const* purpose, std::vector<ioPath> const& candidates, char const* without)
{
    for (auto const& candidate : candidates) {
        if (Core::ModelManifest::Matches(candidate))
            return candidate.utf8string();
        if (candidate.exists())
            LOG(WARNING) << "Model file " << candidate.utf8string() << " for the " << purpose
                         << " is refused: it is not listed in the model manifest or differs from its entry";
        else
            LOG(WARNING) << "Model file " << candidate.utf8string() << " for the " << purpose << " is missing";
    }
    LOG(WARNING) << "No verified model for the " << purpose << "; " << without;
    return {};
}

char const* const QUEUED = "its steps stay queued";

} // namespace

ProcessDataManager::ModelPaths FindAnalysisModels()
{
    ProcessDataManager::ModelPaths models;
    models.tagger =
        Choose("tagging analysis",
               {ResourceFile("AutoTaggerModel"), Core::GetApplicationDir() / ioPath(IMAGE_SIGNATURE)}, QUEUED);
    models.quality =
        Choose("quality analysis", {ResourceFile("ImageQualityAssessment"), ioPath(BRISQUE_MODEL)}, QUEUED);
    models.faceDetector = Choose("face detection analysis", {ioPath(DLIB_LANDMARKS)}, QUEUED);
    models.faceRecognizer = Choose("face recognition analysis", {ResourceFile("FaceRecognitionModel")}, QUEUED);
    // The horizon alignment checks its files when a button asks; said here once, as the program starts.
    for (char const* name : {"DeepAligner", "DeepHorizonDetector"})
        Choose("horizon alignment", {ResourceFile(name)}, "the Align commands stay disabled");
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
        Util::QueueCall(receiver, [found, models] { found(models); });
    });
}

} // namespace Kelvor::Brisken
