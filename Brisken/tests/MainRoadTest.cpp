#include "TestSupport/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>

using namespace Kelvor;

namespace {

// One run of the driven program: its exit code and the "KEY value" lines it printed.
struct DriverRun {
    int exitCode = -1;
    std::multimap<QString, QString> said;
    std::string output;

    QString Last(QString const& key) const
    {
        auto const range = said.equal_range(key);
        return range.first == range.second ? QString() : std::prev(range.second)->second;
    }
    QString First(QString const& key) const
    {
        auto const found = said.find(key);
        return found == said.end() ? QString() : found->second;
    }
};

class MainRoadTest : public ::testing::Test {
protected:
    DriverRun Drive(QStringList const& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRISKEN_DATA_DIR", data.Path());
        env.insert("BRISKEN_CONFIG_DIR", config.Path());
        env.insert("XDG_RUNTIME_DIR", runtime.Path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("GLOG_minloglevel", "2");
        env.remove("BRISKEN_SCREENSHOT_DIR");
        QProcess driver;
        driver.setProcessEnvironment(env);
        driver.start(QStringLiteral(BRISKEN_DRIVER_PATH), arguments);
        DriverRun run;
        if (!driver.waitForFinished(90000)) {
            driver.kill();
            driver.waitForFinished();
        }
        QByteArray const out = driver.readAllStandardOutput();
        run.output = out.toStdString() + driver.readAllStandardError().toStdString();
        run.exitCode = driver.exitStatus() == QProcess::NormalExit ? driver.exitCode() : -1;
        for (QByteArray const& line : out.split('\n')) {
            int const space = line.indexOf(' ');
            if (space > 0)
                run.said.emplace(QString::fromUtf8(line.left(space)), QString::fromUtf8(line.mid(space + 1)));
        }
        return run;
    }

    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
    TestSupport::TempDir photos;
};

TEST_F(MainRoadTest, PhotosAddedThroughTheMenuAreTiledByDayArchivedRestoredAndFoundAgainAtTheNextStart)
{
    DriverRun const first = Drive({"first", photos.Path()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.First("STATE"), "EmptyState") << first.output;
    EXPECT_EQ(first.Last("ADD_FILES_SHORTCUT"), "Ctrl+O");
    EXPECT_EQ(first.Last("BUTTON_SHORTCUT"), "F1");
    EXPECT_EQ(first.Last("MENU_SHORTCUT"), "Ctrl+C");
    ASSERT_EQ(first.Last("IMPORTED"), "yes") << first.output;
    int const imported = first.First("PHOTOS").toInt();
    EXPECT_GE(imported, 4) << first.output;
    EXPECT_GE(first.Last("DAYS").toInt(), 2) << first.output;
    bool placesOpened = false;
    for (auto const& [key, value] : first.said)
        placesOpened = placesOpened || (key == "STATE" && value == "ViewAllPlaces");
    EXPECT_TRUE(placesOpened) << first.output;
    EXPECT_EQ(first.Last("ARCHIVED"), "yes") << first.output;
    EXPECT_EQ(first.Last("IN_ARCHIVE"), "1") << first.output;
    EXPECT_EQ(first.Last("RESTORED"), "yes") << first.output;
    EXPECT_EQ(first.Last("PHOTOS").toInt(), imported);

    DriverRun const second = Drive({"second", QString::number(imported)});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.Last("FOUND"), "yes") << second.output;
    EXPECT_EQ(second.Last("PHOTOS").toInt(), imported);
    EXPECT_EQ(second.Last("TILES_PER_ROW"), first.Last("TILES_PER_ROW"));
}

} // namespace
