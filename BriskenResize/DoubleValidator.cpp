/*
 * Tests the whole text against a digit pattern first and then its value against the range.
 */
#include "BriskenResize/DoubleValidator.h"

#include <QRegExp>

namespace Kelvor::Brisken::BriskenResize {

DoubleValidator::DoubleValidator(QObject* parent) : QValidator(parent), m_pattern("^([1-9][0-9]*)(\\.[0-9]{0,%1})?$")
{}

void DoubleValidator::SetMax(double maximum)
{
    m_max = maximum;
}
void DoubleValidator::SetDecim(int decimals)
{
    m_decimals = decimals;
}

QValidator::State DoubleValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    // The decimals replace %1: with 2, "12." and "12.34" pass, while "12.345" and "0.5" do not.
    QRegExp const expression(m_pattern.arg(m_decimals), Qt::CaseSensitive, QRegExp::RegExp);
    if (!expression.exactMatch(input))
        return Invalid;
    double const value = input.toDouble();
    return m_min <= value && value <= m_max ? Acceptable : Invalid;
}

} // namespace Kelvor::Brisken::BriskenResize
