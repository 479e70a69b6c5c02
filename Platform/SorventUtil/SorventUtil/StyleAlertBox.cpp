/*
 * Sets up the message box inside an AlertBox; an empty button list or NoButton leaves that setting
 * as it was.
 */
#include "SorventUtil/StyleAlertBox.h"

#include <QAbstractButton>

namespace Kelvor::Sorvent {

void StyleAlertBox(Util::AlertBox& box, std::vector<QMessageBox::StandardButton> const& order,
                   QMessageBox::StandardButton defaultButton)
{
    auto& messageBox = box.GetMessageBox();
    messageBox.setObjectName(QStringLiteral("briskenAlertBox"));
    // Markup characters in a message, such as a file name, show literally.
    messageBox.setTextFormat(Qt::PlainText);
    if (!order.empty()) {
        QMessageBox::StandardButtons buttons;
        for (auto button : order)
            buttons |= button;
        messageBox.setStandardButtons(buttons);
    }
    // Follows the buttons, since setting those replaces the existing ones.
    if (defaultButton != QMessageBox::NoButton)
        box.SetDefaultButton(defaultButton);
}

} // namespace Kelvor::Sorvent
