// Registers the program's image loader as the frame loader for these tests.
#include "TestSupport/FrameLoaderEnvironment.h"
