/*
 * Toggles a popup frame on click and sets the button's checked state along with it.
 */
#include "BriskenResize/PopupButton.h"

#include <QFrame>

namespace Kelvor::Brisken::BriskenResize {

PopupButton::PopupButton(QWidget* parent) : QPushButton(parent), m_popup(new QFrame(this, Qt::Popup))
{
    m_popup->setObjectName("popup");
    connect(this, &QPushButton::clicked, this, [this] { ShowPopup(!m_popup->isVisible()); });
}

PopupButton::~PopupButton() = default;

void PopupButton::ShowPopup(bool show)
{
    if (!show) {
        m_popup->hide();
        setChecked(false);
        return;
    }
    m_popup->adjustSize();
    // A popup is a window of its own, so the button's lower left corner is turned into screen
    // coordinates.
    m_popup->move(mapToGlobal(QPoint(0, height()) + m_offset));
    m_popup->show();
    setChecked(true);
}

} // namespace Kelvor::Brisken::BriskenResize
