#pragma once

#include "AmbrelInt/IPreviewRequester.h"
#include "Velmora/ioPath.h"

#include <QString>

#include <cstdint>

namespace Kelvor::Sorvent {

// Base of a thumbnail client: asks the thumbnail service for a photo at a size and is answered
// through SetPixmap on the GUI thread, at once when the thumbnail is cached. Destroying the client
// withdraws its request.
class PreviewRequester : public virtual Ambrel::IPreviewRequester {
public:
    ~PreviewRequester() override;
    PreviewRequester(PreviewRequester const&) = delete;
    PreviewRequester& operator=(PreviewRequester const&) = delete;

    // Replaces any request of this client still unanswered.
    void RegisterPreviewRequest(QString const& id, ioPath const& path, int width, int height);
    void UnregisterPreviewRequest();
    // The id given with the last request.
    QString const& GetRequestId() const { return m_requestId; }

    std::uint64_t GetId() const override { return m_id; }
    bool NonCachedRequired() const override { return false; }

protected:
    PreviewRequester();

private:
    std::uint64_t const m_id;
    QString m_requestId;
};

} // namespace Kelvor::Sorvent
