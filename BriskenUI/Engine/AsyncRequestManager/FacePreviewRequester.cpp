/*
 * Turns calls on a client into signals of its own emitter object and hands a delivered pixmap to
 * the callback given at construction. The signals carry `this`, so the destructor emits the
 * withdrawal in its body, while the emitter member is still alive.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequester.h"

#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequesterImpl.h"
#include "BriskenUI/Engine/AsyncRequestManager/RequestId.h"

namespace Kelvor::Brisken {

FacePreviewRequester::FacePreviewRequester(std::function<void(QPixmap const&)> callback)
    : m_emitter(std::make_unique<FacePreviewRequesterImpl>()), m_id(GenerateRequestId()),
      m_callback(std::move(callback))
{}

FacePreviewRequester::~FacePreviewRequester()
{
    UnregisterFacePreviewRequest();
}

void FacePreviewRequester::RegisterFacePreviewRequest(int faceId, ioPath const& photo, Proc::CropInfo const& rectangle)
{
    emit m_emitter->registerFacePreviewRequest(this, faceId, photo, rectangle);
}

void FacePreviewRequester::UnregisterFacePreviewRequest()
{
    emit m_emitter->unregisterFacePreviewRequest(this);
}

void FacePreviewRequester::SetPixmap(Mode, QPixmap const& pixmap)
{
    // Calling an empty std::function throws, so a client without a callback drops the pixmap.
    if (m_callback)
        m_callback(pixmap);
}

} // namespace Kelvor::Brisken
