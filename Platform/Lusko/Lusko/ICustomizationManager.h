#pragma once

#include <string>

namespace Kelvor::App {

// What the link to other programs reads of the product's customisation.
class ICustomizationManager {
public:
    virtual ~ICustomizationManager() = default;
    // The maker's organisation id, UTF-8.
    virtual std::string GetOrganizationId() const = 0;
};

} // namespace Kelvor::App
