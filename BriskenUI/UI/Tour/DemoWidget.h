#pragma once

#include "SorventUtil/WidgetWithArrowBase.h"

#include <memory>

class Ui_DemoWidget;

namespace Kelvor::Brisken {

// The balloon of the onboarding tour: title, description, step counter and the buttons that move
// the tour on.
class DemoWidget : public Sorvent::WidgetWithArrowBase {
    Q_OBJECT
public:
    explicit DemoWidget(QWidget* parent = nullptr);
    ~DemoWidget() override;

    // Fills the balloon for step `step` (from 1) of `count` of the tour `demoName`.
    void ConfigureWidget(QString const& demoName, int step, int count, bool needApprove, QString const& style);

    Ui_DemoWidget const& Form() const { return *m_form; }

signals:
    void stepFinished(bool forceStop, bool approved);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();

    std::unique_ptr<Ui_DemoWidget> m_form;
    QString m_demoName;
    int m_step = 0;
    int m_count = 0;
};

} // namespace Kelvor::Brisken
