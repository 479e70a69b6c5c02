#include "BriskenUtil/UI/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace Kelvor::Brisken {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{}

void ElidedLabel::SetOriginText(QString const& text)
{
    m_originText = text;
    UpdateViewText();
}

QString ElidedLabel::GetOriginText() const
{
    return m_originText;
}

// The text has the room inside the label's frame and padding (a theme may give it a backdrop).
int ElidedLabel::Width() const
{
    return contentsRect().width();
}

void ElidedLabel::PrepareViewText(QString&)
{}

void ElidedLabel::SetElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
}

void ElidedLabel::UpdateViewText()
{
    QFontMetrics const metrics(font());
    QString text = metrics.elidedText(m_originText, m_elideMode, Width());
    PrepareViewText(text);
    setText(tr(text.toUtf8().constData()));
    QString const whole = GetOriginText();
    setToolTip(text == whole ? QString() : tr(whole.toUtf8().constData()));
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    UpdateViewText();
    QLabel::resizeEvent(event);
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateViewText();
}

} // namespace Kelvor::Brisken
