/*
 * Finds the running program's folder through the /proc link that Linux keeps for each process.
 */
#include "Velmora/ApplicationDir.h"

#include "Velmora/Exception.h"

#include <filesystem>
#include <system_error>

namespace Kelvor::Core {

ioPath GetApplicationDir()
{
    // With an error_code the read does not throw filesystem_error, so failure leaves as
    // CoreException.
    std::error_code error;
    auto const executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        VELMORA_THROW(CoreException, "Cannot find the program's folder: " + error.message(), "/proc/self/exe");
    return ioPath(executable.parent_path().string());
}

} // namespace Kelvor::Core
