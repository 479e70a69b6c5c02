#pragma once

#include "BriskenUI/UI/Labels/ITextSource.h"

namespace Kelvor::Brisken {

// A source text translated in its context each time it is read ("QObject" when the context is empty).
class SimpleTranslatebleTextSource : public ITextSource {
    Q_OBJECT
public:
    SimpleTranslatebleTextSource(QString const& text, QString const& context, QObject* parent);

    QString GetText() const override;
    // Replaces text and context and asks the readers to read again.
    void SetText(QString const& text, QString const& context);

private:
    QString m_text;
    QString m_context;
};

} // namespace Kelvor::Brisken
