#pragma once

#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace Kelvor::Brisken {

class InfoTipBriskenEvent;
class InfoTipBriskenWidget;

// Shows the tip balloons that the workspace requests, one at a time, and hides the balloon when the
// main window moves, is resized or hidden, the application loses the focus or a tour starts.
class InfoTipController : public QObject, public IBriskenEventHandler {
    Q_OBJECT
public:
    explicit InfoTipController(QObject* parent);

    // Where balloons of requests that name no widget are placed.
    void SetAnchorWidget(QWidget* widget);
    void HandleBriskenEvent(BriskenEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The balloon shown last, null once it is deleted.
    InfoTipBriskenWidget* GetCurrentTip() const { return m_current; }

public slots:
    void OnDemoModeActivated();

private:
    void HideCurrent();
    void ShowTip(InfoTipBriskenEvent const& request);

    QWidget* m_anchor = nullptr;
    QPointer<InfoTipBriskenWidget> m_current;
};

} // namespace Kelvor::Brisken
