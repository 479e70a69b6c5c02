#pragma once

#include <QDialog>

class QToolButton;

namespace Kelvor::Sorvent {
class FeedbackWidget;
}

namespace Kelvor::Brisken {

// A frameless modal frame round the feedback form; closes after sending or on its close button.
class FeedbackDialog : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackDialog(QWidget* parent);

    QToolButton* CloseButton() const { return m_close; }
    Sorvent::FeedbackWidget* Form() const { return m_form; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QToolButton* m_close = nullptr;
    Sorvent::FeedbackWidget* m_form = nullptr;
};

} // namespace Kelvor::Brisken
