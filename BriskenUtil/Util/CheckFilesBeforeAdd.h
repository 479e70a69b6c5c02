#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace Kelvor::Util {

// The readable files, in input order; shows nothing.
QList<QString> CheckFilesReadable(QList<QString> const& files);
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
extern char const* const LAST_USED_COPY_DIRECTORY;

} // namespace Kelvor::Util
