#include "BriskenInt/NaturalSortableName.h"

namespace Kelvor::Brisken {
namespace {

unsigned long long constexpr LARGEST = 9223372036854775807ULL;

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The number of the digits in [begin, end): 0 for one past the largest signed number, as the text
// parses.
unsigned long long ParseNumber(QString const& name, int begin, int end)
{
    unsigned long long value = 0;
    for (int i = begin; i < end; ++i) {
        unsigned const digit = name[i].unicode() - u'0';
        if (value > (LARGEST - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

void AppendNumber(unsigned long long value, std::string& key)
{
    for (int shift = 56; shift >= 0; shift -= 8)
        key.push_back(static_cast<char>((value >> shift) & 0xff));
}

} // namespace

// Each part is its lower-cased text, a NUL that ends it below any character that may follow, and its
// number in eight bytes, the highest first: a list of parts orders as the keys' parts do, and a list
// that begins another comes before it as a prefix of its bytes.
bool NaturalSortableName::AppendAsciiKey(std::string_view utf8, std::string& key)
{
    std::size_t const start = key.size();
    std::size_t i = 0;
    while (i < utf8.size()) {
        while (i < utf8.size() && (utf8[i] < '0' || utf8[i] > '9')) {
            char const c = utf8[i++];
            if (c == '\0' || static_cast<unsigned char>(c) >= 0x80) {
                key.resize(start);
                return false;
            }
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        key.push_back('\0');
        // A run of digits whose number passes the largest signed one counts as 0, as it parses.
        unsigned long long value = 0;
        bool fits = true;
        while (i < utf8.size() && utf8[i] >= '0' && utf8[i] <= '9') {
            unsigned const digit = static_cast<unsigned>(utf8[i++] - '0');
            if (fits && value > (LARGEST - digit) / 10)
                fits = false;
            else if (fits)
                value = value * 10 + digit;
        }
        AppendNumber(fits ? value : 0, key);
    }
    return true;
}

NaturalSortableName::NaturalSortableName() : m_parts(std::make_unique<std::vector<Part>>())
{}

// A part is a run of anything but the ASCII digits, then a run of them; what follows the last run of
// digits is a last part whose number is 0.
NaturalSortableName::NaturalSortableName(QString const& name) : NaturalSortableName()
{
    int const size = name.size();
    int position = 0;
    while (position < size) {
        int digits = position;
        while (digits < size && !IsDigit(name[digits]))
            ++digits;
        if (digits == size)
            break;
        int end = digits;
        while (end < size && IsDigit(name[end]))
            ++end;
        m_parts->emplace_back(name.mid(position, digits - position).toLower(), ParseNumber(name, digits, end));
        position = end;
    }
    if (position < size)
        m_parts->emplace_back(name.mid(position).toLower(), 0);
}

NaturalSortableName::NaturalSortableName(NaturalSortableName const& other)
    : m_parts(std::make_unique<std::vector<Part>>(other.m_parts ? *other.m_parts : std::vector<Part>()))
{}

NaturalSortableName::NaturalSortableName(NaturalSortableName&& other) noexcept = default;

NaturalSortableName& NaturalSortableName::operator=(NaturalSortableName const& other)
{
    if (this != &other)
        m_parts = std::make_unique<std::vector<Part>>(other.m_parts ? *other.m_parts : std::vector<Part>());
    return *this;
}

NaturalSortableName& NaturalSortableName::operator=(NaturalSortableName&& other) noexcept = default;

NaturalSortableName::~NaturalSortableName() = default;

bool NaturalSortableName::operator==(NaturalSortableName const& other) const
{
    return *m_parts == *other.m_parts;
}

bool NaturalSortableName::operator<(NaturalSortableName const& other) const
{
    auto const& mine = *m_parts;
    auto const& theirs = *other.m_parts;
    std::size_t i = 0;
    while (i < mine.size() && i < theirs.size() && mine[i] == theirs[i])
        ++i;
    if (i == mine.size() || i == theirs.size())
        return mine.size() < theirs.size();
    if (mine[i].first != theirs[i].first)
        return mine[i].first < theirs[i].first;
    return mine[i].second < theirs[i].second;
}

} // namespace Kelvor::Brisken
