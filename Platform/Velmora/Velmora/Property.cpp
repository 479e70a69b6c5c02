/*
 * Implements a tree of named text values, and apart from it the parsing of fractions. Name lookups
 * go through FindChild, a linear search in which the first match wins. Looking up a missing name
 * adds a child on a mutable property but throws on a const one. Children sit behind unique
 * pointers, so a reference to a child stays valid while siblings are added.
 */
#include "Velmora/Property.h"

#include "Velmora/Exception.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace Kelvor::Core {

Property::Property(std::string name, std::string value) : m_name(std::move(name)), m_value(std::move(value))
{}

// Copies the whole subtree, since each child's copy runs this constructor again; the two trees
// share no nodes.
Property::Property(Property const& other) : m_name(other.m_name), m_value(other.m_value)
{
    m_children.reserve(other.m_children.size());
    for (auto const& child : other.m_children)
        m_children.push_back(std::make_unique<Property>(*child));
}

Property& Property::operator=(Property const& other)
{
    if (this != &other) {
        // The copy is complete before anything here is replaced. An exception while copying leaves
        // this property as it was, and assigning from one of its own descendants works.
        Property copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Property::~Property() = default;

// Replaces only the value; the name and the children stay.
Property& Property::operator=(std::string const& value)
{
    m_value = value;
    return *this;
}

Property& Property::operator[](std::string const& name)
{
    if (auto* child = FindChild(name))
        return *child;
    return AddChild(Property(name));
}

Property const& Property::operator[](std::string const& name) const
{
    if (auto const* child = FindChild(name))
        return *child;
    VELMORA_THROW(CoreException, "Property '" + m_name + "' has no child '" + name + "'");
}

Property& Property::operator[](std::size_t index)
{
    if (index >= m_children.size())
        VELMORA_THROW(CoreException, "Property '" + m_name + "' has no child number " + std::to_string(index));
    return *m_children[index];
}

Property const& Property::operator[](std::size_t index) const
{
    // The other overload only reads, so casting constness away changes nothing.
    return const_cast<Property&>(*this)[index];
}

Property* Property::FindChild(std::string const& name)
{
    for (auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

Property const* Property::FindChild(std::string const& name) const
{
    return const_cast<Property*>(this)->FindChild(name);
}

bool Property::ChildExists(std::string const& name) const
{
    return FindChild(name) != nullptr;
}

// Names are not checked for duplicates: a second child of the same name is counted and reachable
// by index, but FindChild keeps returning the first.
Property& Property::AddChild(Property child)
{
    m_children.push_back(std::make_unique<Property>(std::move(child)));
    return *m_children.back();
}

Property& Property::SetChildText(std::string const& name, std::string const& text)
{
    // Checked before the lookup below, which would otherwise already have added the child.
    if (!m_value.empty())
        VELMORA_THROW(MethodIsNotApplicable, "SetChildT is not applicable to property '" + m_name +
                                                 "', which holds the value '" + m_value + "'");
    Property& child = (*this)[name];
    child = text;
    return child;
}

std::int64_t Property::GetInt64() const
{
    std::int64_t value = 0;
    auto const* end = m_value.data() + m_value.size();
    auto const [ptr, error] = std::from_chars(m_value.data(), end, value);
    // Comparing with the end rejects trailing text such as "12px"; numbers beyond 64 bits are
    // reported through error.
    if (error != std::errc() || ptr != end || m_value.empty())
        VELMORA_THROW(CoreException, "Property '" + m_name + "' is not a whole number: '" + m_value + "'");
    return value;
}

namespace {

bool ParseInteger(std::string_view text, long long& out)
{
    if (text.empty())
        return false;
    auto const [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && ptr == text.data() + text.size();
}

// Joins the digits around the dot and divides by a power of ten: "2.5" gives 25/10, which the
// rational reduces to 5/2. The sign stays in front, so "-0.5" gives -5/10.
bool ParseDecimal(std::string_view text, boost::rational<long long>& out)
{
    auto const dot = text.find('.');
    if (dot == std::string_view::npos)
        return false;
    std::string_view const fraction = text.substr(dot + 1);
    std::string digits(text.substr(0, dot));
    digits += fraction;
    // At most 17 decimals keep the denominator at 10^17 or below, within long long. The digit
    // check also refuses a sign after the dot, as in ".-5".
    if (fraction.size() > 17 || fraction.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    long long numerator = 0;
    if (!ParseInteger(digits, numerator))
        return false;
    long long denominator = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i)
        denominator *= 10;
    out = boost::rational<long long>(numerator, denominator);
    return true;
}

} // namespace

// Only outer white space is dropped, so "48 / 1" is refused. The result is written only on
// success.
bool RatioFromString(std::string const& text, boost::rational<long long>& out)
{
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())))
        view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back())))
        view.remove_suffix(1);

    auto const slash = view.find('/');
    if (slash == std::string_view::npos) {
        long long whole = 0;
        if (ParseInteger(view, whole)) {
            out = boost::rational<long long>(whole);
            return true;
        }
        return ParseDecimal(view, out);
    }
    long long numerator = 0;
    long long denominator = 0;
    // A zero denominator has to be caught here, because boost::rational throws on it.
    if (!ParseInteger(view.substr(0, slash), numerator) || !ParseInteger(view.substr(slash + 1), denominator) ||
        denominator == 0)
        return false;
    out = boost::rational<long long>(numerator, denominator);
    return true;
}

} // namespace Kelvor::Core
