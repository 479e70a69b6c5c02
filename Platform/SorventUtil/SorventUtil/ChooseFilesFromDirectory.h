#pragma once

#include <QString>
#include <QStringList>

namespace Kelvor::Sorvent {

// The image files in a folder and its sub-folders, each folder's files by name before its
// sub-folders. Symbolic links are neither followed nor listed, so a link loop cannot trap the walk.
QStringList ChooseFilesFromDirectory(QString const& directory);

} // namespace Kelvor::Sorvent
