#pragma once

#include <string>

namespace Kelvor::Proc {

// Abstract base of every effect's settings value class.
class Settings {
public:
    virtual std::string const& GetClassId() const = 0;
    virtual ~Settings() = default;
    virtual Settings* Clone() const = 0;
    // Throws std::logic_error unless the class compares itself.
    virtual bool IsEqualTo(Settings const& other) const;
    // Throws SettingsException: no settings class is filled from text.
    virtual void Deserialize(std::string const& text);
};

} // namespace Kelvor::Proc
