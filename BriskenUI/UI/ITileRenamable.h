#pragma once

// Kept where the views include it from.
#include "BriskenUI/Engine/Application/ITileRenamable.h"
