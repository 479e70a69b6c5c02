#pragma once

namespace Kelvor::Ambrel {

// A request cache that can forget what it holds.
class ICache {
public:
    virtual ~ICache() = default;
    virtual void Reset() = 0;
};

} // namespace Kelvor::Ambrel
