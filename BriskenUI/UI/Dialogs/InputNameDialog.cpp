/*
 * Makes the name frame a frameless application-modal window and ties its two buttons to the
 * callbacks given to Show. A refused name leaves the popup open for another try. Show is meant to
 * be called once per popup, since each call connects its callbacks anew.
 */
#include "BriskenUI/UI/Dialogs/InputNameDialog.h"

namespace Kelvor::Brisken {

InputNameDialog::InputNameDialog(QWidget* parent) : InputNameWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    // Connected before the handler in Show, so the popup is already hidden when `cancel` runs.
    connect(this, &InputNameWidget::cancelButtonClicked, this, &QWidget::hide);
    RestyleButtons(QStringLiteral("blueButtonOnDialog"), QStringLiteral("greenButtonOnDialog"));
}

void InputNameDialog::Show(std::function<bool(QString const&)> ok, std::function<void()> cancel)
{
    connect(this, &InputNameWidget::okButtonClicked, this, [this, ok = std::move(ok)](QString const& name) {
        if (!ok(name))
            return;
        hide();
        deleteLater();
    });
    connect(this, &InputNameWidget::cancelButtonClicked, this, [this, cancel = std::move(cancel)] {
        cancel();
        deleteLater();
    });
    show();
    // Placed after show, when the size is settled: an owner 800 wide and a popup 300 wide give x =
    // 400 - 150 = 250.
    if (auto* owner = parentWidget())
        move(owner->mapToGlobal(QPoint(owner->width() / 2 - width() / 2, owner->height() / 2 - height() / 2)));
}

} // namespace Kelvor::Brisken
