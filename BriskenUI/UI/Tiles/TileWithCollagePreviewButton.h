#pragma once

#include "BriskenUI/UI/Tiles/TileImageButton.h"

#include "Velmora/ioPath.h"

#include <QMargins>

#include <memory>
#include <vector>

namespace Kelvor::Brisken {

class CollagePreviewRequest;
class CollagePreviewRequester;

// A tile whose picture is a collage of up to four thumbnails of the photos inside its item.
class TileWithCollagePreviewButton : public TileImageButton {
    Q_OBJECT
public:
    static constexpr int ROWS = 2;
    static constexpr int COLUMNS = 2;
    static constexpr int SPACING = 4;
    static constexpr std::size_t MAX_PHOTOS = 4;
    static QMargins const MARGINS;

    TileWithCollagePreviewButton(int index, TileSettings const& settings, QWidget* parent);
    ~TileWithCollagePreviewButton() override;

    void SetData(DataModel const& item) override;
    std::size_t GetRequesterCount() const { return m_requesters.size(); }
    // The font size of the name on a tile of the given width.
    static int NameFontSize(int width);

signals:
    void getPathsForPreviewCollage(const QString& id, std::vector<ioPath>& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeRequesters(std::vector<ioPath> const& paths, QSize const& previewSize);

    std::vector<std::unique_ptr<CollagePreviewRequester>> m_requesters;
    std::unique_ptr<CollagePreviewRequest> m_lastRequest;
};

} // namespace Kelvor::Brisken
