#pragma once

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>

namespace Kelvor::Util {

// Why a file is not added. `Unreadable`: the read test refuses it (its folder or the file cannot be
// read, or it is gone). `Refused`: what it is cannot be added (a folder, pipe, socket or device, a
// name that is not valid UTF-8, content that is no photo).
enum class NotAddedKind { Unreadable, Refused };

// A file that will not be added, and why (translated).
struct UnreadableFile {
    QString path;
    QString reason;
    NotAddedKind kind = NotAddedKind::Unreadable;
};
struct ReadableCheck {
    QList<QString> readable; // in input order
    QList<UnreadableFile> unreadable;
};
// Sorts the files into those that can be read and those that cannot, with the reason. Only regular
// files are opened, and without waiting (a named pipe or a device never blocks the caller).
ReadableCheck CheckFilesReadableWithReasons(QList<QString> const& files);
// The readable files, in input order; shows nothing.
QList<QString> CheckFilesReadable(QList<QString> const& files);
// Tells the user of files that will not be added, `none` saying that no file is: when any file is
// unreadable the heading is UNREADABLE_ALL or UNREADABLE_FOUND, else NOT_ADDED_ALL or NOT_ADDED_FOUND;
// each file's name and reason go in the box's detailed text.
QMessageBox::StandardButton ShowUnreadableFiles(QList<UnreadableFile> const& unreadable, bool none,
                                                QMessageBox::StandardButtons buttons);
// The files to go on with, after telling the user about unreadable ones (empty: add nothing).
QList<QString> CheckFilesReadableDialog(QList<QString> const& files);
// The copy plan: per file (source to copy, or empty to add in place; the path the catalogue adds).
// Offers to copy files from removable storage into a chosen folder; an empty plan adds nothing.
QList<QPair<QString, QString>> CheckFilesToCopyBeforeAddDialog(QList<QString> const& files);

struct CopyBeforeAddResult {
    QList<QString> added; // the paths to add, in plan order
    QList<QPair<QString, QString>> failed; // the copies that could not be made (source, destination)
};
// Carries out a copy plan: copies never replace an existing file, and a copy that fails is listed
// in `failed` (its destination is not added) rather than dropped.
CopyBeforeAddResult CopyFilesBeforeAdd(QList<QPair<QString, QString>> const& plan);

extern char const* const REMOVABLE_PATH_FOUND;
extern char const* const PATH_IS_REMOVABLE;
extern char const* const UNREADABLE_FOUND;
extern char const* const UNREADABLE_ALL;
extern char const* const NOT_ADDED_FOUND;
extern char const* const NOT_ADDED_ALL;
extern char const* const LAST_USED_COPY_DIRECTORY;

} // namespace Kelvor::Util
