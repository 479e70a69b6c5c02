#pragma once

#include "Velmora/ioPath.h"

#include <functional>
#include <vector>

namespace Kelvor::Brisken {

// The folders below a start folder, for the lost-file search: no hidden folders, no links, nothing of
// the kernel's own file systems (/proc, /sys, /dev, /run) and, unless allowed, no other mount.
class FolderWalk {
public:
    struct Options {
        bool allowOtherMounts = false;
        // Where the device of a folder is read; DeviceOf when empty.
        std::function<unsigned long long(ioPath const&)> deviceOf;
    };

    // The folders below start, start itself excluded; empty as soon as stop answers true.
    // `stopped` tells the caller which of the two an empty list means.
    static std::vector<ioPath> Below(ioPath const& start, Options const& options, std::function<bool()> const& stop,
                                     bool& stopped);

    // Whether the walk enters the folder, given the device of the start folder.
    static bool Enters(ioPath const& folder, unsigned long long startDevice, Options const& options);
    // The device that holds the path; 0 when it cannot be read.
    static unsigned long long DeviceOf(ioPath const& path);
};

} // namespace Kelvor::Brisken
