/*
 * Registers for one photo's preview on construction, withdraws on destruction and passes pixmaps
 * of whatever mode to the callback, which must not be empty.
 */
#include "BriskenUI/Engine/AsyncRequestManager/CollagePreviewRequester.h"

namespace Kelvor::Brisken {

CollagePreviewRequester::CollagePreviewRequester(ioPath const& path, int width, int height,
                                                 std::function<void(QPixmap const&)> callback)
    : m_callback(std::move(callback))
{
    RegisterPreviewRequest(QString(), path, width, height);
}

CollagePreviewRequester::~CollagePreviewRequester()
{
    UnregisterPreviewRequest();
}

int CollagePreviewRequester::CellWidth(QSize const& previewSize)
{
    if (previewSize.height() <= 0)
        return CELL_HEIGHT;
    // Multiplying first keeps the proportion in integers: 200x300 gives 200 * 114 / 300 = 76,
    // while 200 / 300 would be cut to 0.
    return previewSize.width() * CELL_HEIGHT / previewSize.height();
}

void CollagePreviewRequester::SetPixmap(Mode, QPixmap const& pixmap)
{
    m_callback(pixmap);
}

} // namespace Kelvor::Brisken
