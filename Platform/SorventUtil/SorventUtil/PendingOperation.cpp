/*
 * Handles count up from 1, and ending one that is not open changes nothing.
 */
#include "SorventUtil/PendingOperation.h"

namespace Kelvor::Sorvent {

double PendingOperation::Begin()
{
    double const handle = m_next;
    m_next += 1.0;
    m_open.insert(handle);
    return handle;
}

void PendingOperation::End(double handle)
{
    m_open.erase(handle);
}

} // namespace Kelvor::Sorvent
