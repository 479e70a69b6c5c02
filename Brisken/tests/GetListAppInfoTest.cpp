#include "EditorInstall.h"

#include "Brisken/Engine/Application/GetListAppInfoFunction.h"
#include "Brisken/PhotoIPC/GetListAppInfo.h"
#include "Brisken/PhotoIPC/GetListAppInfoFunction.h"

#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Kelvor;
using App::AppManager;

namespace {

struct VersionCase {
    char const* name;
    char const* text;
    int executableMajor;
    char const* version;
};

void PrintTo(VersionCase const& value, std::ostream* out)
{
    *out << value.name;
}

class CheckPathVersionTest : public ::testing::TestWithParam<VersionCase> {};

Core::Version MakeVersion(int a, int b, int c, int d)
{
    Core::Version version;
    version.parts = {a, b, c, d};
    return version;
}

AppManager::AppInfo Entry(QString const& launchId, Core::Version version)
{
    return {App::ProductAppID("kelvor", launchId, version, launchId), "/opt/" + launchId};
}

} // namespace

TEST_P(CheckPathVersionTest, TheVersionTextNamesTheExecutableAndTheEntry)
{
    BriskenTests::EditorInstall install;
    QString const folder = install.InstallExecutable("editor", GetParam().executableMajor);
    PhotoIPC::AppInfoMap map;
    ASSERT_TRUE(PhotoIPC::CheckPath(map, folder, GetParam().text, "kelvor", {AppManager::MARBLEO, "marbleo"}));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->first.GetVersion().ToString(), QString(GetParam().version));
    EXPECT_EQ(map.begin()->second, folder);
}

