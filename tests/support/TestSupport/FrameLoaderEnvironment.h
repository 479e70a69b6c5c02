#pragma once

#include "Fetchwell/FetchwellFrameLoader.h"

#include <gtest/gtest.h>

namespace Kelvor::TestSupport {

// For the tests of a library that loads photos through the frame loader: the program's image loader
// stands behind it, as in the program. Included by one source of the test executable.
class FrameLoaderEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Ambrel::FetchwellFrameLoader::Register(); }
};

inline ::testing::Environment* const FRAME_LOADER = ::testing::AddGlobalTestEnvironment(new FrameLoaderEnvironment);

} // namespace Kelvor::TestSupport
