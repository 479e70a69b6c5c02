#pragma once

#include <QString>

// Bus channels of the photo-editor link that no other library defines yet; each text equals its name.
namespace Kelvor::Brisken::EditorLinkChannels {
inline QString const SEND_FILE = QStringLiteral("SEND_FILE");
inline QString const LOCALE_CHANGE_REQUEST = QStringLiteral("LOCALE_CHANGE_REQUEST");
inline QString const SAVE_FILE_AFTER = QStringLiteral("SAVE_FILE_AFTER");
inline QString const LOCALE_CHANGED = QStringLiteral("LOCALE_CHANGED");
} // namespace Kelvor::Brisken::EditorLinkChannels
