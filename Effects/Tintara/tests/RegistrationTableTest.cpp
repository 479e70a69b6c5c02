/*
 * Checks which effects the plug-in registers, in which order, and that their creation functions
 * work. Registered looks up the plug-in's entry point in the library that is already loaded and
 * calls it with a registrar that merely records. One test compares the recorded rows with a table,
 * the other calls the recorded functions and inspects the new effects.
 */
#include "TintaraFixture.h"

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/IEffectRegistrar.h"

#include <dlfcn.h>

#include <ostream>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

enum class Kind { One, Two, Var };

// One registration as the test compares it. The equality operator is what the vector comparison
// uses, and PrintTo makes a differing row readable in the failure message.
struct Row {
    std::string classId;
    Kind kind;
    std::string implementation;
    // Records whether the reserved argument was null; the table expects it to be.
    bool reservedNull;

    bool operator==(Row const& other) const
    {
        return classId == other.classId && kind == other.kind && implementation == other.implementation &&
               reservedNull == other.reservedNull;
    }
};

// GoogleTest finds this overload through the argument's type, so it has to stay in the namespace
// of Row.
void PrintTo(Row const& row, std::ostream* os)
{
    *os << row.classId
        << (row.kind == Kind::One   ? " one"
            : row.kind == Kind::Two ? " two"
                                    : " var")
        << ' ' << row.implementation << (row.reservedNull ? "" : " with a reserved pointer");
}

// Keeps what the plug-in registers, in order, and the creation functions for a second look.
class RecordingRegistrar final : public IEffectRegistrar {
public:
    void RegisterOneInput(std::string const* classId, std::string const& implementation, CreateOneInputFunction create,
                          void* reserved) override
    {
        // The class identifier is copied out of the pointer, so the record does not depend on how
        // long the plug-in keeps the string.
        rows.push_back({*classId, Kind::One, implementation, reserved == nullptr});
        one.emplace_back(*classId, std::move(create));
    }
    void RegisterTwoInput(std::string const* classId, std::string const& implementation, CreateTwoInputFunction create,
                          void* reserved) override
    {
        rows.push_back({*classId, Kind::Two, implementation, reserved == nullptr});
        two.emplace_back(*classId, std::move(create));
    }
    void RegisterVarInput(std::string const* classId, std::string const& implementation, CreateVarInputFunction create,
                          void* reserved) override
    {
        rows.push_back({*classId, Kind::Var, implementation, reserved == nullptr});
        var.emplace_back(*classId, std::move(create));
    }

    // One list across the three kinds, because the order of registration is checked over all of
    // them. The creation functions go into separate lists, as their types differ.
    std::vector<Row> rows;
    std::vector<std::pair<std::string, CreateOneInputFunction>> one;
    std::vector<std::pair<std::string, CreateTwoInputFunction>> two;
    std::vector<std::pair<std::string, CreateVarInputFunction>> var;
};

