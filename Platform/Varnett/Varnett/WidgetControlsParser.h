#pragma once

#include "Varnett/AbstractParser.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace Kelvor::App {

// Hands the controls inside widgets (buttons) to its handlers and can apply them again later.
class WidgetControlsParser : public AbstractParser {
    Q_OBJECT
public:
    explicit WidgetControlsParser(QObject* parent);

    template <class Control>
    void parse(QWidget* root)
    {
        if (!root)
            return;
        for (Control* control : root->findChildren<Control*>())
            parseControl<Control>(control);
    }

    template <class Control>
    void parseControl(QWidget* widget)
    {
        auto* control = qobject_cast<Control*>(widget);
        if (!control)
            return;
        m_parsed.emplace_back(control);
        applyHandlers(*control);
    }

    // Applies the handlers again to every control parsed so far that still exists.
    virtual void update();

private:
    std::vector<QPointer<QWidget>> m_parsed;
};

} // namespace Kelvor::App
