#pragma once

#include "SorventUtil/Position.h"
#include "SorventUtil/WidgetWithArrowBase.h"

#include <QPointer>
#include <QTimer>

class QCheckBox;
class QToolButton;

namespace Kelvor::Sorvent {

class IToolTipProvider;

// An info-tip balloon: a window of its own that stands by the widget it is placed at, points at it
// with its arrow, owns a "do not show again" check control and a close button, and hides itself
// after its delay. A tip whose check control was ticked is not shown again. Subclasses build the
// content around the two controls and fill it in PrepareUI and UpdateText.
class InfoTipWidgetAbstract : public WidgetWithArrowBase {
    Q_OBJECT

public:
    static constexpr char const* SETTINGS_GROUP = "InfoTips/";

    InfoTipWidgetAbstract(IToolTipProvider* provider, QWidget* placeAt);
    ~InfoTipWidgetAbstract() override;

    // Where the balloon stands by the widget it is placed at.
    void SetPosition(Position position);
    Position GetPosition() const { return m_position; }
    // The distance kept from the anchor point, along the arrow's edge and away from the widget.
    void SetPositionOffset(int alongEdge, int away);
    // Milliseconds the balloon stays shown; 0 keeps it until closed.
    void SetHideDelay(int milliseconds);
    int GetHideDelay() const { return m_hideDelay; }

    // Shows the balloon unless the user asked not to see this tip again; `full` shows the check control.
    void show(bool full);
    bool IsSuppressed() const;

    IToolTipProvider* GetProvider() const { return m_provider; }
    QCheckBox* GetCheckBox() const { return m_check; }
    QToolButton* GetCloseButton() const { return m_close; }

protected:
    virtual void PrepareUI(bool full);
    virtual void UpdateText();
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Retranslate();
    QString SettingsKey() const;

    IToolTipProvider* m_provider;
    QPointer<QWidget> m_placeAt;
    Position m_position = POSITION_BOTTOM;
    int m_hideDelay = 0;
    QTimer m_hideTimer;
    QCheckBox* m_check;
    QToolButton* m_close;
};

} // namespace Kelvor::Sorvent
