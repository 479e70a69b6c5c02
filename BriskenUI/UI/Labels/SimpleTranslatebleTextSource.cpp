#include "BriskenUI/UI/Labels/SimpleTranslatebleTextSource.h"

#include <QCoreApplication>

namespace Kelvor::Brisken {

SimpleTranslatebleTextSource::SimpleTranslatebleTextSource(QString const& text, QString const& context, QObject* parent)
    : ITextSource(parent), m_text(text), m_context(context)
{}

QString SimpleTranslatebleTextSource::GetText() const
{
    QByteArray const text = m_text.toUtf8();
    if (m_context.isEmpty())
        return QObject::tr(text.constData());
    return QCoreApplication::translate(m_context.toUtf8().constData(), text.constData());
}

void SimpleTranslatebleTextSource::SetText(QString const& text, QString const& context)
{
    m_text = text;
    m_context = context;
    emit update();
}

} // namespace Kelvor::Brisken
