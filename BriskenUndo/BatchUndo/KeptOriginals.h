#pragma once

#include "BriskenInt/IFileAccessLocker.h"

#include "Velmora/ioPath.h"

#include <vector>

namespace Kelvor::Brisken::BatchUndo {

// Resolves the safety links of originals that an edit killed while it replaced a photo left in the
// photo folders (in the folder of safety links, or beside the photo as earlier versions kept them): a
// link whose photo is missing takes its place again; one whose bytes another copy
// holds (the photo or one of the kept undo copies) is removed; any other stays, as the only copy.
class KeptOriginals {
public:
    KeptOriginals(IFileAccessLocker& locker, std::vector<ioPath> undoCopies);

    void Resolve(std::vector<ioPath> const& photoFolders) const;

private:
    void ResolveOne(ioPath const& kept, ioPath const& photo) const;
    bool HeldElsewhere(ioPath const& kept, ioPath const& photo) const;

    IFileAccessLocker& m_locker;
    std::vector<ioPath> m_undoCopies;
};

} // namespace Kelvor::Brisken::BatchUndo
