/*
 * Adapts the untyped frame lists of IEffect::ProcessData to the typed Process calls of the
 * effects. Inputs are cast to frames, Process runs on local pointers, and the results are then
 * written into the caller's entries, so an exception from Process leaves those entries pointing
 * where they did.
 */
#include "Trivane/IOneInputEffectVideo.h"
#include "Trivane/ITwoInputEffectVideo.h"
#include "Trivane/IVarInputEffectVideo.h"

#include <stdexcept>
#include <typeinfo>

namespace Kelvor::Proc {
namespace {

SP<IDataVideo> AsFrame(SP<IData> const& data)
{
    // An empty pointer passes through as an empty frame, which an image reader needs to start
    // from; only a non-null object of another type throws.
    auto* frame = dynamic_cast<IDataVideo*>(data.get());
    if (data && !frame)
        throw std::bad_cast();
    return SP<IDataVideo>(frame);
}

} // namespace

void IOneInputEffectVideo::ProcessData(SP<IData>& data)
{
    auto frame = AsFrame(data);
    Process(frame);
    data = frame;
}

void IOneInputEffectVideo::ProcessData(std::vector<SP<IData>> const& data)
{
    if (data.size() != 1)
        throw std::logic_error("incorrect data count");
    auto frame = AsFrame(data.front());
    Process(frame);
    // The list is const only by signature; the caller finds the result in its own element.
    const_cast<SP<IData>&>(data.front()) = frame;
}

void ITwoInputEffectVideo::ProcessData(std::vector<SP<IData>> const& data)
{
    if (data.size() != 2)
        throw std::logic_error("invalid data count");
    auto frame = AsFrame(data[0]);
    Process(frame, AsFrame(data[1]));
    const_cast<SP<IData>&>(data[0]) = frame;
}

void IVarInputEffectVideo::ProcessData(std::vector<SP<IData>> const& data)
{
    if (data.empty())
        throw std::logic_error("invalid data count");
    // Entries that are no frame reach the effect as null entries.
    std::vector<SP<IDataVideo>> frames;
    for (auto const& item : data)
        frames.push_back(SP<IDataVideo>(dynamic_cast<IDataVideo*>(item.get())));
    // Kept to detect a rewrite: if one frame goes in and four tiles are left, the lists differ and
    // the caller gets all four.
    std::vector<SP<IDataVideo>> const handed = frames;
    SP<IDataVideo> const result = Process(frames);
    auto& out = const_cast<std::vector<SP<IData>>&>(data);
    // An effect may rewrite the list it was handed (the tile cutter leaves its tiles there): the caller sees it.
    if (frames != handed)
        out.assign(frames.begin(), frames.end());
    if (!result)
        return;
    if (out.empty())
        out.push_back(result);
    else
        out.front() = result;
}

} // namespace Kelvor::Proc
