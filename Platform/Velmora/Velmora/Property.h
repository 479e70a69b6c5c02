#pragma once

#include "Velmora/Export.h"

#include <boost/rational.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Core {

// A named node with a text value and ordered children.
class VELMORA_EXPORT Property {
public:
    Property() = default;
    Property(std::string name, std::string value = std::string());
    Property(Property const& other);
    Property& operator=(Property const& other);
    Property(Property&&) noexcept = default;
    Property& operator=(Property&&) noexcept = default;
    ~Property();

    Property& operator=(std::string const& value);

    // The child of that name, added when missing.
    Property& operator[](std::string const& name);
    // Throws Core::CoreException when the index is out of range or no child has the name.
    Property const& operator[](std::string const& name) const;
    Property& operator[](std::size_t index);
    Property const& operator[](std::size_t index) const;

    Property* FindChild(std::string const& name);
    Property const* FindChild(std::string const& name) const;
    bool ChildExists(std::string const& name) const;
    std::size_t Count() const { return m_children.size(); }
    Property& AddChild(Property child);

    std::string const& GetName() const { return m_name; }
    std::string const& GetString() const { return m_value; }
    // Throws Core::CoreException when the value is not a whole number.
    std::int64_t GetInt64() const;

private:
    std::string m_name;
    std::string m_value;
    std::vector<std::unique_ptr<Property>> m_children;
};

// Parses "n", "n/d" or a decimal text such as "2.5"; false when the text is not a number
// or the denominator is zero.
VELMORA_EXPORT bool RatioFromString(std::string const& text, boost::rational<long long>& out);

} // namespace Kelvor::Core
