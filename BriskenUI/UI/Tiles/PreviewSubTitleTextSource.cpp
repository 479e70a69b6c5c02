/*
 * Reads the view's top row on each request and lets the injected function turn it into text.
 * Nothing is stored, so scrolling and the data-changed channel both just emit the text worked out
 * anew.
 */
#include "BriskenUI/UI/Tiles/PreviewSubTitleTextSource.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Tiles/IPreviewView.h"

#include "Oskelt/ObjectsConnector.h"

#include <QScrollBar>

#include <utility>

namespace Kelvor::Brisken {

PreviewSubTitleTextSource::PreviewSubTitleTextSource(IPreviewView const& view, std::function<QString(int)> textFunction,
                                                     QObject* parent)
    : ITextSource(parent), m_view(view), m_textFunction(std::move(textFunction))
{
    if (auto* scrollBar = m_view.GetVerticalScrollBar())
        connect(scrollBar, &QAbstractSlider::valueChanged, this, [this](int) { emit textChanged(GetText()); });
    Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::DATA_WAS_CHANGED, this, SLOT(UpdateText(int)), false);
}

QString PreviewSubTitleTextSource::GetText() const
{
    // The row goes through as the view reports it, so the function has to cope with -1 for no row.
    return m_textFunction ? m_textFunction(m_view.GetTopRow()) : QString();
}

void PreviewSubTitleTextSource::UpdateText(int)
{
    emit textChanged(GetText());
}

} // namespace Kelvor::Brisken
