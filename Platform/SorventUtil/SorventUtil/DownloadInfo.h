#pragma once

#include <QString>

namespace Kelvor::Sorvent {

// The state of one downloadable resource.
struct DownloadInfo {
    enum Status { NoResult = 0, Downloading = 1, Downloaded = 2, Failed = 3 };

    int status = NoResult;
    // Why a resource failed; empty otherwise.
    QString reason;
};

} // namespace Kelvor::Sorvent
