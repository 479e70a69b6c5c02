// A small effect plug-in for the tests: inverts the bytes of every plane.
#include "Fenwarp/ImplNames.h"
#include "Trivane/IEffectRegistrar.h"
#include "Zandry/OneInputEffect.h"

namespace {

using namespace Kelvor;

// Carries no values, so any two of these settings compare equal.
class SettingsEffectTestInvert : public Proc::Settings {
public:
    static const std::string CLASS_ID;
    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectTestInvert(*this); }
    bool operator==(SettingsEffectTestInvert const&) const { return true; }
};

const std::string SettingsEffectTestInvert::CLASS_ID = "EFFECT_TEST_INVERT";

class TestInvert final : public Proc::OneInputEffect<SettingsEffectTestInvert> {
public:
    using OneInputEffect::OneInputEffect;

private:
    void Work(SP<Proc::IDataVideo>& frame) override
    {
        // Changes the frame in place. Only rowBytes bytes of each row are inverted, so what lies
        // between them and the stride stays as it is; a byte of 200 becomes 55, and a second pass
        // would restore it.
        for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
            auto plane = frame->GetPlane(i);
            for (int y = 0; y < plane.rows; ++y)
                for (int x = 0; x < plane.rowBytes; ++x)
                    plane.data[y * plane.stride + x] =
                        static_cast<std::uint8_t>(255 - plane.data[y * plane.stride + x]);
        }
    }
};

} // namespace

// C linkage and default visibility keep the symbol findable by its plain name. The class id's
// address and the lambda's code both lie in this library, so it must stay loaded for as long as a
// registrar uses them.
extern "C" __attribute__((visibility("default"))) void Registrator(Kelvor::Proc::IEffectRegistrar* registrar)
{
    registrar->RegisterOneInput(
        &SettingsEffectTestInvert::CLASS_ID, Kelvor::Proc::ImplNames::KELVOR,
        [](Kelvor::SP<Kelvor::Proc::IEffectFactory const> const&,
           Kelvor::SP<Kelvor::Proc::IFactoryDataVideo const> const& frames) {
            return Kelvor::SP<Kelvor::Proc::IOneInputEffectVideo>(new TestInvert(frames));
        },
        nullptr);
}
