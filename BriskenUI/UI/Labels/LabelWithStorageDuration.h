#pragma once

#include <QLabel>

namespace Kelvor::Brisken {

// How long the archive keeps deleted photos; follows the preference over the bus.
class LabelWithStorageDuration : public QLabel {
    Q_OBJECT
public:
    LabelWithStorageDuration();

    void UpdateText(int days);

public slots:
    void OnDurationUpdate(int oldDays, int newDays);

protected:
    void changeEvent(QEvent* event) override;

private:
    int m_duration = 0;
};

} // namespace Kelvor::Brisken
