#include "Quolm/ThemePalette.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace Kelvor::App {
namespace {

QColor Shown(QIcon const& icon, QIcon::Mode mode, QIcon::State state)
{
    return icon.pixmap(QSize(8, 8), mode, state).toImage().pixelColor(4, 4);
}

// The icons of a checkable button: each state and mode shows its own file, and the icon asked for
// again (as every new tile of a grid asks) shows the same.
TEST(ThemeToggleIconTest, EachStateAndModeShowsItsFileAndAskingAgainShowsTheSame)
{
    TestSupport::TempDir dir;
    struct File {
        char const* folder;
        char const* name;
        QColor colour;
    };
    File const files[] = {{"off", "normal.png", Qt::red},
                          {"off", "hover.png", Qt::green},
                          {"on", "normal.png", Qt::blue},
                          {"on", "hover.png", Qt::yellow}};
    for (File const& file : files) {
        QDir().mkpath(dir.File(file.folder));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(file.colour);
        ASSERT_TRUE(image.save(dir.File(QString("%1/%2").arg(file.folder, file.name))));
    }
    for (int ask = 0; ask < 2; ++ask) {
        QIcon const icon = ThemeToggleIcon(dir.File("off"), dir.File("on"));
        EXPECT_EQ(Shown(icon, QIcon::Normal, QIcon::Off), QColor(Qt::red)) << "ask " << ask;
        EXPECT_EQ(Shown(icon, QIcon::Active, QIcon::Off), QColor(Qt::green)) << "ask " << ask;
        EXPECT_EQ(Shown(icon, QIcon::Normal, QIcon::On), QColor(Qt::blue)) << "ask " << ask;
        EXPECT_EQ(Shown(icon, QIcon::Active, QIcon::On), QColor(Qt::yellow)) << "ask " << ask;
    }
}

} // namespace
} // namespace Kelvor::App
