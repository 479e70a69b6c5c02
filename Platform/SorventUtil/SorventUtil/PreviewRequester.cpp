/*
 * Ties a client's lifetime and request id to the one PreviewService, which knows the client by its
 * address.
 */
#include "SorventUtil/PreviewRequester.h"

#include "SorventUtil/PreviewService.h"

#include <atomic>

namespace Kelvor::Sorvent {
namespace {

std::uint64_t NextId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

PreviewRequester::PreviewRequester() : m_id(NextId())
{}

PreviewRequester::~PreviewRequester()
{
    // The service holds a raw pointer, so the request must not outlive the client.
    UnregisterPreviewRequest();
}

void PreviewRequester::RegisterPreviewRequest(QString const& id, ioPath const& path, int width, int height)
{
    // Set before the request, since a cached thumbnail is answered inside the call.
    m_requestId = id;
    PreviewService::Instance().Request(this, path, width, height, id);
}

void PreviewRequester::UnregisterPreviewRequest()
{
    PreviewService::Instance().Withdraw(this);
}

} // namespace Kelvor::Sorvent
