#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;

// The real program offscreen, where no web browser and no file manager answer: a social link of
// Help, the tile menu's Explore and Rotate of a photo cut short each tell the person what happened,
// and the cut photo is left as it was.
TEST(QuietCommandsRoadTest, CommandsThatCannotBeDoneSaySoInsteadOfNothing)
{
    TestSupport::TempDir data, config, runtime, photos;

    DriverRun const run = DriverRun::Of({"silence", photos.Path()}, data.Path(), config.Path(), runtime.Path());

    ASSERT_EQ(run.exitCode, 0) << "the program ended early: " << run.output;
    ASSERT_EQ(run.Last("IMPORTED"), "yes") << run.output;
    ASSERT_EQ(run.First("MENU_ENTRY"), "Explore") << run.output;
    ASSERT_EQ(run.First("BROKEN_TILE"), "A photo cut short") << run.output;
    QStringList told;
    auto const range = run.said.equal_range("ALERT");
    for (auto it = range.first; it != range.second; ++it)
        told << it->second;
    for (QString const& expected :
         {QStringLiteral("Youtube could not be opened: no web browser was found on this computer."),
          QStringLiteral("The folder %1 could not be opened: no file manager was found on this computer.")
              .arg(photos.Path()),
          QStringLiteral(
              "A photo cut short.jpg cannot be edited: the file is damaged or not a photo Brisken can read.")})
        EXPECT_TRUE(told.filter(expected).size() == 1) << expected.toStdString() << "\n" << run.output;
    EXPECT_EQ(run.Last("CUT_FILE"), "unchanged");
}

} // namespace
