#include "BriskenUI/UI/Labels/LabelWithTranslatableText.h"

#include "BriskenUI/Engine/Application/IDataInfoProvider.h"
#include "BriskenUI/UI/Labels/SimpleTextSource.h"
#include "BriskenUI/UI/Labels/SimpleTranslatebleTextSource.h"

namespace Kelvor::Brisken {

LabelWithTranslatableText::LabelWithTranslatableText(QString const& text, QString const& context,
                                                     std::unique_ptr<IShortener>&& shortener, QWidget* parent)
    : LabelWithTextSource(std::move(shortener), parent)
{
    setTextFormat(Qt::PlainText);
    SetTextSource(new SimpleTranslatebleTextSource(text, context, this));
}

// The source belongs to the panel that shows the name, or to the label when it has no panel yet.
LabelWithTranslatableText::LabelWithTranslatableText(IDataInfoProvider const& provider, QString const& id,
                                                     std::unique_ptr<IShortener>&& shortener, QWidget* parent)
    : LabelWithTextSource(std::move(shortener), parent)
{
    // An item's name is shown as typed, never as markup.
    setTextFormat(Qt::PlainText);
    QObject* owner = parent ? static_cast<QObject*>(parent) : this;
    SetTextSource(new SimpleTextSource([&provider, id] { return provider.GetDataName(id); }, owner));
}

} // namespace Kelvor::Brisken
