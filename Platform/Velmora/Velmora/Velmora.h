#pragma once

#include "Velmora/ApplicationDir.h"
#include "Velmora/Exception.h"
#include "Velmora/Property.h"
#include "Velmora/RefCount.h"
#include "Velmora/Timer.h"
#include "Velmora/ioPath.h"
