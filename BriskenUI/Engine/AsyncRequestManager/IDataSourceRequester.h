#pragma once

#include <cstdint>

namespace Kelvor::Brisken {

// A client of the asynchronous catalogue questions; it is answered on the GUI thread.
class IDataSourceRequester {
public:
    virtual ~IDataSourceRequester() = default;
    virtual std::uint64_t GetId() const = 0;
    virtual void SetChildrenCount(int) {}
    virtual void SetDaysLeft(int) {}
    virtual void SetIsChildOf(bool) {}
};

} // namespace Kelvor::Brisken
