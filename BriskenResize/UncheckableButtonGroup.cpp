/*
 * Adds unchecking to an exclusive button group by comparing a button's state at the press with the
 * click that follows.
 */
#include "BriskenResize/UncheckableButtonGroup.h"

namespace Kelvor::Brisken::BriskenResize {

UncheckableButtonGroup::UncheckableButtonGroup(QPointer<QAbstractButton> none, QObject* parent) : QButtonGroup(parent)
{
    setExclusive(true);
    none->setCheckable(true);
    addButton(none, 0);
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonPressed), this, &UncheckableButtonGroup::OnPressed);
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, &UncheckableButtonGroup::OnClicked);
}

void UncheckableButtonGroup::OnPressed(QAbstractButton* button)
{
    // The press comes before the click changes the state, so this still sees the old one. In
    // OnClicked the button would be checked either way.
    m_wasChecked = button->isChecked();
}

void UncheckableButtonGroup::OnClicked(QAbstractButton* button)
{
    if (m_wasChecked) {
        m_wasChecked = false;
        this->button(0)->setChecked(true);
        emit currentButtonChanged(0);
        return;
    }
    emit currentButtonChanged(id(button));
}

} // namespace Kelvor::Brisken::BriskenResize
