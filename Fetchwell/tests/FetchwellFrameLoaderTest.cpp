#include "Fetchwell/FetchwellFrameLoader.h"

#include <gtest/gtest.h>

namespace Kelvor::Ambrel {
namespace {

// The platform libraries load photos only through the registered frame loader: a program that links
// the image loader has it from its start, with no registration of its own.
TEST(FetchwellFrameLoaderTest, LoadingTheLibraryRegistersItsLoader)
{
    EXPECT_NE(dynamic_cast<FetchwellFrameLoader const*>(GetFrameLoader().get()), nullptr);
}

} // namespace
} // namespace Kelvor::Ambrel
