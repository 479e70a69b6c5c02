#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace Kelvor::Brisken::Test {

// The stand-in effects of the other analysis tests shadow the real ones once loaded: a test of the real
// effects then runs alone in a process of its own. True when the stand-ins were loaded and the running test
// was run again in a child (whose pass it expects); false when the test is to go on in this process.
inline bool RanAloneInAProcessOfItsOwn()
{
    if (dlopen(BRISKENUI_TEST_EFFECTS, RTLD_NOW | RTLD_NOLOAD) == nullptr)
        return false;
    auto const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    // A sharded run's shard would hand the child's one test to another shard, and the child would run none.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
    EXPECT_TRUE(child.waitForFinished(-1));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    return true;
}

} // namespace Kelvor::Brisken::Test
