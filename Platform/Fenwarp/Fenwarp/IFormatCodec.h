#pragma once

#include "Velmora/Property.h"
#include "Velmora/RefCount.h"

#include <string>

namespace Kelvor::Conf {

// The description of an encoded stream, kept as a property tree.
class IFormatCodec : public virtual IRefCountable {
public:
    static const std::string TAG_CODEC_ID;
    static const std::string CODEC_ID_NONE;

    virtual Core::Property& GetProperties() = 0;
    virtual Core::Property const& GetProperties() const = 0;
    std::string GetCodecId() const;
    void SetCodecId(std::string const& codecId);
};

} // namespace Kelvor::Conf