INSTANTIATE_TEST_SUITE_P(Versions, CheckPathVersionTest,
                         ::testing::Values(VersionCase{"MajorOnly", "5", 5, "5.0.0.0"},
                                           VersionCase{"Empty", "", 0, "0.0.0.0"},
                                           VersionCase{"EmptyPart", "5..2", 5, "5.0.2.0"},
                                           VersionCase{"NotANumber", "6.x.1.9.9", 6, "6.0.1.9"}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(CheckPathTest, AMissingOrWritableExecutableIsNotOffered)
{
    BriskenTests::EditorInstall install;
    TestSupport::LogCapture log(google::GLOG_WARNING);
    PhotoIPC::AppInfoMap map;
    QString const folder = install.InstallExecutable("editor", 5, 0757);
    EXPECT_FALSE(PhotoIPC::CheckPath(map, folder, "4.0", "kelvor", {AppManager::MARBLEO, "marbleo"}));
    EXPECT_FALSE(PhotoIPC::CheckPath(map, folder, "5.0", "kelvor", {AppManager::MARBLEO, "marbleo"}));
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(log.Contains("is writable by group or others"));
}

TEST(GetListAppInfoTest, PreferenceFilesAndDesktopEntriesAreFoundAndThePreferenceFileWinsATie)
{
    BriskenTests::EditorInstall install;
    QString const fromPreferences = install.InstallExecutable("pref", 5);
    QString const fromDesktop = install.InstallExecutable("desk", 5);
    QString const older = install.InstallExecutable("older", 4);
    install.WritePreferenceFile("com.kelvor.marbleo.conf", fromPreferences, "5.1");
    install.WritePreferenceFile("com.kelvor.brisken.conf", fromPreferences, "5.1");
    install.WritePreferenceFile("com.kelvor.marbleo-nopath.conf", QString(), "5.1");
    install.WriteDesktopEntry("Kelvor Marbleo 5.desktop", fromDesktop, "5.1");
    install.WriteDesktopEntry("Kelvor Marbleo 4.desktop", older, "4.2.1");
    install.WriteDesktopEntry("Other 4.desktop", older, "4.9");

    auto const list = PhotoIPC::GetListAppInfo(AppManager::MARBLEO, nullptr);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first.GetVersion().ToString(), QString("4.2.1.0"));
    EXPECT_EQ(list[0].second, older);
    EXPECT_EQ(list[1].first.GetVersion().ToString(), QString("5.1.0.0"));
    EXPECT_EQ(list[1].second, fromPreferences);
}

TEST(GetListAppInfoTest, AnUnknownProgramOrMissingFoldersGiveNothing)
{
    BriskenTests::EditorInstall install;
    EXPECT_TRUE(PhotoIPC::GetListAppInfo(static_cast<AppManager::AppID>(7), nullptr).empty());
    qputenv("XDG_CONFIG_HOME", install.ConfigFolder().toUtf8() + "/missing");
    qputenv("XDG_DATA_HOME", install.ConfigFolder().toUtf8() + "/missing");
    EXPECT_TRUE(PhotoIPC::GetListAppInfo(AppManager::MARBLEO, nullptr).empty());
}

TEST(GetListAppInfoFunctionTest, TheListIsSearchedOncePerProgram)
{
    BriskenTests::EditorInstall install;
    PhotoIPC::GetListAppInfoFunction function;
    EXPECT_TRUE(function(AppManager::MARBLEO, nullptr).empty());
    install.WritePreferenceFile("com.kelvor.marbleo.conf", install.InstallExecutable("pref", 5), "5");
    EXPECT_TRUE(function(AppManager::MARBLEO, nullptr).empty());
    EXPECT_EQ(PhotoIPC::GetListAppInfoFunction()(AppManager::MARBLEO, nullptr).size(), 1u);
}

TEST(GetListAppInfoTest, LaunchIdsMapBackToTheirPrograms)
{
    EXPECT_EQ(PhotoIPC::GetAppId("marbleo"), AppManager::MARBLEO);
    EXPECT_EQ(PhotoIPC::GetAppId("brisken"), AppManager::BRISKEN);
    EXPECT_EQ(PhotoIPC::GetExecutableName(AppManager::BRISKEN), QString("Kelvor Brisken"));
    EXPECT_TRUE(PhotoIPC::GetExecutableName(static_cast<AppManager::AppID>(5)).isEmpty());
}

struct ChooserCase {
    char const* name;
    std::vector<AppManager::AppInfo> entries;
    QString chosenFolder;
};

void PrintTo(ChooserCase const& value, std::ostream* out)
{
    *out << value.name;
}

class ChooserTest : public ::testing::TestWithParam<ChooserCase> {};

TEST_P(ChooserTest, PicksTheNewestAcceptedEditionFromVersionThree)
{
    TestSupport::LogCapture log(google::GLOG_WARNING);
    auto const result = Brisken::GetListAppInfoFunction::PickMarbleo(GetParam().entries);
    if (GetParam().chosenFolder.isEmpty()) {
        EXPECT_TRUE(result.empty());
        EXPECT_TRUE(log.Contains("Marbleo IPC to use not found"));
        return;
    }
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.front().second, GetParam().chosenFolder);
    EXPECT_EQ(AppManager::GetExecutableBaseName(AppManager::MARBLEO),
              QString("Kelvor Marbleo %1").arg(result.front().first.GetVersion().Major()));
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ChooserTest,
    ::testing::Values(
        ChooserCase{"RegularBeforeStoreOfTheSameVersion",
                    {Entry("marbleosteam", MakeVersion(5, 1, 0, 0)), Entry("marbleo", MakeVersion(5, 1, 0, 0))},
                    "/opt/marbleo"},
        ChooserCase{"NewerStoreEditionWins",
                    {Entry("marbleo", MakeVersion(5, 1, 0, 0)), Entry("marbleosteam", MakeVersion(5, 2, 0, 0))},
                    "/opt/marbleosteam"},
        ChooserCase{"OnlyVersionTwo", {Entry("marbleo", MakeVersion(2, 9, 0, 0))}, ""},
        ChooserCase{"UnacceptedEditionDropped",
                    {Entry("marbleobeta", MakeVersion(9, 0, 0, 0)), Entry("marbleo", MakeVersion(3, 0, 0, 0))},
                    "/opt/marbleo"},
        ChooserCase{"NothingAccepted", {Entry("marbleobeta", MakeVersion(9, 0, 0, 0))}, ""}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(ChooserTest, TheFirstAnswerIsKept)
{
    BriskenTests::EditorInstall install;
    Brisken::GetListAppInfoFunction chooser;
    install.WritePreferenceFile("com.kelvor.marbleo.conf", install.InstallExecutable("pref", 5), "5.3");
    ASSERT_EQ(chooser(AppManager::MARBLEO, nullptr).size(), 1u);
    install.WritePreferenceFile("com.kelvor.marbleo.conf", QString(), "5.3");
    EXPECT_EQ(chooser(AppManager::MARBLEO, nullptr).size(), 1u);
    EXPECT_EQ(chooser(AppManager::BRISKEN, nullptr).size(), 1u);
}
