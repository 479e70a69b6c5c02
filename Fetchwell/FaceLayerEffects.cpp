#include "Fetchwell/FaceLayerEffects.h"
#include "Zandry/PlaneMat.h"

#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Fenwarp/ImplNames.h"
#include "Ombral/DeepNeuralModel.h"
#include "Velmora/ApplicationDir.h"
#include "Velmora/ModelManifest.h"
#include "Zandry/LayerEffect.h"
#include "Zandry/PixelConversion.h"

#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <streambuf>
#include <vector>

namespace Kelvor::Proc {
namespace {

using PlaneMat::Describe;
using PlaneMat::Wrap;

constexpr int WORKING_SIDE = 1024;
constexpr unsigned long LANDMARK_COUNT = 68;
char const LANDMARKS_NAME[] = "shape_predictor_68_face_landmarks.dat";
char const INSTALLED_LANDMARKS[] = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";

// Reads bytes already in memory as a stream, without copying them.
class MemoryBuffer final : public std::streambuf {
public:
    explicit MemoryBuffer(std::vector<char>& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

// The landmark model of the file, read once per process. The bytes are checked against the model manifest
// (listed, size, SHA-256) and the very bytes checked are the ones dlib reads.
std::shared_ptr<dlib::shape_predictor const> LoadLandmarks(std::string const& path)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<dlib::shape_predictor const>> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    if (auto const found = loaded.find(path); found != loaded.end())
        return found->second;
    std::vector<char> bytes = Core::ModelManifest::ReadChecked(ioPath(path));
    MemoryBuffer buffer(bytes);
    std::istream stream(&buffer);
    auto model = std::make_shared<dlib::shape_predictor>();
    try {
        dlib::deserialize(*model, stream);
    } catch (dlib::serialization_error const& e) {
        VELMORA_THROW(ProcException, "Face landmark model cannot be read: " + path + ": " + e.what(), path);
    }
    if (model->num_parts() != LANDMARK_COUNT)
        VELMORA_THROW(ProcException,
                      "Face landmark model gives " + std::to_string(model->num_parts()) +
                          " points where 68 are needed: " + path,
                      path);
    LOG(INFO) << "Face landmark model: " << path;
    loaded.emplace(path, model);
    return model;
}

// dlib's frontal face detector, decoded from its compressed form once per process. A detector keeps the
// pyramid of its last picture, so each effect searches with its own copy.
dlib::frontal_face_detector const& FrontalFaces()
{
    static dlib::frontal_face_detector const detector = dlib::get_frontal_face_detector();
    return detector;
}

// Plane 0 of a grey or planar YUV frame is its luma; any other frame is converted to grey.
cv::Mat LumaOf(SP<IDataVideo> const& frame)
{
    auto const& d = Describe(frame->GetPixelFormat());
    SP<IDataVideo const> const source(frame);
    if (d.isPlanarYuv || (!d.hasPalette && d.planeCount >= 1 && d.bytesPerPixel[0] == 1 && d.red < 0))
        return Wrap(source->GetPlane(0)).clone();
    auto const grey = ConvertPixelFormat(source, PIX_FMT_GRAY8, Color::Black(), *IFactoryDataVideo::Default());
    return Wrap(SP<IDataVideo const>(grey)->GetPlane(0)).clone();
}

// The frame in grey at the working size. A packed colour frame is reduced before it is turned grey, so a
// large photo is converted at the working size, not at its own.
cv::Mat WorkingGrey(SP<IDataVideo> const& frame, cv::Size const& working)
{
    auto const& d = Describe(frame->GetPixelFormat());
    SP<IDataVideo const> const source(frame);
    int const channels = d.bytesPerPixel[0];
    bool const packedColour = !d.isPlanarYuv && !d.hasPalette && d.planeCount == 1 &&
                              (channels == 3 || channels == 4) && d.red >= 0 && d.green >= 0 && d.blue >= 0;
    cv::Mat grey;
    if (packedColour) {
        cv::Mat const pixels = Wrap(source->GetPlane(0));
        cv::Mat reduced;
        if (pixels.size() == working)
            reduced = pixels;
        else
            cv::resize(pixels, reduced, working, 0, 0, cv::INTER_AREA);
        cv::Mat weights = cv::Mat::zeros(1, channels, CV_32F);
        weights.at<float>(0, d.red) = 0.299f;
        weights.at<float>(0, d.green) = 0.587f;
        weights.at<float>(0, d.blue) = 0.114f;
        cv::transform(reduced, grey, weights);
        return grey;
    }
    grey = LumaOf(frame);
    if (grey.size() != working)
        cv::resize(grey, grey, working, 0, 0, cv::INTER_AREA);
    return grey;
}

dlib::array2d<unsigned char> ToDlib(cv::Mat const& grey)
{
    dlib::array2d<unsigned char> image(grey.rows, grey.cols);
    for (int y = 0; y < grey.rows; ++y)
        std::copy_n(grey.ptr<unsigned char>(y), grey.cols, &image[y][0]);
    return image;
}

// The points of one landmark group, back in the frame's pixels.
Face::FaceItemBase Group(dlib::full_object_detection const& shape, unsigned long first, unsigned long end, double scale)
{
    Face::FaceItemBase group;
    for (unsigned long i = first; i < end; ++i)
        group.push_back({static_cast<int>(std::lround(shape.part(i).x() / scale)),
                         static_cast<int>(std::lround(shape.part(i).y() / scale))});
    return group;
}

Face::Eye EyeOf(Face::FaceItemBase const& contour)
{
    Face::Eye eye;
    eye.assign(contour.begin(), contour.end());
    long sx = 0, sy = 0;
    for (auto const& p : contour) {
        sx += p.x;
        sy += p.y;
    }
    auto const n = static_cast<double>(contour.size());
    eye.center = {static_cast<int>(std::lround(sx / n)), static_cast<int>(std::lround(sy / n))};
    return eye;
}

// The 68-point layout: jaw 0-16, eyebrows 17-21 and 22-26, nose bridge 27-30 and base 31-35, eyes 36-41 and
// 42-47, outer lips 48-59, inner lips 60-67.
Face FaceOf(dlib::full_object_detection const& shape, double scale, int width, int height)
{
    Face::Outline outline;
    auto const jaw = Group(shape, 0, 17, scale);
    outline.assign(jaw.begin(), jaw.end());
    Face::Eyebrows const eyebrows{Group(shape, 17, 22, scale), Group(shape, 22, 27, scale)};
    Face::Nose const nose{Group(shape, 27, 31, scale), Group(shape, 31, 36, scale)};
    Face::Eyes const eyes{EyeOf(Group(shape, 36, 42, scale)), EyeOf(Group(shape, 42, 48, scale))};
    Face::Mouth const mouth{Group(shape, 48, 60, scale), Group(shape, 60, 68, scale)};
    auto const box = shape.get_rect();
    auto const back = [scale](long v, int limit) {
        return std::clamp(static_cast<int>(std::lround(v / scale)), 0, limit);
    };
    Face::Rect const rect{{back(box.left(), width - 1), back(box.top(), height - 1)},
                          {back(box.right(), width - 1), back(box.bottom(), height - 1)}};
    return Face(outline, eyebrows, nose, eyes, mouth, rect);
}

// Finds the faces of a frame with dlib's HOG frontal face detector and their 68 landmarks, on a copy whose
// longer side is at most 1024 pixels; the faces come back in the frame's pixels, strongest first. The
// frame is not changed. The settings' source names the landmark model; empty takes the default one.
class FaceDetection final : public OneInputEffect<SettingsEffectFaceDetection> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        m_settings.faces.clear();
        if (!frame)
            return;
        auto const info = frame->GetFrameInfo();
        int const width = static_cast<int>(info.width);
        int const height = static_cast<int>(info.height);
        if (width == 0 || height == 0)
            return;
        std::string const path = m_settings.source.empty() ? DefaultFaceLandmarksPath() : m_settings.source;
        auto const landmarks = LoadLandmarks(path);
        double const scale = std::min(1.0, double(WORKING_SIDE) / std::max(width, height));
        cv::Size const working(std::max(1, int(std::lround(width * scale))),
                               std::max(1, int(std::lround(height * scale))));
        auto const image = ToDlib(WorkingGrey(frame, working));
        if (!m_detector)
            m_detector = std::make_unique<dlib::frontal_face_detector>(FrontalFaces());
        for (auto const& box : (*m_detector)(image))
            m_settings.faces.push_back(FaceOf((*landmarks)(image, box), scale, width, height));
    }

