#pragma once

#include "Velmora/RefCount.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kelvor {

// Bytes held in memory, such as an encoded image.
class IBlob : public virtual IRefCountable {
public:
    virtual std::uint8_t const* GetData() const = 0;
    virtual std::size_t GetSize() const = 0;

    static SP<IBlob> Create(std::vector<std::uint8_t> bytes);
};

} // namespace Kelvor