RecordingRegistrar Registered()
{
    // Has to run before dlopen: with RTLD_NOLOAD that call loads nothing and returns a handle only
    // if the library is already in the process. The entry point is thus called in the very copy
    // the fixture uses.
    Effects();
    RecordingRegistrar registrar;
    void* library = dlopen(TINTARA_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(library, nullptr);
    auto registrator = reinterpret_cast<RegistratorFunction>(dlsym(library, "Registrator"));
    EXPECT_NE(registrator, nullptr);
    if (registrator)
        registrator(&registrar);
    // The library handle is not closed, so the code behind the returned creation functions stays
    // mapped while the tests call them.
    return registrar;
}

// A row with the values the plug-in's own effects share: its implementation name and a null
// reserved pointer. One input is the usual case, so the kind is given only where it differs.
Row R(char const* classId, Kind kind = Kind::One)
{
    return Row{classId, kind, ImplNames::KELVOR, true};
}

TEST(TintaraRegistrationTest, RegistersItsFortyFourEffectsInTableOrderUnderItsOwnName)
{
    namespace Id = ClassIdentifiers;
    // The order counts, because the vectors are compared element by element. Adding, removing or
    // moving a registration in the plug-in needs the same change here.
    std::vector<Row> const table{
        R(Id::AUTO_ENHANCE),
        R(Id::AUTO_GLARE_REMOVE),
        R(Id::AUTOTAGGER),
        R(Id::BALANCE_LUMA),
        R(Id::BI_COLOR_TONING),
        R(Id::BLACK_WHITE),
        R(Id::BLEND_PALETTE, Kind::Two),
        R(Id::BLUR_BOKEH),
        R(Id::BLUR_RADIAL),
        R(Id::COLOR_BALANCE_AUTO),
        R(Id::COLORED_GLASS),
        R(Id::COLOR_REDUCE),
        R(Id::CUSTOM),
        R(Id::CUTTER, Kind::Var),
        R(Id::DEEP_ALIGNER),
        R(Id::DEEP_RESTORER),
        R(Id::DETAILS),
        R(Id::DIRECTIONAL_AREA_DEFORMATION),
        R(Id::DRAW_FACE),
        R(Id::EDGE_REMOVE, Kind::Var),
        R(Id::EMPTY),
        R(Id::EYE_EXTENDING),
        R(Id::GRADIENT),
        R(Id::GRADIENT_POSTERIZE),
        R(Id::FACE_MASK),
        R(Id::FACE_RECT_DETECTOR),
        R(Id::FACE_THINNING),
        R(Id::HISTOGRAM),
        R(Id::IQA),
        R(Id::IMPLODE),
        R(Id::MATTING, Kind::Two),
        R("EFFECT_OIL_PAINT"), // the generic settings library's oil painter
        R(Id::PIXELATE),
        R(Id::REDUCE_LOCAL_LUMA, Kind::Two),
        R(Id::REMOVE_BACKGROUND, Kind::Var),
        R(Id::REPLACE_CHROMA),
        R(Id::SEGMENTATION, Kind::Two),
        R(Id::SHAPE_MASK),
        R(Id::SKETCH),
        R(Id::STITCHER, Kind::Var),
        R(Id::TILT_SHIFT),
        R(Id::TINT_TEMPERATURE),
        R(Id::VIGNETTE),
        R(Id::WHITE_BALANCE_PHOTO),
    };
    EXPECT_EQ(Registered().rows, table);
}

// Each creation function hands out a new effect of its row, held once, with no run counted yet. The
// neural wrappers build on the predictor of the other plug-in.
TEST(TintaraRegistrationTest, EveryCreationFunctionMakesAnEffectOfItsRowHeldOnce)
{
    // The comma expression loads the plug-in and yields true; being the initialiser of a static,
    // it runs once. It must come before the creation functions are called, since the neural
    // wrappers need the predictor.
    static bool const predictor = (Core::CoreManager::Instance().LoadPlugin(CORTIVA_PLUGIN), true);
    static_cast<void>(predictor);
    auto const registrar = Registered();
    auto const factory = Effects();
    // A failed ASSERT leaves just this lambda, so the loops below go on with the remaining
    // effects. The count of 1 also shows that the creation function keeps no reference of its own.
    auto const check = [](std::string const& classId, SP<IEffect> const& effect) {
        ASSERT_TRUE(effect) << classId;
        EXPECT_EQ(effect->GetRefCount(), 1) << classId;
        EXPECT_EQ(effect->GetSettingsBase().GetClassId(), classId);
        EXPECT_EQ(effect->GetStatistic()["count"].GetInt64(), 0) << classId;
    };
    for (auto const& [classId, create] : registrar.one)
        check(classId, create(factory, {}));
    for (auto const& [classId, create] : registrar.two)
        check(classId, create(factory, {}));
    for (auto const& [classId, create] : registrar.var)
        check(classId, create(factory, {}));
}

} // namespace
} // namespace Kelvor::Proc
