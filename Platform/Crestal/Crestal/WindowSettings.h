#pragma once

namespace Kelvor::Crestal::Settings {

// Setting names of a window's last state, appended to the window's object name.
inline constexpr char const* MAXIMIZED = "/Maximized";
inline constexpr char const* FULLSCREEN = "/FullScreen";
inline constexpr char const* STATE = "/State";
inline constexpr char const* GEOMETRY = "/Geometry";
// The folder of the program, for the photo core's own files.
inline constexpr char const* PATH = "PhotoCorePath";

} // namespace Kelvor::Crestal::Settings
