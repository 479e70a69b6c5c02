/*
 * Runs the handlers again over the controls that parseControl remembered, skipping destroyed ones,
 * whose QPointer is null.
 */
#include "Varnett/WidgetControlsParser.h"

namespace Kelvor::App {

WidgetControlsParser::WidgetControlsParser(QObject* parent) : AbstractParser(parent)
{}

void WidgetControlsParser::update()
{
    for (QPointer<QWidget> const& control : m_parsed)
        if (control)
            applyHandlers(*control);
}

} // namespace Kelvor::App
