#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>

namespace Kelvor::Brisken::BriskenResize {

// An exclusive group with a none-button (id 0): clicking the checked button checks the none-button
// instead. Tells only the user's changes, not the checks made by program.
class UncheckableButtonGroup : public QButtonGroup {
    Q_OBJECT
public:
    UncheckableButtonGroup(QPointer<QAbstractButton> none, QObject* parent);

signals:
    void currentButtonChanged(int id);

private slots:
    void OnPressed(QAbstractButton* button);
    void OnClicked(QAbstractButton* button);

private:
    bool m_wasChecked = false;
};

} // namespace Kelvor::Brisken::BriskenResize
