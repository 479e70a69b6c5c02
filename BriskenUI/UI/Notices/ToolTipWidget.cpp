#include "BriskenUI/UI/Notices/ToolTipWidget.h"

#include "Quolm/Application.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace Kelvor::Brisken {

ToolTipWidget::ToolTipWidget(QWidget* parent)
    : QLabel(parent,
             Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setTextFormat(Qt::PlainText);
    qApp->installEventFilter(this);
}

ToolTipWidget::ToolTipWidget(QString const& name, QWidget* parent) : ToolTipWidget(parent)
{
    setObjectName(name);
    style()->unpolish(this);
    style()->polish(this);
}

int ToolTipWidget::LeftFor(int x, int width, ClipPoint clip)
{
    switch (clip) {
    case ClipCenter:
        return x - width / 2;
    case ClipRight:
        return x - width;
    default:
        return x;
    }
}

void ToolTipWidget::Show(QPoint const& point, QString const& text, int msec, bool deleteAfterHide, ClipPoint clip)
{
    ShowImpl(point, text, msec, deleteAfterHide, clip);
}

void ToolTipWidget::ShowImpl(QPoint const& point, QString const& text, int msec, bool deleteAfterHide, ClipPoint clip)
{
    setText(text);
    QTimer::singleShot(0, this, [this, point, clip] {
        show();
        adjustSize();
        move(LeftFor(point.x(), width(), clip), point.y());
    });
    QTimer::singleShot(msec, this, [this, deleteAfterHide] {
        hide();
        if (deleteAfterHide)
            deleteLater();
    });
}

void ToolTipWidget::showText(QPoint const& point, QString const& text, int msec, bool deleteAfterHide, ClipPoint clip)
{
    auto* tip = new ToolTipWidget(App::Application::GetMainWindow());
    tip->setObjectName("toolTipWidget");
    tip->Show(point, text, msec, deleteAfterHide, clip);
}

bool ToolTipWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Close:
    case QEvent::Wheel:
        hide();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace Kelvor::Brisken
