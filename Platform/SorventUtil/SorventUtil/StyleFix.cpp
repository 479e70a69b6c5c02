/*
 * One shared event filter updates the widgets registered with it. What to track is stored on each
 * widget as dynamic properties, so the filter keeps no list and has nothing to clean up when a
 * widget dies. Registering applies the current state at once; later events go through eventFilter
 * to UpdateHover or UpdateOpacity, which return early if their property is not set.
 */
#include "SorventUtil/StyleFix.h"

#include "Oskelt/WidgetStyle.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVariant>

namespace Kelvor::Sorvent {
namespace {

constexpr char const* TRACKED_PROPERTY = "_sorventHoverProperty";
constexpr char const* OPACITY_PROPERTY = "_sorventDisabledOpacity";

} // namespace

StyleFix& StyleFix::Instance()
{
    // Never deleted, so it stays valid for widgets destroyed late in shutdown.
    static auto* instance = new StyleFix;
    return *instance;
}

void StyleFix::TrackHover(QPointer<QWidget> widget, QString const& property)
{
    if (!widget)
        return;
    auto const name = property.isEmpty() ? QString(DEFAULT_HOVER_PROPERTY) : property;
    widget->setProperty(TRACKED_PROPERTY, name);
    // Makes Qt send the hover events that eventFilter listens for.
    widget->setAttribute(Qt::WA_Hover, true);
    // Hover and opacity tracking share this filter, so a widget registered for both has it only
    // once.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    // A mouse already over the widget sends no new enter event, so the first value is read here.
    Util::ApplyWidgetStyle(widget, widget->underMouse() ? "true" : "false", name.toUtf8().constData());
}

void StyleFix::TrackOpacity(QPointer<QWidget> widget, double opacity)
{
    if (!widget)
        return;
    // Clamped: 1.4 is stored as 1.0.
    widget->setProperty(OPACITY_PROPERTY, qBound(0.0, opacity, 1.0));
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    UpdateOpacity(*widget);
}

bool StyleFix::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto const type = event->type();
    if (type == QEvent::EnabledChange)
        UpdateOpacity(*widget);
    else if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::HoverEnter || type == QEvent::HoverLeave)
        UpdateHover(*widget, type);
    // The event is only observed; the widget still handles it.
    return false;
}

void StyleFix::UpdateHover(QWidget& widget, QEvent::Type type)
{
    auto const name = widget.property(TRACKED_PROPERTY).toString();
    if (name.isEmpty())
        return;
    bool const hovered = type == QEvent::Enter || type == QEvent::HoverEnter;
    auto const value = QString(hovered ? "true" : "false");
    auto const key = name.toUtf8();
    // Enter and HoverEnter can both arrive for one mouse move; the comparison restyles the widget
    // only once.
    if (widget.property(key.constData()).toString() != value)
        Util::ApplyWidgetStyle(&widget, value, key.constData());
}

// The effect exists only while the widget is faded: an opacity effect makes every repaint go
// through an offscreen buffer.
void StyleFix::UpdateOpacity(QWidget& widget)
{
    auto const opacity = widget.property(OPACITY_PROPERTY);
    // Not set on a widget tracked for hover alone.
    if (!opacity.isValid())
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    if (widget.isEnabled()) {
        // The widget owns its effect, and setting null deletes it.
        if (effect)
            widget.setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity.toDouble());
}

} // namespace Kelvor::Sorvent
