/*
 * Keeps the register and unregister signals in a QObject of their own, so that
 * FacePreviewRequester need not declare signals itself; the constructor registers both with the
 * ObjectsConnector.
 */
#pragma once

#include "AmbrelInt/IPreviewRequester.h"
#include "Velmora/ioPath.h"
#include "Zandry/CropInfo.h"

#include <QObject>

namespace Kelvor::Brisken {

// The bus signals of one FacePreviewRequester.
class FacePreviewRequesterImpl : public QObject {
    Q_OBJECT
public:
    FacePreviewRequesterImpl();

signals:
    void registerFacePreviewRequest(Ambrel::IPreviewRequester* requester, int faceId, const ioPath& photo,
                                    const Proc::CropInfo& rectangle);
    void unregisterFacePreviewRequest(Ambrel::IPreviewRequester* requester);
};

} // namespace Kelvor::Brisken