    std::unique_ptr<dlib::frontal_face_detector> m_detector;
};

// The face of the frame turned upright and scaled into the model's input: the eye centres land at fixed places
// of the picture, or, for a face without eye centres, its rectangle fills it. Three channels blue first, or grey.
cv::Mat AlignedFace(SP<IDataVideo> const& frame, Face const& face, int width, int height, int channels)
{
    PixFmt const format = channels == 3 ? PIX_FMT_BGR24 : PIX_FMT_GRAY8;
    SP<IDataVideo const> source(frame);
    auto const& d = Describe(frame->GetPixelFormat());
    // A three-byte colour frame in another byte order is warped as it is and only the face's picture is
    // reordered, which gives the same bytes as turning the whole frame blue first.
    bool const reorder = channels == 3 && frame->GetPixelFormat() != format && !d.isPlanarYuv && !d.hasPalette &&
                         !d.hasAlpha && d.planeCount == 1 && d.bytesPerPixel[0] == 3 && d.red >= 0 && d.green >= 0 &&
                         d.blue >= 0;
    if (frame->GetPixelFormat() != format && !reorder)
        source = ConvertPixelFormat(source, format, Color::Black(), *IFactoryDataVideo::Default());
    cv::Mat const pixels = Wrap(source->GetPlane(0));
    auto const& a = face.eyes.first.center;
    auto const& b = face.eyes.second.center;
    cv::Point2f from[3], to[3];
    if (a.x >= 0 && a.y >= 0 && b.x >= 0 && b.y >= 0 && a != b) {
        // Two points fix a similarity; the third is the first eye turned a quarter round the second.
        cv::Point2f const p(float(a.x), float(a.y)), q(float(b.x), float(b.y));
        cv::Point2f const l(0.3f * width, 0.4f * height), r(0.7f * width, 0.4f * height);
        from[0] = p, from[1] = q, from[2] = q + cv::Point2f(p.y - q.y, q.x - p.x);
        to[0] = l, to[1] = r, to[2] = r + cv::Point2f(l.y - r.y, r.x - l.x);
    } else {
        auto const [p, q] = face.rect;
        if (q.x <= p.x || q.y <= p.y)
            VELMORA_THROW(ProcException, "The face to describe has neither eye centres nor a rectangle");
        from[0] = {float(p.x), float(p.y)}, from[1] = {float(q.x), float(p.y)}, from[2] = {float(p.x), float(q.y)};
        to[0] = {0, 0}, to[1] = {float(width), 0}, to[2] = {0, float(height)};
    }
    cv::Mat chip;
    cv::warpAffine(pixels, chip, cv::getAffineTransform(from, to), cv::Size(width, height), cv::INTER_LINEAR,
                   cv::BORDER_REPLICATE);
    if (!reorder)
        return chip;
    cv::Mat blueFirst(chip.size(), CV_8UC3);
    int const order[] = {d.blue, 0, d.green, 1, d.red, 2};
    cv::mixChannels(&chip, 1, &blueFirst, 1, order, 3);
    return blueFirst;
}

int PositiveOption(Core::ModelManifest::Entry const& entry, char const* name, int fallback, std::string const& path)
{
    std::string const text = entry.Option(name);
    if (text.empty())
        return fallback;
    try {
        int const value = std::stoi(text);
        if (value > 0 && value <= 4096)
            return value;
    } catch (std::exception const&) {
    }
    VELMORA_THROW(ProcException, "Face model manifest entry has a bad " + std::string(name) + " '" + text + "'", path);
}

// Describes a face by running the model named in the settings' text on the aligned face; the descriptor is
// the model's first output. The model's manifest entry may give the input as "width", "height" and
// "channels" (1 or 3); 150 x 150 x 3 otherwise. The frame is not changed.
class FaceRecognitionTrainer final : public OneInputEffect<SettingsEffectFaceRecognitionTrainer> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<IDataVideo>& frame) override
    {
        m_settings.descriptor.clear();
        if (!frame)
            return;
        if (m_settings.text.empty())
            VELMORA_THROW(ProcException, "No face model is given");
        Load(m_settings.text);
        auto const chip = AlignedFace(frame, m_settings.face, m_width, m_height, m_channels);
        auto const outputs = m_model->Predict(chip.data, static_cast<unsigned long>(chip.step), {});
        if (outputs.empty() || outputs.front().empty())
            VELMORA_THROW(ProcException, "The face model gave no descriptor: " + m_settings.text, m_settings.text);
        m_settings.descriptor = outputs.front();
    }

    void Load(std::string const& path)
    {
        if (m_model && path == m_path)
            return;
        m_model.reset();
        auto const entry = Core::ModelManifest::Find(ioPath(path));
        m_width = PositiveOption(entry, "width", 150, path);
        m_height = PositiveOption(entry, "height", 150, path);
        m_channels = PositiveOption(entry, "channels", 3, path);
        if (m_channels != 1 && m_channels != 3)
            VELMORA_THROW(ProcException, "A face model takes one or three channels: " + path, path);
        m_model = std::make_unique<Neural::DeepNeuralModel>(path, m_channels, m_width, m_height, true);
        m_path = path;
    }

    std::unique_ptr<Neural::DeepNeuralModel> m_model;
    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    int m_channels = 0;
};

} // namespace

std::string DefaultFaceLandmarksPath()
{
    ioPath const beside = Core::GetApplicationDir() / ioPath(LANDMARKS_NAME);
    if (beside.exists() && !beside.is_directory())
        return beside.utf8string();
    return INSTALLED_LANDMARKS;
}

void RegisterFaceLayerEffects(IEffectRegistrar& registrar)
{
    registrar.RegisterOneInput(&SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT,
                               &MakeLayerEffect<FaceDetection>, nullptr);
    registrar.RegisterOneInput(&SettingsEffectFaceRecognitionTrainer::CLASS_ID, ImplNames::DEFAULT,
                               &MakeLayerEffect<FaceRecognitionTrainer>, nullptr);
}

} // namespace Kelvor::Proc
