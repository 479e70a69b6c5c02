#include "BriskenUtil/UI/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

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

int ElidedLabel::Room() const
{
    return Width();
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
    // A glyph's ink may stand a pixel beyond its advance, into the padding, as a whole text does.
    auto const needed = [&metrics](QString const& shown) {
        return std::max(metrics.horizontalAdvance(shown), metrics.boundingRect(shown).width() - 1);
    };
    auto const shortened = [&](int width) {
        QString shown = metrics.elidedText(m_originText, m_elideMode, width);
        PrepareViewText(shown);
        return shown;
    };
    int const room = Room();
    int width = Width();
    QString text = shortened(width);
    // What a subclass puts to the text was measured apart, and widths rounded apart need not add up to
    // the width of the whole: the text is shortened further until it fits, or shortened whole.
    while (needed(text) > room && width > 0) {
        width = std::max(0, width - std::max(1, needed(text) - room));
        text = shortened(width);
    }
    if (needed(text) > room)
        text = metrics.elidedText(GetOriginText(), m_elideMode, room);
    setText(tr(text.toUtf8().constData()));
    QString const whole = GetOriginText();
    setToolTip(text == whole ? QString() : tr(whole.toUtf8().constData()));
    if (m_sizedByWholeText)
        updateGeometry();
}

void ElidedLabel::SetSizedByWholeText(bool sized)
{
    m_sizedByWholeText = sized;
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    // The theme's font and padding count, as they do when the text is shortened.
    ensurePolished();
    QSize hint = QLabel::sizeHint();
    if (m_sizedByWholeText) {
        // Shortening measures the text to the fraction of a pixel: the room is rounded up.
        QFontMetricsF const metrics(font());
        hint.rwidth() += static_cast<int>(std::ceil(metrics.horizontalAdvance(GetOriginText()))) + 1 -
                         static_cast<int>(std::floor(metrics.horizontalAdvance(text())));
    }
    return hint;
}

QSize ElidedLabel::minimumSizeHint() const
{
    ensurePolished();
    QSize hint = QLabel::minimumSizeHint();
    if (m_sizedByWholeText) {
        QFontMetrics const metrics(font());
        hint.rwidth() += metrics.horizontalAdvance(QChar(0x2026)) - metrics.horizontalAdvance(text());
    }
    return hint;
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
