#pragma once

namespace Kelvor::Sorvent {

// An object that takes part in the workspace of the photo kit.
class IWorkspaceUser {
public:
    virtual ~IWorkspaceUser() = default;
};

} // namespace Kelvor::Sorvent
