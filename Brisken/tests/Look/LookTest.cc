// The look a person sees, checked by machine: the real program in a real X server without a
// compositing manager (Xvfb, 1600x1000), its main window at 1600x1000, at 1280x720 and at its minimum
// size, 1224x676, walked through every screen, dialog, pop-up and notice, and through the states a
// person brings about by hand (a dragged crop frame, buttons under the pointer and held down, a
// checked tab, a toggle on and off, a selected tile, an open menu), on a small catalogue of real
// photos with long names (BriskenDriver look). A case fails where the look inspector found a text
// below 4.5:1 against what is drawn behind it, a text cut where its widget does not elide, a text
// that looks like an internal identifier, a window off the main window or the screen, or a black
// window.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace {

struct Walk {
    QStringList shown;
    QString size;
    std::multimap<QString, QString> faults;
    QString output;
};

// One walk of the driven program at one window size; Xvfb starts and ends with it.
class WalkRun {
public:
    explicit WalkRun(QString const& size)
    {
        for (char const* folder : {"data", "config", "runtime", "work"})
            QDir(m_root.path()).mkpath(folder);
        QFile::setPermissions(m_root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("BRISKEN_DATA_DIR", m_root.filePath("data"));
        env.insert("BRISKEN_CONFIG_DIR", m_root.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_root.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "xcb");
        // No session bus (as in DriverRun.h): libdbus would fork dbus-launch from Qt's D-Bus thread, which
        // in the sanitizer build can hang the child on the sanitizer's allocator lock.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_root.filePath("runtime") + "/no-session-bus");
        env.insert("GLOG_minloglevel", "2");
        env.remove("BRISKEN_SCREENSHOT_DIR");
        env.remove("DISPLAY");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("xvfb-run"),
                        {"-a", "-s", "-screen 0 1600x1000x24 -nolisten tcp", QStringLiteral(BRISKEN_DRIVER_PATH),
                         "look", m_root.filePath("work"), size});
    }

    Walk Finish()
    {
        Walk walk;
        if (!m_process.waitForFinished(300000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
        QByteArray const out = m_process.readAllStandardOutput();
        walk.output = QString::fromUtf8(out + m_process.readAllStandardError());
        for (QByteArray const& raw : out.split('\n')) {
            QString const line = QString::fromUtf8(raw);
            if (line.startsWith("LOOK_SCREEN "))
                walk.shown << line.mid(12);
            if (line.startsWith("LOOK_SIZE "))
                walk.size = line.mid(10);
            if (!line.startsWith("LOOK_FAULT "))
                continue;
            QString const rest = line.mid(11);
            int const space = rest.indexOf(' ');
            walk.faults.emplace(rest.left(space), rest.mid(space + 1));
        }
        return walk;
    }

private:
    QTemporaryDir m_root;
    QProcess m_process;
};

// The sizes walked: a large screen, a laptop's, and the window's own minimum, where a tile is at its
// narrowest and every row has the least room.
char const* const SIZES[] = {"1600x1000", "1280x720", "1224x676"};

// All sizes walk at once, the first time a case asks.
Walk const& WalkAt(QString const& size)
{
    static std::map<QString, Walk> const walks = [] {
        std::vector<std::unique_ptr<WalkRun>> runs;
        for (char const* walked : SIZES)
            runs.push_back(std::make_unique<WalkRun>(walked));
        std::map<QString, Walk> done;
        for (std::size_t i = 0; i < runs.size(); ++i)
            done.emplace(SIZES[i], runs[i]->Finish());
        return done;
    }();
    return walks.at(size);
}

struct LookCase {
    char const* size;
    char const* screen;
};

std::ostream& operator<<(std::ostream& out, LookCase const& c)
{
    return out << c.screen << " at " << c.size;
}

class LookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookTest, EveryTextReadsWholeAndEveryWindowStandsInside)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xvfb-run").isEmpty()) << "xvfb-run is missing: scripts/install-deps";
    LookCase const& c = GetParam();
    Walk const& walk = WalkAt(c.size);
    ASSERT_TRUE(walk.shown.contains(c.screen)) << c.screen << " was never shown\n" << walk.output.toStdString();
    QStringList faults;
    auto const range = walk.faults.equal_range(c.screen);
    for (auto it = range.first; it != range.second; ++it)
        faults << it->second;
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every size is a screen the window fits whole: it is shown at the size asked for, its minimum included.
TEST(LookSizeTest, EachWalkShowsTheWindowAtItsSize)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xvfb-run").isEmpty()) << "xvfb-run is missing: scripts/install-deps";
    for (char const* size : SIZES)
        EXPECT_EQ(WalkAt(size).size.toStdString(), size);
}

std::string CaseName(::testing::TestParamInfo<LookCase> const& info)
{
    std::string const size = info.param.size;
    return (size == SIZES[0] ? "Wide_" : size == SIZES[1] ? "Narrow_" : "Smallest_") + std::string(info.param.screen);
}

// Every screen of the state machine that the walk opens, every dialog, pop-up and notice, in the
// walk's order.
// clang-format off
char const* const SCREENS[] = {
    "FirstStart", "ImportNotice", "AllPhotosByDay", "BatchBar", "TagMenu", "ResizeDialog", "RenameDialog",
    "FavoriteNotice", "Favorites", "Unsorted", "SimilarPhotos", "Places", "Place", "AlbumNotice",
    "Albums", "Album", "Tag", "DeleteNotice", "Archive", "UndoNotice", "SearchPopup", "SearchResults",
    "CalendarDialog", "DateSearchResults", "TileFocus", "Viewer", "FullScreen", "PreferencesDialog", "FeedbackDialog", "FindFileDialog",
    "DuplicateDialog", "DataInfoDialog", "AboutBox", "AddToAlbumDialog", "AddTagDialog", "RemoveTagDialog", "CreateTagDialog",
    "IconDialog", "AlbumInfoDialog", "NotAddedBox",
};
// The states a person brings about by hand, in the walk's order.
char const* const HAND_STATES[] = {
    "CropFrameDragged", "CropApplyHovered", "CropApplyPressed", "CropCancelHovered", "CropCancelPressed",
    "ToolTipShown", "TileSelected", "MenuOpen", "PreferencesTabChecked", "PreferencesToggleOn", "PreferencesToggleOff",
    "PreferencesButtonHovered", "PreferencesButtonPressed",
};
// clang-format on

std::vector<LookCase> Cases()
{
    std::vector<LookCase> cases;
    for (char const* size : SIZES) {
        for (char const* screen : SCREENS)
            cases.push_back({size, screen});
        for (char const* state : HAND_STATES)
            cases.push_back({size, state});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, LookTest, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
