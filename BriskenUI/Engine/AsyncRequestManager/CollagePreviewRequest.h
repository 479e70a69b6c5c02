#pragma once

#include "Velmora/ioPath.h"

#include <QSize>

#include <vector>

namespace Kelvor::Brisken {

// What a collage shows: its photos in cell order and the size of its button; lets the owner skip a
// request equal to its last one.
class CollagePreviewRequest {
public:
    CollagePreviewRequest(std::vector<ioPath> const& paths, QSize const& size);

    bool operator==(CollagePreviewRequest const& other) const;
    bool operator!=(CollagePreviewRequest const& other) const { return !(*this == other); }

private:
    std::vector<ioPath> m_paths;
    QSize m_size;
};

} // namespace Kelvor::Brisken
