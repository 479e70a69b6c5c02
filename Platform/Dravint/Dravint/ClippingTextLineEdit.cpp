/*
 * Switches a line edit between its full text and a cut one as focus, size and typing change. The
 * full text lives in m_original, and m_clipped tells whether the field shows something else; both
 * must be kept in step with each change of the text on screen.
 */
#include "Dravint/ClippingTextLineEdit.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Kelvor::Gui {

ClippingTextLineEdit::ClippingTextLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // textEdited reports only the user's edits and not setText, so showing a cut text never
    // overwrites the original.
    connect(this, &QLineEdit::textEdited, this, &ClippingTextLineEdit::OnTextEdited);
}

void ClippingTextLineEdit::SetOriginalText(QString const& text)
{
    m_original = text;
    if (hasFocus())
        ShowFull();
    else
        ShowClipped();
}

QString ClippingTextLineEdit::GetOriginalText() const
{
    return m_original;
}

void ClippingTextLineEdit::focusInEvent(QFocusEvent* event)
{
    // The full text goes in before the base class acts, which may select everything when focus
    // comes by Tab.
    ShowFull();
    QLineEdit::focusInEvent(event);
}

void ClippingTextLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    ShowClipped();
}

void ClippingTextLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (!hasFocus())
        ShowClipped();
}

// A key may reach the field without focus (shortcuts, tests): it always works on the full text.
void ClippingTextLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_clipped) {
        // A cursor at the end of the cut text means the end of the full one: in "A very…" position
        // 7 becomes the full length, while 3 stays 3. It is set after ShowFull, since setText
        // moves the cursor.
        int const position = cursorPosition() >= text().size() ? m_original.size() : cursorPosition();
        ShowFull();
        setCursorPosition(position);
    }
    QLineEdit::keyPressEvent(event);
}

void ClippingTextLineEdit::OnTextEdited(QString const& text)
{
    m_original = text;
    m_clipped = false;
}

// The text on screen changes without textChanged, so listeners only ever see the full text.
void ClippingTextLineEdit::ShowClipped()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    int const width = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - 4;
    QString const shown = fontMetrics().elidedText(m_original, Qt::ElideRight, qMax(width, 0));
    m_clipped = shown != m_original;
    QSignalBlocker blocker(this);
    setText(shown);
    setCursorPosition(0);
}

void ClippingTextLineEdit::ShowFull()
{
    // setText resets the cursor and the undo history, so it is skipped when the full text is
    // already there.
    if (m_clipped || text() != m_original) {
        QSignalBlocker blocker(this);
        setText(m_original);
    }
    m_clipped = false;
}

} // namespace Kelvor::Gui
