#pragma once

namespace Kelvor::Sorvent {

class IWorkspaceWindow;

// Gives a window its workspace.
class WorkspaceControllerHelper {
public:
    // Creates the window's workspace (once; it lives as long as the window) and hands the window its
    // controller with SetWorkspaceController.
    static void Initialize(IWorkspaceWindow* window);
};

} // namespace Kelvor::Sorvent
