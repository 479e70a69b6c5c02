#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>

namespace Kelvor::Brisken::TestSupport {

// Keeps a picture of what a test shows for a person to look at (scripts/screenshot): saved as
// <name>.png under $BRISKEN_SCREENSHOT_DIR, and nothing at all when that is unset.
inline bool SaveScreenshot(QPixmap const& shot, QString const& name)
{
    QString const folder = qEnvironmentVariable("BRISKEN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    return QDir().mkpath(folder) && shot.save(QDir(folder).filePath(name + ".png"));
}

} // namespace Kelvor::Brisken::TestSupport
