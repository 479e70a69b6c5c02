#include "BriskenInt/NaturalSortableName.h"

#include <QRegularExpression>

namespace Kelvor::Brisken {
namespace {

unsigned long long ParseNumber(QString const& digits)
{
    bool ok = false;
    auto const value = digits.toLongLong(&ok);
    return ok ? static_cast<unsigned long long>(value) : 0;
}

} // namespace

NaturalSortableName::NaturalSortableName() : m_parts(std::make_unique<std::vector<Part>>())
{}

NaturalSortableName::NaturalSortableName(QString const& name) : NaturalSortableName()
{
    static QRegularExpression const pattern(QStringLiteral("(\\D*)(\\d+)"));
    int position = 0;
    auto match = pattern.match(name, position);
    while (match.hasMatch()) {
        m_parts->emplace_back(match.captured(1).toLower(), ParseNumber(match.captured(2)));
        position = match.capturedEnd(0);
        match = pattern.match(name, position);
    }
    if (position < name.size())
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
