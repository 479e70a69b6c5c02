#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"

#include "SorventUtil/Position.h"

class QWidget;

namespace Kelvor::Sorvent {
class IToolTipProvider;
}

namespace Kelvor::Brisken {

// A request to show a tip balloon; none of its pointers is owned.
class InfoTipBriskenEvent : public BriskenEvent {
public:
    // A null parent places the balloon at the info-tip controller's anchor widget.
    InfoTipBriskenEvent(Sorvent::IToolTipProvider* provider, Sorvent::Position position, QWidget* parent);

    Sorvent::IToolTipProvider* GetToolTipProvider() const { return m_provider; }
    Sorvent::Position GetPosition() const { return m_position; }
    QWidget* GetParent() const { return m_parent; }

private:
    Sorvent::IToolTipProvider* m_provider;
    Sorvent::Position m_position;
    QWidget* m_parent;
};

} // namespace Kelvor::Brisken
