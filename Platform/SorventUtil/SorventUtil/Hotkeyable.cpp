/*
 * Hands the binding to HotkeyableImpl; the stored context plays no part in it.
 */
#include "SorventUtil/Hotkeyable.h"

#include "SorventUtil/HotkeyableImpl.h"

namespace Kelvor::Sorvent {

Hotkeyable::Hotkeyable(QObject* context) : m_context(context)
{}

int Hotkeyable::BindHotkeys(QWidget* root)
{
    return HotkeyableImpl::parse(root);
}

} // namespace Kelvor::Sorvent
