#pragma once

#include "BriskenInt/DataModel.h"

#include "Trivane/IProgressController.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kelvor::Brisken {

// Finds catalogue photos whose files hold the same bytes, on a worker thread of its own. Photos are
// clustered by their recorded size, then by their first and last blocks, then compared byte by byte,
// the candidates side by side so that each file is read to its end at most once.
class DuplicateManager {
public:
    using Groups = std::vector<std::vector<DataModel>>;
    using Callback = std::function<void(Groups const& groups, bool stopped)>;

    DuplicateManager();
    ~DuplicateManager();
    DuplicateManager(DuplicateManager const&) = delete;
    DuplicateManager& operator=(DuplicateManager const&) = delete;

    // GUI thread. The callback runs once on the GUI thread, unless a newer search replaces this one
    // or the manager is destroyed first; at once when no selected size is shared by two photos.
    void FindDuplicates(std::vector<DataModel>&& selection, std::vector<DataModel>&& catalogue,
                        SP<Core::IProgressController> const& progress, Callback callback);

    // The catalogue photos of every size that a selected photo has and at least two photos share.
    static Groups ClusterizeBySize(std::vector<DataModel>&& selection, std::vector<DataModel>&& catalogue);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
