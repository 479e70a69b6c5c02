#pragma once

#include "SorventUtil/DownloadInfo.h"

namespace Kelvor::Brisken {

// Receives the combined state of a set of downloadable resources.
class IDownloadStatusHandler {
public:
    virtual ~IDownloadStatusHandler() = default;
    virtual void HandleStatus(Sorvent::DownloadInfo const& info) = 0;
};

} // namespace Kelvor::Brisken
