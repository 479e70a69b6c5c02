/*
 * Returns the pictures location as Qt reports it, without checking that the folder exists.
 */
#include "SorventUtil/StandardFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace Kelvor::Sorvent {

QString DefaultPicturesDirectory()
{
    QString const pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

} // namespace Kelvor::Sorvent
