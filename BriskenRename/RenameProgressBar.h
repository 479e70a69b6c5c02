#pragma once

#include <QWidget>

class QProgressBar;
class QToolButton;

namespace Kelvor::Brisken {

class RenameProgress;

// Shows the progress of a threaded batch rename with a stop button.
class RenameProgressBar : public QWidget {
    Q_OBJECT
public:
    RenameProgressBar(QWidget* parent, RenameProgress& progress);
    ~RenameProgressBar() override;

private slots:
    void OnNotified(int event);
    void OnProgressChanged(long long value, long long maximum);

private:
    QProgressBar* m_bar;
    QToolButton* m_stop;
};

} // namespace Kelvor::Brisken
