/*
 * The context names that an object can carry; ContextOf tests for widget and application and
 * answers other text with the window context.
 */
#pragma once

#include <QString>

namespace Kelvor::App::HotkeyContext {

inline QString const CONTEXT_WIDGET = QStringLiteral("widget");
inline QString const CONTEXT_WINDOW = QStringLiteral("window");
inline QString const CONTEXT_APPLICATION = QStringLiteral("application");
inline QString const HOTKEY_APPLIED_EVENT = QStringLiteral("HOTKEY_APPLIED_EVENT");

} // namespace Kelvor::App::HotkeyContext
