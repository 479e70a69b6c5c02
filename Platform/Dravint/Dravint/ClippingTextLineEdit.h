#pragma once

#include <QLineEdit>
#include <QString>

namespace Kelvor::Gui {

// A line edit that keeps its full text and, while it has no focus, shows it cut with an ellipsis to
// fit its width; editing always works on the full text.
class ClippingTextLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ClippingTextLineEdit(QWidget* parent);

    void SetOriginalText(QString const& text);
    QString GetOriginalText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnTextEdited(QString const& text);
    void ShowClipped();
    void ShowFull();

    QString m_original;
    bool m_clipped = false;
};

} // namespace Kelvor::Gui
