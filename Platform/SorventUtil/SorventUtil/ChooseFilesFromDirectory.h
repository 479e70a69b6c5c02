#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace Kelvor::Sorvent {

// What a walk of a folder found.
struct FolderImages {
    // The image files, each folder's files by name before its sub-folders.
    QStringList images;
    // Entries named like photos that are no image file to read: pipes, sockets, devices, folders,
    // and names that are not valid UTF-8. Listed so that the caller can say why they are not added.
    QStringList notImages;
};

// Walks a folder and its sub-folders. Symbolic links are neither followed nor listed, so a link loop
// cannot trap the walk; no entry is opened, so a pipe cannot block it.
FolderImages FindImagesInDirectory(QString const& directory);

// Whether the entry's name ends in the extension of a known photo format.
bool IsNamedLikePhoto(QFileInfo const& entry);

// The image files of FindImagesInDirectory.
QStringList ChooseFilesFromDirectory(QString const& directory);

} // namespace Kelvor::Sorvent
