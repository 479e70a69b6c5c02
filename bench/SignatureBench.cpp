// The image signature of one 12-megapixel photo that is already decoded (the portrait scaled to
// 4000 x 3000): the analysis's tagger step with the shipped signature parameters (the predictor's
// 256 x 256 grey copy, then the signature) beside a plain OpenCV loop doing the same work (area resize,
// grey, small copy, DCT and Fourier magnitudes).
//
// Its reach: over the distinct real pictures of the packaged photo collections (each wallpaper's sizes,
// the calibration series and the stereo pairs counted once) and flat frames made from them (a bright disc
// or crescent on black, a false-colour frame like a thermal camera's, a pale sky over a dark hill, a chart
// on white, a dark frame), the closest pair of unrelated pictures and the weakest copy of a photo beside
// the grouping's threshold: a copy joins its original when the two are imported alone only above it, and
// an unrelated pair is grouped above it. The same kinds of copy of the flat frames that stand for photos
// (all but the charts: a moon, a thermal frame, a sky over dark ground, a dark frame) are counted apart,
// with the weakest of them. Pictures compare as the grouping compares them: by the correlation of their
// signatures, unless that falls in the band where the colours are checked and their hues differ
// (MatchColouredSignatures); the pairs and copies whose colours part them, though they correlate above
// the threshold, are counted too.
#include "support/BenchTarget.h"

#include "BriskenUtil/Util/ColouredSignatureMatch.h"

#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Elvask/MatchTemplate.h"
#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"
#include "TestSupport/PhotoCopies.h"
#include "Velmora/ApplicationDir.h"
#include "Velmora/ModelManifest.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>

using namespace Kelvor;

namespace {

// The machine is shared: OpenCV keeps to four threads on both sides.
int const THREADS = (cv::setNumThreads(4), 4);

QString const PORTRAIT = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");

QImage const& Photo()
{
    static QImage const photo = QImage(PORTRAIT)
                                    .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB888);
    return photo;
}

SP<Proc::IDataVideo> Frame(QImage const& photo = Photo())
{
    auto frame = Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(
        PIX_FMT_RGB24, Conf::FrameInfo{std::uint32_t(photo.width()), std::uint32_t(photo.height()), 1, 1});
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < photo.height(); ++y)
        std::copy_n(photo.constScanLine(y), photo.width() * 3, plane.GetOffsetPtr(0, y));
    return frame;
}

