#pragma once

#include <QString>
#include <QStringList>

namespace Kelvor::App {

// The longest name a local socket may have: sun_path holds 108 bytes with the closing NUL.
constexpr int MAX_LOCAL_SOCKET_NAME_BYTES = 107;
// The longest runtime folder handed out, so that every socket of ours in it (a private sub-folder and
// a name of up to 56 bytes) stays within MAX_LOCAL_SOCKET_NAME_BYTES.
constexpr int MAX_RUNTIME_FOLDER_BYTES = 48;

// The folder found for this user's running programs, and every folder tried before it with the reason
// it could not be used ("<folder>: <reason>", in the order tried).
struct RuntimeFolderSearch {
    QString folder;
    QStringList refused;
};

// Where this user's running programs meet (the single-instance guard, the editor link), the first of:
// XDG_RUNTIME_DIR when it is set, is a folder this user owns, is short enough and takes a file; as the
// XDG base-directory rules ask for a missing runtime folder, "brisken-runtime" (mode 0700) under the
// user's cache folder, then "brisken-runtime-<uid>" in the temporary folder; last, a folder made there
// with mkdtemp ("brisken-<uid>-XXXXXX"), which later starts find again since only this user
// can own it. A folder is taken only when a file can be written in it, so that a full or read-only
// disk moves the search on. The folder is empty when none of them can be used.
RuntimeFolderSearch FindUserRuntimeFolder();

// FindUserRuntimeFolder's folder; the first call that does not find XDG_RUNTIME_DIR usable writes
// one warning to the log with the folder taken instead.
QString UserRuntimeFolder();

// Makes `folder` this user's only: created with mode 0700, or an existing folder this user owns,
// narrowed to 0700. False for anything else (another user's folder, a link, a file).
bool MakeUserOnlyFolder(QString const& folder);

} // namespace Kelvor::App
