#pragma once

#include "Trivane/IEffectRegistrar.h"
#include "Trivane/IFactoryDataVideo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Kelvor::Test {

// Keeps the effects a layer registers, by class.
class Registrar final : public Proc::IEffectRegistrar {
public:
    void RegisterOneInput(std::string const* classId, std::string const&, Proc::CreateOneInputFunction create,
                          void*) override
    {
        oneInput[*classId] = std::move(create);
    }
    void RegisterTwoInput(std::string const* classId, std::string const&, Proc::CreateTwoInputFunction create,
                          void*) override
    {
        twoInput[*classId] = std::move(create);
    }
    void RegisterVarInput(std::string const*, std::string const&, Proc::CreateVarInputFunction, void*) override {}

    std::map<std::string, Proc::CreateOneInputFunction> oneInput;
    std::map<std::string, Proc::CreateTwoInputFunction> twoInput;
};

// A frame whose byte k of row y of plane i is value(i, k, y).
inline SP<Proc::IDataVideo> Frame(PixFmt format, int width, int height,
                                  std::function<int(std::size_t, int, int)> const& value)
{
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(width);
    info.height = static_cast<std::uint32_t>(height);
    auto frame = Proc::IFactoryDataVideo::Default()->CreateFrame(format, info);
    for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
        auto plane = frame->GetPlane(i);
        for (int y = 0; y < plane.rows; ++y)
            for (int k = 0; k < plane.rowBytes; ++k)
                plane.data[y * plane.stride + k] = static_cast<std::uint8_t>(value(i, k, y));
    }
    return frame;
}

// Byte k of row y of plane i of the frame.
inline int Byte(SP<Proc::IDataVideo> const& frame, std::size_t plane, int k, int y)
{
    auto const p = SP<Proc::IDataVideo const>(frame)->GetPlane(plane);
    return p.data[y * p.stride + k];
}

} // namespace Kelvor::Test
