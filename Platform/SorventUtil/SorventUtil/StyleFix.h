#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Kelvor::Sorvent {

// Keeps the look of tracked widgets in step with their state: a dynamic property follows the mouse
// hovering over them, so that style sheets can select on it, and a disabled widget can be faded.
class StyleFix : public QObject {
    Q_OBJECT

public:
    static constexpr char const* DEFAULT_HOVER_PROPERTY = "stateHovered";

    static StyleFix& Instance();

    // The property ("stateHovered" when empty) reads "true" while the mouse is over the widget and
    // "false" otherwise. Tracking again changes the property; it ends with the widget.
    void TrackHover(QPointer<QWidget> widget, QString const& property);
    // While the widget is disabled it is drawn with the given opacity (0 to 1), enabled fully opaque.
    void TrackOpacity(QPointer<QWidget> widget, double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StyleFix() = default;
    void UpdateHover(QWidget& widget, QEvent::Type type);
    static void UpdateOpacity(QWidget& widget);
};

} // namespace Kelvor::Sorvent
