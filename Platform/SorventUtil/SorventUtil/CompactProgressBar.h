#pragma once

#include <QProgressBar>

namespace Kelvor::Sorvent {

// A slim progress bar without text, for tool bars and panels.
class CompactProgressBar : public QProgressBar {
    Q_OBJECT

public:
    static int const HEIGHT = 4;

    explicit CompactProgressBar(QWidget* parent = nullptr);
};

} // namespace Kelvor::Sorvent
