#pragma once

#include "Trivane/IDataVideo.h"

#include <cstddef>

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

// The default factory keeps the memory of freed photo-sized frames for the next frames of their size. The
// bytes it keeps now, the bytes of its photo-sized frames alive, and a trim that gives kept memory back to
// the system until at most `bytes` are kept (the decode budget counts what is kept beside what the decodes
// in flight and the frames alive hold).
std::size_t GetKeptFrameBytes();
std::size_t GetFrameBytesInUse();
void TrimKeptFrames(std::size_t bytes);

} // namespace Kelvor::Proc
