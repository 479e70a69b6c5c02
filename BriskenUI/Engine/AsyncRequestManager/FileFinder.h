#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/FolderWalk.h"
#include "BriskenUI/Engine/AsyncRequestManager/IFileFinderHandler.h"

#include "Trivane/IProgressController.h"

#include "Velmora/EventHandlerList.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace Kelvor::Brisken {

// Looks for files that may be a lost photo: same suffix and the same size or base name, in the folders
// around its old place and where other lost files of the same old folder were found.
class FileFinder : public Core::EventHandlerList<IFileFinderHandler, Core::SyncExecutePolicy> {
public:
    using Found = IFileFinderHandler::Found;

    struct Lost {
        ioPath path;
        std::uint64_t file_size = 0;
    };

    explicit FileFinder(FolderWalk::Options const& walk = {});

    // Safe while a search runs: the search keeps the controller it started with.
    void SetProgressController(SP<Core::IProgressController> const& controller);
    void AddLostFound(ioPath const& oldFolder, ioPath const& newFolder);

    // The candidates, best first; empty when stopped.
    std::vector<Found> Find(Lost const& lost) const;
    // The first candidate of match 14 in the remembered folders; match 0 and no path otherwise.
    Found Check(Lost const& lost) const;

private:
    SP<Core::IProgressController> Controller() const;
    std::vector<ioPath> FoldersToScan(Lost const& lost, Core::IProgressController const& progress, bool& stopped) const;
    std::vector<ioPath> Remembered(ioPath const& oldFolder) const;
    // False when stopped.
    bool Scan(ioPath const& folder, Lost const& lost, Core::IProgressController const& progress,
              std::vector<Found>& found) const;

    FolderWalk::Options const m_walk;
    mutable std::mutex m_controllerMutex;
    SP<Core::IProgressController> m_controller;
    std::map<ioPath, std::vector<ioPath>> m_remembered;
};

} // namespace Kelvor::Brisken
