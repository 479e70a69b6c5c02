#pragma once

#include <cstdint>

class QPixmap;

namespace Kelvor::Ambrel {

// A client of the thumbnail service: it is told, on the GUI thread, what could be made for it.
class IPreviewRequester {
public:
    enum Mode : int {
        MODE_FINAL = 1, // the thumbnail at the size asked
        MODE_INTERIM = 2, // a stand-in, a better one may follow
        MODE_NONE = 3, // no thumbnail can be made; the pixmap is empty
    };

    virtual ~IPreviewRequester() = default;
    virtual std::uint64_t GetId() const = 0;
    virtual void SetPixmap(Mode mode, QPixmap const& pixmap) = 0;
    // True when the client wants a fresh decode even if a cached thumbnail exists.
    virtual bool NonCachedRequired() const = 0;
};

} // namespace Kelvor::Ambrel
