/*
 * Couples a line edit with a number validator and reports text changes as a pair, whether typed or
 * set through SetValue.
 */
#include "BriskenResize/DoubleLineEdit.h"

#include "BriskenResize/DoubleValidator.h"

namespace Kelvor::Brisken::BriskenResize {

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : QLineEdit(parent), m_validator(new DoubleValidator(this))
{
    setValidator(m_validator);
    connect(this, &QLineEdit::textChanged, this, &DoubleLineEdit::OnTextChanged);
}

DoubleLineEdit& DoubleLineEdit::SetMaximum(double maximum)
{
    m_validator->SetMax(maximum);
    return *this;
}

DoubleLineEdit& DoubleLineEdit::SetDecimals(int decimals)
{
    m_validator->SetDecim(decimals);
    return *this;
}

void DoubleLineEdit::SetValue(std::pair<bool, double> const& value)
{
    // Six significant digits are kept, so 1234.567 shows as 1234.57.
    setText(value.first ? QString::number(value.second, 'g', 6) : QString());
}

void DoubleLineEdit::OnTextChanged(QString const& text)
{
    // An empty text does not convert and goes out as {false, 0.0}.
    bool ok = false;
    double const value = text.toDouble(&ok);
    emit valueChanged({ok, ok ? value : 0.0});
}

} // namespace Kelvor::Brisken::BriskenResize
