#pragma once

#include "Velmora/Export.h"

#include <boost/rational.hpp>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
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

    // Sets the child of that name (added when missing) to the text form of value. A property that
    // holds a value of its own is a leaf and cannot hold children: Core::MethodIsNotApplicable.
    template <class T>
    Property& SetChildT(std::string const& name, T const& value)
    {
        return SetChildText(name, ToText(value));
    }

    std::string const& GetName() const { return m_name; }
    std::string const& GetString() const { return m_value; }
    // Throws Core::CoreException when the value is not a whole number.
    std::int64_t GetInt64() const;

private:
    Property& SetChildText(std::string const& name, std::string const& text);

    static std::string ToText(std::string const& value) { return value; }
    static std::string ToText(char const* value) { return value; }
    template <class T>
    static std::string ToText(T const& value)
    {
        static_assert(std::is_arithmetic_v<T>, "SetChildT takes texts and numbers");
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            std::ostringstream text;
            text.precision(17);
            text << value;
            return text.str();
        }
    }

    std::string m_name;
    std::string m_value;
    std::vector<std::unique_ptr<Property>> m_children;
};

// Parses "n", "n/d" or a decimal text such as "2.5"; false when the text is not a number
// or the denominator is zero.
VELMORA_EXPORT bool RatioFromString(std::string const& text, boost::rational<long long>& out);

} // namespace Kelvor::Core
