#pragma once

#include "SorventUtil/PreviewRequester.h"

#include <QPixmap>
#include <QSize>

#include <functional>

namespace Kelvor::Brisken {

// One photo of a collage: registered with the thumbnail service from construction to destruction,
// it passes whatever the service delivers to the callback.
class CollagePreviewRequester : public Sorvent::PreviewRequester {
public:
    static constexpr int CELL_HEIGHT = 114;

    CollagePreviewRequester(ioPath const& path, int width, int height, std::function<void(QPixmap const&)> callback);
    ~CollagePreviewRequester() override;

    // The width of a cell CELL_HEIGHT high that keeps the proportions of the button's preview; a
    // square cell when the preview has no height.
    static int CellWidth(QSize const& previewSize);

    void SetPixmap(Mode mode, QPixmap const& pixmap) override;
    bool NonCachedRequired() const override { return false; }

private:
    std::function<void(QPixmap const&)> m_callback;
};

} // namespace Kelvor::Brisken