template <class Work>
double Time(Work&& work)
{
    auto const start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same work called plainly on the photo's pixels.
std::vector<float> PlainSignature(cv::Mat const& rgb)
{
    cv::Mat small, grey, tiny, values, frequencies;
    cv::resize(rgb, small, cv::Size(256, 256), 0, 0, cv::INTER_AREA);
    cv::cvtColor(small, grey, cv::COLOR_RGB2GRAY);
    cv::resize(grey, tiny, cv::Size(32, 32), 0, 0, cv::INTER_AREA);
    tiny.convertTo(values, CV_32F, 1.0 / 255);
    cv::dct(values, frequencies);
    std::vector<float> signature;
    for (int v = 0; v < 5; ++v)
        for (int u = 0; u + v < 5; ++u)
            if (u != 0 || v != 0)
                signature.push_back(frequencies.at<float>(v, u) * std::sqrt(float(u * u + v * v)));
    cv::Mat window, spectrum, magnitudes;
    cv::createHanningWindow(window, values.size(), CV_32F);
    cv::dft((values - cv::mean(values)[0]).mul(window), spectrum, cv::DFT_COMPLEX_OUTPUT);
    cv::Mat planes[2];
    cv::split(spectrum, planes);
    cv::magnitude(planes[0], planes[1], magnitudes);
    for (int v = 0; v <= 6; ++v)
        for (int u = -6; u <= 6; ++u)
            if (u * u + v * v <= 36 && (v > 0 || u > 0))
                signature.push_back(std::sqrt(magnitudes.at<float>(v, (u + 32) % 32)));
    return signature;
}

void BM_SignatureOfA12MegapixelPhoto(benchmark::State& state)
{
    auto& core = Core::CoreManager::Instance();
    core.LoadPlugin(TINTARA_PLUGIN);
    core.LoadPlugin(CORTIVA_PLUGIN);
    auto tagger =
        core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectAutoTagger::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    std::string const parameters = (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string();
    tagger->SetSettings(Proc::SettingsEffectAutoTagger(256, 256, 1, parameters, {"none"}));
    SP<Proc::IDataVideo> const frame = Frame();
    QImage const& photo = Photo();
    cv::Mat const rgb(photo.height(), photo.width(), CV_8UC3, const_cast<uchar*>(photo.constBits()),
                      static_cast<std::size_t>(photo.bytesPerLine()));
    double ours = 0, plain = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        ours += Time([&] {
            SP<Proc::IDataVideo> own = frame;
            tagger->Process(own);
        });
        plain += Time([&] { benchmark::DoNotOptimize(PlainSignature(rgb)); });
        length = dynamic_cast<Proc::SettingsEffectAutoTagger const&>(tagger->GetSettingsBase()).outputs.back().size();
    }
    auto const runs = static_cast<double>(state.iterations());
    Brisken::Bench::ReportTarget(state, "signature_ms", ours / runs, 10, 10);
    state.counters["plain_ms"] = plain / runs;
    Brisken::Bench::ReportPeer(state, "signature", ours, "plain", plain);
    state.counters["length"] = static_cast<double>(length);
    state.counters["threads"] = THREADS;
}

// ---- The signature's reach on real pictures

double const THRESHOLD = 0.91;
// Longer photos are scaled down to this side first: the signature sees a 32 x 32 copy, and the copies
// are made many times.
int const LARGEST_SIDE = 1600;

struct Picture {
    QString key;
    QString path;
};

// The distinct pictures of the packaged collections, one file each: the largest of a wallpaper's sizes,
// the first frame of a calibration series, the left view of a stereo pair, one of the recoloured
// variants of one artwork; links to a file already taken and frames without content are left out.
std::vector<Picture> DistinctPictures()
{
    std::map<QString, std::pair<QString, qint64>> chosen;
    std::set<QString> seen;
    auto offer = [&](QString const& key, QString const& path) {
        QString const real = QFileInfo(path).canonicalFilePath();
        QSize const size = QImageReader(path).size();
        if (real.isEmpty() || seen.count(real) != 0 || std::min(size.width(), size.height()) < 64)
            return;
        seen.insert(real);
        qint64 const pixels = qint64(size.width()) * size.height();
        auto const found = chosen.find(key);
        if (found == chosen.end() || found->second.second < pixels)
            chosen[key] = {path, pixels};
    };
    QStringList const photos{"*.jpg", "*.jpeg", "*.png"};
    for (QString const& folder : QDir("/usr/share/wallpapers").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir const images("/usr/share/wallpapers/" + folder + "/contents/images");
        for (QString const& file : images.entryList(photos, QDir::Files))
            offer("wallpaper " + folder, images.filePath(file));
    }
    QRegularExpression const resolution("[_-]?\\d{3,5}x\\d{3,5}");
    QRegularExpression const variants("ubuntu-mate-(cold|dark|radioactive|warm)-no-logo");
    for (QDirIterator it("/usr/share/backgrounds", photos, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QString const path = it.next();
        QString stem = QFileInfo(path).completeBaseName().toLower().remove(resolution);
        stem.replace(variants, "ubuntu-mate-no-logo");
        offer("background " + stem, path);
    }
    QDir const opencv("/usr/share/doc/opencv-doc/examples/data");
    QRegularExpression const second("^(right\\d*|left(0[2-9]|1\\d)|aloeR|aloeGT|basketball2|rubberwhale2|"
                                    "Blender_Suzanne2|graf3|leuvenB|ela_modified|aero3|imageTextR|"
                                    "opencv-logo-white|mask)\\.");
    for (QString const& file : opencv.entryList(photos, QDir::Files))
        if (!second.match(file).hasMatch())
            offer("opencv " + file, opencv.filePath(file));
    QDir const skimage("/usr/lib/python3/dist-packages/skimage/data");
    std::set<QString> const skip{"chessboard_GRAY.png", "chessboard_RGB.png", "motorcycle_right.png",
                                 "palette_gray.png",    "truncated.jpg",      "foo3x5x4indexed.png"};
    for (QString const& file : skimage.entryList(photos, QDir::Files))
        if (skip.count(file) == 0)
            offer("skimage " + file, skimage.filePath(file));
    std::vector<Picture> pictures;
    for (auto const& [key, file] : chosen)
        pictures.push_back({key, file.first});
    return pictures;
}

// Documents, charts, logos and drawn test patterns: not photos, whose copies a person groups.
bool IsPhoto(QString const& key)
{
    static QRegularExpression const drawn(
        "text|digits|notes|imageText|page|sudoku|pic\\d|chessboard|ml\\.png|gradient|ellipses|detect_blob|"
        "templ|tmpl|logo|Logo|checker|phantom|palette|color\\.png|board");
    return !drawn.match(key).hasMatch();
}

struct Signed {
    std::size_t source;
    QString name;
    std::vector<float> signature;
};

// The colour values at the end of the shipped signature, as its manifest entry names them.
std::size_t ColourValues()
{
    static std::size_t const values =
        std::stoul(Core::ModelManifest::Find(Core::GetApplicationDir() / ioPath("image_signature.yml"))
                       .Option("colourValues", "0"));
    return values;
}

// The grouping's likeness, and the correlation alone.
double Likeness(std::vector<float> const& a, std::vector<float> const& b)
{
    return Brisken::MatchColouredSignatures(a, b, ColourValues());
}

double Correlation(std::vector<float> const& a, std::vector<float> const& b)
{
    auto const correlated = static_cast<std::ptrdiff_t>(a.size() - ColourValues());
    return Elvask::MatchTemplate({a.begin(), a.begin() + correlated}, {b.begin(), b.begin() + correlated});
}

struct Reach {
    double closestUnrelated = -1;
    QString closestPair;
    std::size_t unrelatedGrouped = 0;
    double weakestCopy = 2;
    QString weakest;
    std::size_t copiesApart = 0;
    // Correlating above the threshold, parted by their colours.
    std::size_t unrelatedPartedByColour = 0;
    std::size_t copiesPartedByColour = 0;
    // The unrelated pairs above the threshold and the copies at or below it, with their scores.
    std::vector<std::pair<double, QString>> grouped;
    std::vector<std::pair<double, QString>> apart;
    std::size_t pictures = 0;
    std::size_t frames = 0;
    std::size_t photos = 0;
    std::size_t copies = 0;
    // The same copies of the flat frames that stand for photos (all but the charts): a moon, a thermal
    // frame, a sky over dark ground, a dark frame.
    std::size_t flatCopies = 0;
    std::vector<std::pair<double, QString>> flatApart;
};

Reach MeasureReach(std::function<std::vector<float>(cv::Mat const&)> const& signature)
{
    Reach reach;
    std::vector<Signed> signedFrames;
    std::vector<Picture> const pictures = DistinctPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        cv::Mat image = cv::imread(pictures[i].path.toStdString(), cv::IMREAD_COLOR);
        if (image.empty())
            continue;
        cv::cvtColor(image, image, cv::COLOR_BGR2RGB);
        if (double const longer = std::max(image.cols, image.rows); longer > LARGEST_SIDE)
            cv::resize(image.clone(), image, cv::Size(), LARGEST_SIDE / longer, LARGEST_SIDE / longer, cv::INTER_AREA);
        cv::Mat grey;
        cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
        cv::Scalar mean, spread;
        cv::meanStdDev(grey, mean, spread);
        // A frame of one colour (an artwork drawn on transparency) holds no picture.
        if (spread[0] < 2)
            continue;
        ++reach.pictures;
        std::vector<float> const original = signature(image);
        signedFrames.push_back({i, pictures[i].key, original});
        if (i % 4 == 0)
            for (auto const& kind : TestSupport::FlatFrameKinds()) {
                cv::Mat const frame = kind.make(image, static_cast<int>(i / 4));
                QString const name = pictures[i].key + " as a " + kind.name;
                signedFrames.push_back({i, name, signature(frame)});
                ++reach.frames;
                if (std::string(kind.name) == "chart")
                    continue;
                for (auto const& copy : TestSupport::PhotoCopyKinds()) {
                    std::vector<float> const copied = signature(copy.make(frame));
                    double const score = Likeness(copied, signedFrames.back().signature);
                    if (score <= THRESHOLD && Correlation(copied, signedFrames.back().signature) > THRESHOLD)
                        ++reach.copiesPartedByColour;
                    ++reach.flatCopies;
                    if (score <= THRESHOLD)
                        reach.flatApart.emplace_back(score, name + ", " + copy.name);
                }
            }
        if (!IsPhoto(pictures[i].key))
            continue;
        ++reach.photos;
        for (auto const& kind : TestSupport::PhotoCopyKinds()) {
            std::vector<float> const copied = signature(kind.make(image));
            double const score = Likeness(copied, original);
            if (score <= THRESHOLD && Correlation(copied, original) > THRESHOLD)
                ++reach.copiesPartedByColour;
            ++reach.copies;
            if (score <= THRESHOLD) {
                ++reach.copiesApart;
                reach.apart.emplace_back(score, pictures[i].key + ", " + kind.name);
            }
            if (score < reach.weakestCopy) {
                reach.weakestCopy = score;
                reach.weakest = pictures[i].key + ", " + kind.name;
            }
        }
    }
    for (std::size_t a = 0; a < signedFrames.size(); ++a)
        for (std::size_t b = a + 1; b < signedFrames.size(); ++b) {
            if (signedFrames[a].source == signedFrames[b].source)
                continue;
            double const score = Likeness(signedFrames[a].signature, signedFrames[b].signature);
            if (score <= THRESHOLD && Correlation(signedFrames[a].signature, signedFrames[b].signature) > THRESHOLD)
                ++reach.unrelatedPartedByColour;
            if (score > THRESHOLD) {
                ++reach.unrelatedGrouped;
                reach.grouped.emplace_back(score, signedFrames[a].name + " and " + signedFrames[b].name);
            }
            if (score > reach.closestUnrelated) {
                reach.closestUnrelated = score;
                reach.closestPair = signedFrames[a].name + " and " + signedFrames[b].name;
            }
        }
    return reach;
}

void BM_SignatureReachOnRealPictures(benchmark::State& state)
{
    auto& core = Core::CoreManager::Instance();
    core.LoadPlugin(TINTARA_PLUGIN);
    core.LoadPlugin(CORTIVA_PLUGIN);
    auto tagger =
        core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectAutoTagger::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    std::string const parameters = (Core::GetApplicationDir() / ioPath("image_signature.yml")).utf8string();
    tagger->SetSettings(Proc::SettingsEffectAutoTagger(256, 256, 1, parameters, {"none"}));
    auto const signature = [&](cv::Mat const& rgb) {
        QImage const image(rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step), QImage::Format_RGB888);
        SP<Proc::IDataVideo> frame = Frame(image);
        tagger->Process(frame);
        return dynamic_cast<Proc::SettingsEffectAutoTagger const&>(tagger->GetSettingsBase()).outputs.back();
    };
    Reach reach;
    for (auto _ : state)
        reach = MeasureReach(signature);
    std::cerr << "Closest unrelated pair " << reach.closestUnrelated << " (grouped above " << THRESHOLD
              << "): " << reach.closestPair.toStdString() << "\n"
              << "Weakest copy " << reach.weakestCopy << " (joins above " << THRESHOLD
              << "): " << reach.weakest.toStdString() << "\n";
    std::sort(reach.grouped.rbegin(), reach.grouped.rend());
    std::sort(reach.apart.begin(), reach.apart.end());
    // The first few of each side, the worst first.
    constexpr std::size_t SHOWN = 12;
    for (std::size_t k = 0; k < std::min(SHOWN, reach.grouped.size()); ++k)
        std::cerr << "  grouped " << reach.grouped[k].first << ": " << reach.grouped[k].second.toStdString() << "\n";
    std::sort(reach.flatApart.begin(), reach.flatApart.end());
    for (std::size_t k = 0; k < std::min(SHOWN, reach.flatApart.size()); ++k)
        std::cerr << "  flat frame's copy apart " << reach.flatApart[k].first << ": "
                  << reach.flatApart[k].second.toStdString() << "\n";
    for (std::size_t k = 0; k < std::min(SHOWN, reach.apart.size()); ++k)
        std::cerr << "  apart " << reach.apart[k].first << ": " << reach.apart[k].second.toStdString() << "\n";
    // Both figures meet their target below 1: the closest unrelated pair under the threshold, the
    // threshold under the weakest copy.
    Brisken::Bench::ReportTarget(state, "closest_unrelated", reach.closestUnrelated, THRESHOLD, THRESHOLD);
    state.counters["weakest_copy"] = reach.weakestCopy;
    state.counters["weakest_copy_target"] = THRESHOLD;
    state.counters["weakest_copy_of_target"] = reach.weakestCopy > 0 ? THRESHOLD / reach.weakestCopy : 0;
    state.counters["unrelated_grouped"] = static_cast<double>(reach.unrelatedGrouped);
    state.counters["unrelated_parted_by_colour"] = static_cast<double>(reach.unrelatedPartedByColour);
    state.counters["copies_parted_by_colour"] = static_cast<double>(reach.copiesPartedByColour);
    state.counters["copies_apart"] = static_cast<double>(reach.copiesApart);
    state.counters["pictures"] = static_cast<double>(reach.pictures);
    state.counters["flat_frames"] = static_cast<double>(reach.frames);
    state.counters["flat_copies"] = static_cast<double>(reach.flatCopies);
    state.counters["flat_copies_apart"] = static_cast<double>(reach.flatApart.size());
    state.counters["photos"] = static_cast<double>(reach.photos);
    state.counters["copies"] = static_cast<double>(reach.copies);
}

} // namespace

BENCHMARK(BM_SignatureOfA12MegapixelPhoto)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SignatureReachOnRealPictures)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
