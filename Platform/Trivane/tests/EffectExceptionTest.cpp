/*
 * Checks what processing exceptions still carry when caught as their ProcException base: error
 * code, description, call stack and concrete type.
 */
#include "Trivane/EffectException.h"
#include "Trivane/FilterException.h"

#include <gtest/gtest.h>

using namespace Kelvor;

TEST(EffectException, CarriesItsCodeDescriptionAndStack)
{
    try {
        // Only a code is attached, which is why the description is expected to be empty below.
        BOOST_THROW_EXCEPTION(AddStack(
            Proc::EffectException() << Proc::TagTranscodingErrorCode(Proc::TranscodingErrors::FrameSmallerThanKernel)));
        FAIL();
    } catch (Proc::ProcException const& e) {
        EXPECT_EQ(Proc::GetTranscodingError(e), Proc::TranscodingErrors::FrameSmallerThanKernel);
        // Pins the number itself, so inserting an enumerator before this one fails the test.
        EXPECT_EQ(static_cast<int>(Proc::GetTranscodingError(e)), 17);
        EXPECT_EQ(GetDescription(e), "");
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

TEST(FilterException, IsAProcessingFailureWithADescription)
{
    try {
        VELMORA_THROW(Proc::FilterException, "not initialized");
        FAIL();
    } catch (Proc::ProcException const& e) {
        EXPECT_NE(dynamic_cast<Proc::FilterException const*>(&e), nullptr);
        EXPECT_EQ(GetDescription(e), "not initialized");
        // An exception thrown without a code reads as None.
        EXPECT_EQ(Proc::GetTranscodingError(e), Proc::TranscodingErrors::None);
    }
}
