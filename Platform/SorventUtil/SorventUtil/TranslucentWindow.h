#pragma once

class QWidget;

namespace Kelvor::Sorvent {

// A frameless window that is see-through round its painted body where a compositing manager blends
// it with what lies behind, and opaque, filled with the theme's window colour, where none runs: an
// X server without one (every Xvfb, many Linux desktops) shows a translucent window's clear pixels
// black. The offscreen platform counts as having none.
class TranslucentWindow {
public:
    // Makes the window translucent or opaque, as the screen can show it; call before it is shown.
    static void Apply(QWidget* window);
    // Whether the windows of this application are blended with what lies behind them.
    static bool IsCompositing();
    // Tests answer the question themselves; an empty answer asks the platform again.
    static void SetCompositingAnswer(int answer);

    // The dynamic property an opaque fallback window carries, for the theme's style sheet.
    static constexpr char const* OPAQUE_PROPERTY = "opaqueWithoutCompositor";
};

} // namespace Kelvor::Sorvent
