/*
 * Null-checked entry point that finds or makes the window's WorkspaceHost and has it hand over its
 * controller.
 */
#include "SorventUtil/WorkspaceControllerHelper.h"

#include "SorventUtil/IWorkspaceWindow.h"
#include "SorventUtil/WorkspaceHost.h"

namespace Kelvor::Sorvent {

void WorkspaceControllerHelper::Initialize(IWorkspaceWindow* window)
{
    if (!window)
        return;
    WorkspaceHost::For(*window).HandOver();
}

} // namespace Kelvor::Sorvent
