#include "BriskenUI/UI/Labels/SimpleTextSource.h"

#include <utility>

namespace Kelvor::Brisken {

SimpleTextSource::SimpleTextSource(std::function<QString()> textFunction, QObject* parent)
    : ITextSource(parent), m_textFunction(std::move(textFunction))
{}

QString SimpleTextSource::GetText() const
{
    return m_textFunction ? m_textFunction() : QString();
}

} // namespace Kelvor::Brisken
