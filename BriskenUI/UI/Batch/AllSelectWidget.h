#pragma once

#include "SorventUtil/Hotkeyable.h"

#include <QFrame>

#include <memory>

class Ui_AllSelectWidget;

namespace Kelvor::Brisken {

class ISelecter;

// "Select all" and "Reset selection" over the current grid's selection: the reset is shown only while
// something is selected, select-all is enabled only while not everything is.
class AllSelectWidget : public QFrame, public Sorvent::Hotkeyable {
    Q_OBJECT
public:
    // `selecter` must also be the Qt object that reports countSelectedChange(int).
    AllSelectWidget(ISelecter* selecter, bool green, QWidget* parent);
    ~AllSelectWidget() override;

public slots:
    void OnCountSelectedChange(int count);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_AllSelectWidget> m_form;
    ISelecter* m_selecter;
};

} // namespace Kelvor::Brisken
