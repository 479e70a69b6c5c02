/*
 * Keeps a byte vector behind the reference-counted IBlob interface; Create moves the bytes in and
 * nothing changes them afterwards, so GetData's pointer holds while the blob lives.
 */
#include "Trivane/IBlob.h"

namespace Kelvor {
namespace {

class Blob final : public RefCounted<IBlob> {
public:
    explicit Blob(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    std::uint8_t const* GetData() const override { return m_bytes.data(); }
    std::size_t GetSize() const override { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

SP<IBlob> IBlob::Create(std::vector<std::uint8_t> bytes)
{
    return SP<IBlob>(new Blob(std::move(bytes)));
}

} // namespace Kelvor
