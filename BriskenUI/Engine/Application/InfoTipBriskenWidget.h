#pragma once

#include "SorventUtil/InfoTipWidgetAbstract.h"

class QLabel;

namespace Kelvor::Brisken {

// The workspace's tip balloon: the provider's text beside the balloon's own controls. A click on
// its body reports clicked(); once hidden it deletes itself, and with it a provider meant to be deleted.
class InfoTipBriskenWidget : public Sorvent::InfoTipWidgetAbstract {
    Q_OBJECT
public:
    InfoTipBriskenWidget(Sorvent::IToolTipProvider* provider, QWidget* placeAt, Sorvent::Position position);

    QString GetText() const;

signals:
    void clicked();

protected:
    void UpdateText() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* m_text;
};

} // namespace Kelvor::Brisken
