#pragma once

namespace Kelvor::Brisken {

// What the analysis queue reports to the controller, always on the GUI thread.
class IProcessDataManagerCallBack {
public:
    virtual ~IProcessDataManagerCallBack() = default;
    // The similar-photo groups changed.
    virtual void SimilarPhotoUpdated() = 0;
};

} // namespace Kelvor::Brisken
