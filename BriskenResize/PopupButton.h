#pragma once

#include <QPoint>
#include <QPushButton>

class QFrame;

namespace Kelvor::Brisken::BriskenResize {

// A button that opens a popup below itself; the popup exists from construction on.
class PopupButton : public QPushButton {
    Q_OBJECT
public:
    explicit PopupButton(QWidget* parent);
    ~PopupButton() override;

    QFrame* Popup() const { return m_popup; }
    void SetPopupOffset(QPoint const& offset) { m_offset = offset; }
    void ShowPopup(bool show);

private:
    QFrame* m_popup;
    QPoint m_offset;
};

} // namespace Kelvor::Brisken::BriskenResize
