#pragma once

#include <QLineEdit>

#include <utility>

namespace Kelvor::Brisken::BriskenResize {

class DoubleValidator;

// A field for one side of the target size; reports (holds a number, the number).
class DoubleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget* parent);

    DoubleLineEdit& SetMaximum(double maximum);
    DoubleLineEdit& SetDecimals(int decimals);
    // Shown as it is, without the validator.
    void SetValue(std::pair<bool, double> const& value);

signals:
    void valueChanged(std::pair<bool, double> const& value);

private slots:
    void OnTextChanged(QString const& text);

private:
    DoubleValidator* m_validator;
};

} // namespace Kelvor::Brisken::BriskenResize
