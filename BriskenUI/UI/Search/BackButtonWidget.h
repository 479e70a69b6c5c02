#pragma once

#include "BriskenUI/UI/Panels/IControlPanelBuilder.h"

#include <QWidget>

#include <memory>

class Ui_BackButtonWidget;

namespace Kelvor::Brisken {

// The back arrow with the word "Back" on the search screens.
class BackButtonWidget : public QWidget {
    Q_OBJECT
public:
    static char const* const BACK_TEXT;

    // Takes its object name from the initializer and runs its click function on the arrow's click.
    BackButtonWidget(IControlPanelBuilder::Initializer const& initializer, QWidget* parent = nullptr);
    ~BackButtonWidget() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();

    std::unique_ptr<Ui_BackButtonWidget> m_form;
};

} // namespace Kelvor::Brisken
