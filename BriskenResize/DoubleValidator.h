#pragma once

#include <QValidator>

namespace Kelvor::Brisken::BriskenResize {

// Accepts an empty text, or a positive decimal number from 1 to the maximum with at most the given
// number of decimals. Never answers Intermediate, so a keystroke that breaks the rule is refused.
class DoubleValidator : public QValidator {
    Q_OBJECT
public:
    explicit DoubleValidator(QObject* parent);

    void SetMax(double maximum);
    void SetDecim(int decimals);

    State validate(QString& input, int& position) const override;

private:
    QString const m_pattern;
    double const m_min = 1.0;
    double m_max = 10000.0;
    int m_decimals = 0;
};

} // namespace Kelvor::Brisken::BriskenResize
