#pragma once

#include "BriskenUI/UI/Dialogs/InputNameWidget.h"

#include <functional>

namespace Kelvor::Brisken {

// The name frame as a modal popup that deletes itself after an accepted OK or after Cancel.
class InputNameDialog : public InputNameWidget {
    Q_OBJECT

public:
    explicit InputNameDialog(QWidget* parent);

    // Shows the popup centred on its parent and returns at once. `ok` gets the name and tells whether
    // it was taken (the popup then closes); `cancel` runs on Cancel. Both must be set.
    void Show(std::function<bool(QString const&)> ok, std::function<void()> cancel);
};

} // namespace Kelvor::Brisken
