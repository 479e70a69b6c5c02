// Where the star of a similar-photo group lands on camera-style originals: every file of the corpus that
// bench/make-star-corpus writes is scored as the analysis scores it (metadata, decode, the quality model,
// the file's own evidence), and for each group the bench prints whether the original ranks first, per
// kind of copy and per camera quality, beside the goal (the original first in every group and before every
// copy; among the camera's own shots of a scene, the sharper and less noisy one first).
//
//     bench/make-star-corpus /tmp/star-corpus && build/bin/QualityStarBench /tmp/star-corpus [threads]
#include "BriskenUI/Engine/AsyncRequestManager/SourceQuality.h"

#include "BriskenUtil/Util/PhotoMetadata.h"

#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Fenwarp/ImplNames.h"
#include "Fetchwell/Fetchwell.h"
#include "Hastrel/CoreManager.h"

#include <glog/logging.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

using namespace Kelvor;

namespace {

std::string const BRISQUE_MODEL = "/usr/share/opencv4/quality/brisque_model_live.yml";

struct Photo {
    std::string group;
    std::string file;
    std::string kind;
    std::string quality;
    std::string role;
    double score = 0;
    // The part of the score that the file answers to.
    double fromFile = 0;
};

std::vector<Photo> ReadManifest(std::string const& folder)
{
    std::vector<Photo> photos;
    std::ifstream manifest(folder + "/manifest.tsv");
    std::string line;
    while (std::getline(manifest, line)) {
        std::stringstream fields(line);
        Photo photo;
        std::getline(fields, photo.group, '\t');
        std::getline(fields, photo.file, '\t');
        std::getline(fields, photo.kind, '\t');
        std::getline(fields, photo.quality, '\t');
        std::getline(fields, photo.role, '\t');
        photo.file = folder + "/" + photo.file;
        photos.push_back(photo);
    }
    return photos;
}

Proc::SettingsColorspaceConverter BlackPad()
{
    Proc::SettingsColorspaceConverter conversion;
    conversion.SetPadColor(0, 0, 0);
    return conversion;
}

// Scores photos as the analysis's worker does, one tool set per thread.
void Score(std::vector<Photo>& photos, std::atomic<std::size_t>& next)
{
    Core::PerformanceTimer timer;
    Ambrel::Fetchwell loader(timer, BlackPad());
    Proc::SettingsEffectImageQualityAssessment settings;
    settings.width = 224;
    settings.height = 224;
    settings.channels = 3;
    settings.modelPath = BRISQUE_MODEL;
    auto quality = Core::CoreManager::Instance().GetEffectFactory()->CreateOneInput(
        Proc::SettingsEffectImageQualityAssessment::CLASS_ID, Proc::ImplNames::DEFAULT, {});
    quality->SetSettings(settings);
    for (std::size_t i = next++; i < photos.size(); i = next++) {
        ioPath const path(photos[i].file);
        auto const metadata = Util::GetMetadata(path);
        SP<Conf::IFormatCodecVideo const> format;
        auto frame = loader.LoadFrame(SP<Proc::IDataVideo>(), path, format, metadata);
        photos[i].score = Brisken::QualityScore(*quality, frame, path, metadata);
        photos[i].fromFile = Brisken::SourceQualityPoints(path, metadata) / 100;
    }
}

struct Tally {
    int first = 0;
    int all = 0;
    void Add(bool ok)
    {
        first += ok ? 1 : 0;
        ++all;
    }
};

void Print(char const* title, std::map<std::string, Tally> const& tallies)
{
    std::printf("\n%-34s %9s\n", title, "first");
    for (auto const& [name, tally] : tallies)
        std::printf("%-34s %4d / %-4d%s\n", name.c_str(), tally.first, tally.all,
                    tally.first == tally.all ? "" : "  <");
}

} // namespace

int main(int argc, char** argv)
{
    google::InitGoogleLogging(argv[0]);
    FLAGS_minloglevel = 2;
    if (argc < 2) {
        std::cerr << "usage: QualityStarBench <corpus folder from bench/make-star-corpus> [threads]\n";
        return 2;
    }
    auto photos = ReadManifest(argv[1]);
    if (photos.empty()) {
        std::cerr << "no manifest.tsv in " << argv[1] << "\n";
        return 2;
    }
    Core::CoreManager::Instance().LoadPlugin(TINTARA_PLUGIN);
    Core::CoreManager::Instance().LoadPlugin(CORTIVA_PLUGIN);
    int const threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] { Score(photos, next); });
    for (auto& worker : workers)
        worker.join();

    std::map<std::string, std::vector<Photo const*>> groups;
    for (auto const& photo : photos)
        groups[photo.group].push_back(&photo);
    std::map<std::string, Tally> byKind, byQuality, bursts;
    Tally groupsFirst, pairs;
    // How far the nearest pairs are from changing places, in the score's units.
    std::vector<std::pair<double, std::string>> margins;
    for (auto const& [name, members] : groups) {
        auto const original =
            *std::find_if(members.begin(), members.end(), [](Photo const* p) { return p->role == "original"; });
        bool first = true;
        for (auto const* photo : members) {
            if (photo == original)
                continue;
            bool const before = original->score < photo->score;
            first = first && before;
            (photo->role == "shot" ? bursts : byKind)[photo->kind].Add(before);
            pairs.Add(before);
            margins.emplace_back(photo->score - original->score, name + ", " + photo->kind);
            if (!before)
                std::printf("%s after %s: %.4f (file %.4f) against %.4f (file %.4f)\n", original->file.c_str(),
                            photo->kind.c_str(), original->score, original->fromFile, photo->score, photo->fromFile);
        }
        groupsFirst.Add(first);
        byQuality["camera quality " + original->quality].Add(first);
    }
    Print("Copy kind (original before it)", byKind);
    Print("Burst (the sharp shot before it)", bursts);
    Print("Groups by camera quality", byQuality);
    std::printf("\ngroups with the original first: %d of %d (goal: %d of %d)\n", groupsFirst.first, groupsFirst.all,
                groupsFirst.all, groupsFirst.all);
    std::printf("copies and shots ranked after the original: %d of %d (goal: %d of %d)\n", pairs.first, pairs.all,
                pairs.all, pairs.all);
    std::sort(margins.begin(), margins.end());
    std::printf("\nnearest pairs (the copy or shot's score less the original's):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(5, margins.size()); ++i)
        std::printf("  %+.4f  %s\n", margins[i].first, margins[i].second.c_str());
    return groupsFirst.first == groupsFirst.all ? 0 : 1;
}
