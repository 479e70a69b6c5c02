#pragma once

#include <vector>

namespace Kelvor::Brisken {

// One thumbnail of a face: the face id and its blob.
struct FacePreviewCacheData {
    int faceId = 0;
    std::vector<unsigned char> blob;
};

} // namespace Kelvor::Brisken
