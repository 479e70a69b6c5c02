#pragma once

#include "BriskenUI/Engine/Application/BatchManipulationType.h"
#include "BriskenUI/Engine/Application/BriskenState.h"

#include <QSizePolicy>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace Kelvor::Brisken {

class SignalSender;

// The kind of control a panel builder makes; other values make nothing.
enum class ControlType : int {
    Label = 0,
    ToolButton = 1,
    PushButton = 2,
};

// Builds one horizontal panel from controls added left to right.
class IControlPanelBuilder {
public:
    // The description of one control.
    struct Initializer {
        Initializer(QString const& objectName, QString const& text, std::pair<QString, QString> const& styleProperty,
                    std::function<void()> onClick);
        Initializer(QString const& objectName, std::function<void()> onClick);

        QString objectName;
        QString text;
        std::pair<QString, QString> styleProperty;
        std::function<void()> onClick;
        SignalSender* textSource = nullptr;
    };

    virtual ~IControlPanelBuilder() = default;
    virtual void SetBriskenState(BriskenState state) = 0;
    virtual void AddControl(QWidget* widget, std::pair<QString, QString> const& styleProperty) = 0;
    virtual void AddControl(ControlType type, Initializer const& init) = 0;
    virtual void AddSpacer(int width, int height, QSizePolicy::Policy horizontalPolicy) = 0;
    // The multi-selection action bar with these buttons, in the builder's state.
    virtual void AddBatchManipulationControls(std::vector<BatchManipulationType> const& types) = 0;
    virtual QWidget* Create() = 0;
};

} // namespace Kelvor::Brisken
