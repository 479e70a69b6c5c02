/*
 * Places the undo copies of a photo in a dot folder beside it: /photos/a.jpg gives
 * /photos/.Brisken.
 */
#include "BriskenUndo/BatchUndo/Util.h"

#include "SorventUtil/PlatformFileName.h"

#include "Velmora/IOException.h"

#include <QDir>

namespace Kelvor::Brisken::BatchUndo {

QString GetApplicationId()
{
    return QStringLiteral("Brisken");
}

ioPath GetUndoPath(ioPath const& file, bool create)
{
    QString const folder = file.parent_path().toQString() + "/." + GetApplicationId();
    ioPath const undoPath = Sorvent::FromNative(FromQString(QDir::toNativeSeparators(folder)));
    if (!create || undoPath.is_directory())
        return undoPath;
    // mkdir also fails when the folder has appeared since the check above, so a second look
    // decides whether that is an error.
    if (!QDir().mkdir(undoPath.toQString()) && !undoPath.is_directory())
        VELMORA_THROW(Core::IOException, "Cannot create undo directory", undoPath.utf8string());
    return undoPath;
}

} // namespace Kelvor::Brisken::BatchUndo
