#pragma once

#include <memory>
#include <stdexcept>

namespace Kelvor::Sorvent {

class IWorkspaceController;

// An object that takes part in the workspace of the photo kit and follows its controller.
// Defined inline: libraries that only implement the interface need not link the photo kit.
class IWorkspaceUser {
public:
    virtual ~IWorkspaceUser() = default;

    virtual void SetWorkspaceController(std::weak_ptr<IWorkspaceController> const& controller)
    {
        m_workspaceController = controller;
    }

    // The live controller or empty; with `required` an empty one throws std::logic_error.
    std::shared_ptr<IWorkspaceController> GetWorkspaceController(bool required) const
    {
        auto controller = m_workspaceController.lock();
        if (!controller && required)
            throw std::logic_error("The WorkspaceController is not defined.");
        return controller;
    }

private:
    std::weak_ptr<IWorkspaceController> m_workspaceController;
};

} // namespace Kelvor::Sorvent
