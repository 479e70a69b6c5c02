#pragma once

// The colour value lives with the frame interfaces; the generic effects' settings use it from here.
#include "Trivane/Color.h"
