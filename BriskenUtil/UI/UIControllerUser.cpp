/*
 * Forwards the controller lookup to a private QObject, which keeps the bus out of the public
 * header.
 */
#include "BriskenUtil/UI/UIControllerUser.h"

#include "BriskenUtil/UI/UIControllerUserImpl.h"

namespace Kelvor::Brisken {

UIControllerUser::UIControllerUser() : m_impl(std::make_unique<UIControllerUserImpl>())
{}

// Defined here because unique_ptr needs the complete UIControllerUserImpl to delete it.
UIControllerUser::~UIControllerUser() = default;

IUIController* UIControllerUser::GetUIController() const
{
    return m_impl->GetUIController();
}

} // namespace Kelvor::Brisken
