#include "UrlCatcher.h"

#include "BriskenUI/Engine/Application/FileExplorer.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

TEST(FileExplorerTest, WithoutAFileManagerOnTheBusTheFolderIsOpened)
{
    // No session bus: the file manager cannot be asked.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    TestSupport::TempDir dir;
    UrlCatcher catcher;

    FileExplorer::ExploreFile(dir.File(""), {dir.File("a b;$(x).jpg")});

    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(dir.File("")));
}

} // namespace
} // namespace Kelvor::Brisken::Test
