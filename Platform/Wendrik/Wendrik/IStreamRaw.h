#pragma once

#include "Fenwarp/IFormatCodec.h"
#include "Velmora/ioPath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Media {

// An encoded image in a file or in memory, with what its header says about it.
class IStreamRaw : public virtual IRefCountable {
public:
    // The container recognised from the first bytes (one of the FormatHelper format names), or empty.
    virtual std::string const& GetContainer() const = 0;
    // The description read from the header alone (a Conf::IFormatCodecVideo for images), or empty
    // when the header cannot be read.
    virtual SP<Conf::IFormatCodec const> GetFormat() const = 0;
    // The whole encoded content, read on first use.
    virtual std::vector<std::uint8_t> const& GetBytes() const = 0;
    // The file, or an empty path for data in memory.
    virtual ioPath const& GetPath() const = 0;
};

} // namespace Kelvor::Media
