/*
 * Compares two collage requests as plain values: they are equal only when the same paths come in
 * the same order and both dimensions match.
 */
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequest.h"

namespace Kelvor::Brisken {

CollagePreviewRequest::CollagePreviewRequest(std::vector<ioPath> const& paths, QSize const& size)
    : m_paths(paths), m_size(size)
{}

bool CollagePreviewRequest::operator==(CollagePreviewRequest const& other) const
{
    return m_paths == other.m_paths && m_size.width() == other.m_size.width() &&
           m_size.height() == other.m_size.height();
}

} // namespace Kelvor::Brisken
