#include "Trivane/IOneInputEffectVideo.h"
#include "Trivane/ITwoInputEffectVideo.h"
#include "Trivane/IVarInputEffectVideo.h"

#include <stdexcept>
#include <typeinfo>

namespace Kelvor::Proc {
namespace {

SP<IDataVideo> AsFrame(SP<IData> const& data)
{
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
    std::vector<SP<IDataVideo>> frames;
    for (auto const& item : data)
        frames.push_back(AsFrame(item));
    const_cast<SP<IData>&>(data[0]) = Process(frames);
}

} // namespace Kelvor::Proc
