/*
 * Searches folders for files that could be a lost photo and ranks them. Find joins the remembered
 * folders, a walk around the old place and the ancestors, drops repeated folders, scans the rest
 * and sorts the hits; Check scans only the remembered folders. Handlers hear of a candidate as
 * soon as Scan meets it, and Find gives them the sorted list at the end. Scan and the walk ask the
 * progress controller whether to stop.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FileFinder.h"

#include "Trivane/ProgressControllerStub.h"

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

#include <algorithm>
#include <cstdlib>

namespace Kelvor::Brisken {
namespace {

enum ProgressEvent { STARTED = 1, FINISHED = 2, STOPPED = 3 };

constexpr unsigned QUICK_MATCH =
    IFileFinderHandler::MatchSize | IFileFinderHandler::MatchSuffix | IFileFinderHandler::MatchBaseName;

unsigned MatchOf(QFileInfo const& candidate, QFileInfo const& lost, std::uint64_t lostSize)
{
    unsigned match = IFileFinderHandler::MatchNone;
    // The size comes from the caller, because a lost file that is gone from disk has no size to
    // read.
    if (static_cast<std::uint64_t>(candidate.size()) == lostSize)
        match |= IFileFinderHandler::MatchSize;
    if (candidate.suffix().toLower() == lost.suffix().toLower())
        match |= IFileFinderHandler::MatchSuffix;
    if (candidate.completeBaseName().toLower() == lost.completeBaseName().toLower())
        match |= IFileFinderHandler::MatchBaseName;
    if (candidate.dir().dirName().toLower() == lost.dir().dirName().toLower())
        match |= IFileFinderHandler::MatchFolderName;
    return match;
}

// A matching folder name does not make a candidate by itself; its bit only counts later, in the
// order of SortBestFirst.
bool IsCandidate(unsigned match)
{
    return (match & IFileFinderHandler::MatchSuffix) &&
           (match & (IFileFinderHandler::MatchSize | IFileFinderHandler::MatchBaseName));
}

std::vector<ioPath> Ancestors(ioPath const& folder)
{
    std::vector<ioPath> ancestors;
    QDir dir(QFileInfo(folder.toQString()).absoluteFilePath());
    // The folder itself is not in the list: /a/b/c gives /a/b, /a and /. cdUp fails at the first
    // ancestor that does not exist, so if /a/b is gone the list is empty.
    while (dir.cdUp() && dir.exists())
        ancestors.push_back(FromQString(QDir::fromNativeSeparators(dir.absolutePath())));
    return ancestors;
}

void SortUnique(std::vector<ioPath>& folders)
{
    auto lower = [](ioPath const& path) { return path.toQString().toLower(); };
    // std::unique removes only neighbours, so the sort must use the same lower-case key. A folder
    // left in twice would have its files reported twice.
    std::sort(folders.begin(), folders.end(), [&](ioPath const& a, ioPath const& b) { return lower(a) < lower(b); });
    folders.erase(std::unique(folders.begin(), folders.end(),
                              [&](ioPath const& a, ioPath const& b) { return lower(a) == lower(b); }),
                  folders.end());
}

// Orders by match value, highest first, then by how close the path's length is to that of the lost
// path: for a lost path of 20 bytes, one of 18 (distance 2) comes before one of 25 (distance 5).
// The lengths are made signed first, as 18 - 20 would wrap in an unsigned type. Full ties keep the
// order of the scan.
void SortBestFirst(std::vector<IFileFinderHandler::Found>& found, ioPath const& lost)
{
    auto const length = static_cast<long long>(lost.utf8string().size());
    auto distance = [&](IFileFinderHandler::Found const& f) {
        return std::llabs(static_cast<long long>(f.path.utf8string().size()) - length);
    };
    std::stable_sort(found.begin(), found.end(), [&](auto const& a, auto const& b) {
        if (a.match != b.match)
            return a.match > b.match;
        return distance(a) < distance(b);
    });
}

} // namespace

FileFinder::FileFinder(FolderWalk::Options const& walk) : m_walk(walk), m_controller(new Core::ProgressControllerStub)
{}

void FileFinder::SetProgressController(SP<Core::IProgressController> const& controller)
{
    // Null is replaced by a stub, so m_controller is never null and searches use it unchecked.
    SP<Core::IProgressController> next = controller;
    if (!next)
        next = new Core::ProgressControllerStub;
    std::lock_guard<std::mutex> lock(m_controllerMutex);
    // After the swap `next` holds the old controller. It was declared before the lock, so its
    // reference is dropped only once the mutex is free.
    m_controller.swap(next);
}

SP<Core::IProgressController> FileFinder::Controller() const
{
    std::lock_guard<std::mutex> lock(m_controllerMutex);
    return m_controller;
}

void FileFinder::AddLostFound(ioPath const& oldFolder, ioPath const& newFolder)
{
    // The mutex covers only m_controller, so this must not run while another thread searches. A
    // pair added twice is kept twice; Find drops the repeat in SortUnique.
    m_remembered[oldFolder].push_back(newFolder);
}

std::vector<ioPath> FileFinder::Remembered(ioPath const& oldFolder) const
{
    auto const entry = m_remembered.find(oldFolder);
    return entry == m_remembered.end() ? std::vector<ioPath>() : entry->second;
}

std::vector<FileFinder::Found> FileFinder::Find(Lost const& lost) const
{
    auto const progress = Controller();
    progress->Notify(STARTED);
    bool stopped = false;
    auto folders = FoldersToScan(lost, *progress, stopped);
    std::vector<Found> found;
    if (!stopped) {
        VLOG(4000) << "Sorting " << folders.size() << " paths";
        SortUnique(folders);
        for (auto const& folder : folders)
            if (!Scan(folder, lost, *progress, found)) {
                stopped = true;
                break;
            }
    }
    // Handlers may already have had HandleFound calls for this search; after a stop no
    // HandleFinished follows, only the STOPPED event.
    if (stopped) {
        progress->Notify(STOPPED);
        return {};
    }
    SortBestFirst(found, lost.path);
    PerformForEachEventHandler([&](IFileFinderHandler& handler) { handler.HandleFinished(found); });
    progress->Notify(FINISHED);
    return found;
}

std::vector<ioPath> FileFinder::FoldersToScan(Lost const& lost, Core::IProgressController const& progress,
                                              bool& stopped) const
{
    auto const lostFolder = lost.path.parent_path();
    auto folders = Remembered(lostFolder);
    auto const parent = lostFolder.parent_path();
    // Starting one level up takes in the neighbours of the old folder: for /p/2020/trip/a.jpg the
    // walk begins at /p/2020. If that is gone, it begins at the old folder.
    auto const start = !parent.empty() && parent.is_directory() ? parent : lostFolder;
    auto const below = FolderWalk::Below(
        start, m_walk, [&] { return progress.CheckForStop(); }, stopped);
    if (stopped)
        return {};
    folders.insert(folders.end(), below.begin(), below.end());
    auto const ancestors = Ancestors(lostFolder);
    folders.insert(folders.end(), ancestors.begin(), ancestors.end());
    return folders;
}

bool FileFinder::Scan(ioPath const& folder, Lost const& lost, Core::IProgressController const& progress,
                      std::vector<Found>& found) const
{
    VLOG(4000) << folder.utf8string() << " scanning";
    QFileInfo const lostInfo(lost.path.toQString());
    // Lists this folder alone, as subfolders are entries of their own in the list of Find. A
    // missing folder gives no files and counts as scanned.
    auto const files = QDir(folder.toQString()).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (auto const& file : files) {
        if (progress.CheckForStop())
            return false;
        auto const match = MatchOf(file, lostInfo, lost.file_size);
        if (!IsCandidate(match))
            continue;
        Found const candidate{match, FromQString(file.absoluteFilePath())};
        found.push_back(candidate);
        PerformForEachEventHandler([&](IFileFinderHandler& handler) { handler.HandleFound(candidate); });
    }
    return true;
}

FileFinder::Found FileFinder::Check(Lost const& lost) const
{
    auto const progress = Controller();
    for (auto const& folder : Remembered(lost.path.parent_path())) {
        // A new list for each folder, so the folder remembered first wins. No progress events or
        // HandleFinished are sent from here, though Scan still calls HandleFound.
        std::vector<Found> found;
        Scan(folder, lost, *progress, found);
        auto const quick =
            std::find_if(found.begin(), found.end(), [](Found const& f) { return f.match == QUICK_MATCH; });
        if (quick != found.end())
            return *quick;
    }
    return {};
}

} // namespace Kelvor::Brisken
