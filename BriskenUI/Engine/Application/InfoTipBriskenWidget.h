#pragma once

#include "SorventUtil/InfoTipWidgetAbstract.h"

#include <memory>

class Ui_InfoTipBriskenWidget;

namespace Kelvor::Brisken {

// The workspace's tip balloon: the provider's icon and text beside the balloon's own controls. A click on
// its body reports clicked(); once hidden it deletes itself, and with it a provider meant to be deleted.
class InfoTipBriskenWidget : public Sorvent::InfoTipWidgetAbstract {
    Q_OBJECT
public:
    static constexpr int HIDE_DELAY_MS = 5000;

    InfoTipBriskenWidget(Sorvent::IToolTipProvider* provider, QWidget* placeAt, Sorvent::Position position);
    ~InfoTipBriskenWidget() override;

    QString GetText() const;

signals:
    void clicked();

protected:
    void PrepareUI(bool full) override;
    void UpdateText() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString Description() const;

    std::unique_ptr<Ui_InfoTipBriskenWidget> m_form;
};

} // namespace Kelvor::Brisken
