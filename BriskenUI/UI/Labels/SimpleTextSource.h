#pragma once

#include "BriskenUI/UI/Labels/ITextSource.h"

#include <functional>

namespace Kelvor::Brisken {

// A text computed each time it is read.
class SimpleTextSource : public ITextSource {
    Q_OBJECT
public:
    SimpleTextSource(std::function<QString()> textFunction, QObject* parent);

    QString GetText() const override;

private:
    std::function<QString()> m_textFunction;
};

} // namespace Kelvor::Brisken
