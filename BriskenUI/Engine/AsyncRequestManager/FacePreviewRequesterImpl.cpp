/*
 * Announces both signals of a new emitter to the ObjectsConnector under their IDs, so that a
 * requester can emit them without knowing the receiver.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequesterImpl.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

namespace Kelvor::Brisken {

FacePreviewRequesterImpl::FacePreviewRequesterImpl()
{
    using Util::ObjectsConnector;
    // SIGNAL() makes a string that is looked up at run time, so a changed parameter list in the
    // header must be repeated here by hand.
    ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_FACE_PREVIEW_REQUEST, this,
                                      SIGNAL(registerFacePreviewRequest(Ambrel::IPreviewRequester*, int, const ioPath&,
                                                                        const Proc::CropInfo&)),
                                      false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::UNREGISTER_FACE_PREVIEW_REQUEST, this,
                                      SIGNAL(unregisterFacePreviewRequest(Ambrel::IPreviewRequester*)), false);
}

} // namespace Kelvor::Brisken
