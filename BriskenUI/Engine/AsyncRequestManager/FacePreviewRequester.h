#pragma once

#include "AmbrelInt/IPreviewRequester.h"
#include "Velmora/ioPath.h"
#include "Zandry/CropInfo.h"

#include <QPixmap>

#include <functional>
#include <memory>

namespace Kelvor::Brisken {

class FacePreviewRequesterImpl;

// Asks the face-preview manager for the thumbnail of one face and passes it to the callback.
// Destroying the client withdraws its request.
class FacePreviewRequester : public virtual Ambrel::IPreviewRequester {
public:
    explicit FacePreviewRequester(std::function<void(QPixmap const&)> callback);
    ~FacePreviewRequester() override;
    FacePreviewRequester(FacePreviewRequester const&) = delete;
    FacePreviewRequester& operator=(FacePreviewRequester const&) = delete;

    void RegisterFacePreviewRequest(int faceId, ioPath const& photo, Proc::CropInfo const& rectangle);
    void UnregisterFacePreviewRequest();

    std::uint64_t GetId() const override { return m_id; }
    void SetPixmap(Mode mode, QPixmap const& pixmap) override;
    bool NonCachedRequired() const override { return false; }

private:
    std::unique_ptr<FacePreviewRequesterImpl> m_emitter;
    std::uint64_t const m_id;
    std::function<void(QPixmap const&)> m_callback;
};

} // namespace Kelvor::Brisken
