#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class FindFileDialogProgress;
}

namespace Kelvor::Brisken {

// The spinner panel that covers the candidate list while the lost-file search runs.
class FindFileDialogProgress : public QWidget {
    Q_OBJECT

public:
    explicit FindFileDialogProgress(QWidget* parent);
    ~FindFileDialogProgress() override;

private:
    std::unique_ptr<Ui::FindFileDialogProgress> m_ui;
};

} // namespace Kelvor::Brisken
