#pragma once

#include "BriskenUI/Engine/Application/StartUpgrades.h"

#include <QTest>

namespace Kelvor::Brisken::Test {

// What the first painted grid starts: the upgrades that the open of a catalogue kept, until they end.
inline bool RunKeptUpgrades()
{
    StartUpgrades::RunKept();
    return QTest::qWaitFor([] { return !StartUpgrades::Busy(); }, 30000);
}

} // namespace Kelvor::Brisken::Test
