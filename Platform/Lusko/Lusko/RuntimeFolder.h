#pragma once

#include <QString>

namespace Kelvor::App {

// The longest name a local socket may have: sun_path holds 108 bytes with the closing NUL.
constexpr int MAX_LOCAL_SOCKET_NAME_BYTES = 107;
// The longest runtime folder handed out, so that every socket of ours in it (a private sub-folder and
// a name of up to 56 bytes) stays within MAX_LOCAL_SOCKET_NAME_BYTES.
constexpr int MAX_RUNTIME_FOLDER_BYTES = 48;

// Where this user's running programs meet (the single-instance guard, the editor link):
// XDG_RUNTIME_DIR when it is set, is a folder this user owns, and is short enough. Otherwise, as the
// XDG base-directory rules ask for a missing runtime folder, a folder of this user's own made with
// mode 0700 under the user's cache folder (or, when that path is too long, in the temporary folder),
// with one warning in the log. Empty when no such folder can be had.
QString UserRuntimeFolder();

// Makes `folder` this user's only: created with mode 0700, or an existing folder this user owns,
// narrowed to 0700. False for anything else (another user's folder, a link, a file).
bool MakeUserOnlyFolder(QString const& folder);

} // namespace Kelvor::App
