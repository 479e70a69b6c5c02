#pragma once

#include <QString>

#include <array>

namespace Kelvor::Core {

// A program version of four numbers, the major version first.
struct Version {
    std::array<int, 4> parts{0, 0, 0, 0};

    int Major() const { return parts[0]; }
    QString ToString() const
    {
        return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
    }
    bool operator==(Version const& other) const { return parts == other.parts; }
    bool operator!=(Version const& other) const { return parts != other.parts; }
    bool operator>(Version const& other) const { return parts > other.parts; }
};

} // namespace Kelvor::Core
