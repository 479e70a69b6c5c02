#include "Fetchwell/FetchwellFrameLoader.h"

#include <gtest/gtest.h>

namespace {

// These tests load photos through the frame loader; the program's image loader stands behind it, as
// in the program.
class FrameLoaderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Kelvor::Ambrel::FetchwellFrameLoader::Register(); }
};

::testing::Environment* const FRAME_LOADER = ::testing::AddGlobalTestEnvironment(new FrameLoaderEnvironment);

} // namespace
