#pragma once

#include <QObject>

class QWidget;

namespace Kelvor::Util {

// Turns the show and hide events of a widget into signals; lives as the widget's child.
class ShowHideSignalSender : public QObject {
    Q_OBJECT

public:
    explicit ShowHideSignalSender(QWidget* widget);

signals:
    void wasShown();
    void wasHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Kelvor::Util
