#include "SorventUtil/StyleFix.h"

#include "Oskelt/WidgetStyle.h"

#include <QEvent>
#include <QVariant>

namespace Kelvor::Sorvent {
namespace {

constexpr char const* TRACKED_PROPERTY = "_sorventHoverProperty";

} // namespace

StyleFix& StyleFix::Instance()
{
    static auto* instance = new StyleFix;
    return *instance;
}

void StyleFix::TrackHover(QPointer<QWidget> widget, QString const& property)
{
    if (!widget)
        return;
    auto const name = property.isEmpty() ? QString(DEFAULT_HOVER_PROPERTY) : property;
    widget->setProperty(TRACKED_PROPERTY, name);
    widget->setAttribute(Qt::WA_Hover, true);
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    Util::ApplyWidgetStyle(widget, widget->underMouse() ? "true" : "false", name.toUtf8().constData());
}

bool StyleFix::eventFilter(QObject* watched, QEvent* event)
{
    auto const type = event->type();
    if (type != QEvent::Enter && type != QEvent::Leave && type != QEvent::HoverEnter && type != QEvent::HoverLeave)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto const name = watched->property(TRACKED_PROPERTY).toString();
    if (!widget || name.isEmpty())
        return false;
    bool const hovered = type == QEvent::Enter || type == QEvent::HoverEnter;
    auto const value = QString(hovered ? "true" : "false");
    auto const key = name.toUtf8();
    if (widget->property(key.constData()).toString() != value)
        Util::ApplyWidgetStyle(widget, value, key.constData());
    return false;
}

} // namespace Kelvor::Sorvent
