/*
 * Gives a person tile its face picture. SetData emits a signal whose receiver fills a face model
 * passed by reference, then hands the photo path and the crop from that model to a
 * FacePreviewRequester. The requester's callback puts the finished pixmap into the image button
 * and repaints the tile.
 */
#include "BriskenUI/UI/Tiles/TilePersonButton.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequester.h"

#include "SorventUtil/ToolButtonWithImage.h"

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

TilePersonButton::TilePersonButton(int index, TileSettings const& settings, QWidget* parent)
    : TileImageButton(index, settings, parent)
{
    setObjectName(QStringLiteral("TilePersonButton"));
    SetDragable(false);
    Util::ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_DATA_FOR_FACE_PREVIEW, this,
                                            SIGNAL(getDataForFacePreview(const QString&, FaceDataModel&)), false);
}

TilePersonButton::~TilePersonButton() = default;

void TilePersonButton::SetData(DataModel const& item)
{
    TileImageButton::SetData(item);
    adjustSize();
    if (!m_previewRefresh)
        return;
    FaceDataModel face;
    // Both ids start at -1, so they hold a defined value if no receiver answers the signal.
    face.face_id = -1;
    face.person_id = -1;
    emit getDataForFacePreview(item.id, face);
    Proc::CropInfo const crop(face.rect.first.x, face.rect.second.x, face.rect.first.y, face.rect.second.y);
    // Assigning a new requester destroys the one of the previous item.
    m_faceRequester = std::make_unique<FacePreviewRequester>([this](QPixmap const& pixmap) {
        GetImageButton()->SetPreview(pixmap, 0, 0);
        update();
    });
    m_faceRequester->RegisterFacePreviewRequest(face.face_id, face.path, crop);
    ShowNameAndChildrenCount(item);
}

} // namespace Kelvor::Brisken
