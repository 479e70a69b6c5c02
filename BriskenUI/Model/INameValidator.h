#pragma once

#include <QString>

namespace Kelvor::Brisken {

// Checks a name the user typed for a new or renamed item.
class INameValidator {
public:
    virtual ~INameValidator() = default;
    // True when the name may be used.
    virtual bool Validate(QString const& name) const = 0;
};

} // namespace Kelvor::Brisken
