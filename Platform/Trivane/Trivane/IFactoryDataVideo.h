#pragma once

#include "Trivane/IDataVideo.h"

namespace Kelvor::Proc {

// Makes frames.
class IFactoryDataVideo : public virtual IRefCountable {
public:
    // A frame of that format and size, its pixels zeroed. Throws ProcException for an unknown format.
    virtual SP<IDataVideo> CreateFrame(PixFmt format, Conf::FrameInfo const& info) const = 0;
    // Such a frame with its pixels left unset, for callers that write every byte of every plane.
    virtual SP<IDataVideo> CreateFrameUnfilled(PixFmt format, Conf::FrameInfo const& info) const
    {
        return CreateFrame(format, info);
    }

    // The frame factory over plain memory.
    static SP<IFactoryDataVideo const> Default();
};

} // namespace Kelvor::Proc
