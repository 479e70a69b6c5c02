#pragma once

#include "BriskenUI/UI/Labels/LabelWithTextSource.h"

namespace Kelvor::Brisken {

class IDataInfoProvider;

// A source label over a source of its own: a fixed text translated in a context, or the current name
// of a catalogue item.
class LabelWithTranslatableText : public LabelWithTextSource {
    Q_OBJECT
public:
    LabelWithTranslatableText(QString const& text, QString const& context, std::unique_ptr<IShortener>&& shortener,
                              QWidget* parent);
    LabelWithTranslatableText(IDataInfoProvider const& provider, QString const& id,
                              std::unique_ptr<IShortener>&& shortener, QWidget* parent);
};

} // namespace Kelvor::Brisken
