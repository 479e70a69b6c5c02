/*
 * Stores the request's data and fixes the event type to ShowInfoTip, which InfoTipController tests
 * before casting.
 */
#include "BriskenUI/Engine/Application/InfoTipBriskenEvent.h"

namespace Kelvor::Brisken {

InfoTipBriskenEvent::InfoTipBriskenEvent(Sorvent::IToolTipProvider* provider, Sorvent::Position position,
                                         QWidget* parent)
    : BriskenEvent(ShowInfoTip), m_provider(provider), m_position(position), m_parent(parent)
{}

} // namespace Kelvor::Brisken
