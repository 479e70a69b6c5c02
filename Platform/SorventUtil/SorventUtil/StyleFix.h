#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Kelvor::Sorvent {

// Keeps a dynamic property of tracked widgets in step with the mouse hovering over them, so that
// style sheets can select on it.
class StyleFix : public QObject {
    Q_OBJECT

public:
    static constexpr char const* DEFAULT_HOVER_PROPERTY = "stateHovered";

    static StyleFix& Instance();

    // The property ("stateHovered" when empty) reads "true" while the mouse is over the widget and
    // "false" otherwise. Tracking again changes the property; it ends with the widget.
    void TrackHover(QPointer<QWidget> widget, QString const& property);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StyleFix() = default;
};

} // namespace Kelvor::Sorvent
