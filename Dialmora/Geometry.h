#pragma once

// One pixel-position type for the analysis results and the core runtime, so that faces found by an effect and
// faces stored in the catalogue share it.
#include "Velmora/Geometry.h"
