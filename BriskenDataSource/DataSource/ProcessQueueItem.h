#pragma once

#include "Velmora/ioPath.h"

#include <QString>

#include <cstdint>

namespace Kelvor::Brisken {

// One entry of the background-analysis queue: the item, the bit mask of the kinds of analysis,
// and the file the analysis is about with its size and last-write time.
struct ProcessQueueItem {
    ProcessQueueItem() = default;
    ProcessQueueItem(QString const& id, int mode, ioPath const& path, std::uint64_t fileSize, std::int64_t fileTime)
        : id(id), mode(mode), path(path), fileSize(fileSize), fileTime(fileTime)
    {}

    QString id;
    int mode = 0;
    ioPath path;
    std::uint64_t fileSize = 0;
    std::int64_t fileTime = 0;
    // The entry's place in the catalogue's queue, set by the reads that go on from a place; later
    // entries have higher places.
    std::int64_t position = 0;
};

} // namespace Kelvor::Brisken
