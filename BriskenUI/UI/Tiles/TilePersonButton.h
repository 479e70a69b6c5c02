#pragma once

#include "BriskenUI/UI/Tiles/TileImageButton.h"

#include "BriskenInt/FaceDataModel.h"

#include <memory>

namespace Kelvor::Brisken {

class FacePreviewRequester;

// The tile of one person: the thumbnail of the face standing for the person, cropped from its photo.
class TilePersonButton : public TileImageButton {
    Q_OBJECT
public:
    TilePersonButton(int index, TileSettings const& settings, QWidget* parent);
    ~TilePersonButton() override;

    void SetData(DataModel const& item) override;

signals:
    void getDataForFacePreview(const QString& id, FaceDataModel& faceData);

private:
    std::unique_ptr<FacePreviewRequester> m_faceRequester;
};

} // namespace Kelvor::Brisken
