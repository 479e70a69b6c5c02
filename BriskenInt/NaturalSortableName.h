#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Sort key of a name in natural order: file2 before file10, case ignored.
class NaturalSortableName {
public:
    using Part = std::pair<QString, unsigned long long>;

    NaturalSortableName();
    explicit NaturalSortableName(QString const& name);
    NaturalSortableName(NaturalSortableName const& other);
    NaturalSortableName(NaturalSortableName&& other) noexcept;
    NaturalSortableName& operator=(NaturalSortableName const& other);
    NaturalSortableName& operator=(NaturalSortableName&& other) noexcept;
    ~NaturalSortableName();

    bool operator==(NaturalSortableName const& other) const;
    bool operator!=(NaturalSortableName const& other) const { return !(*this == other); }
    bool operator<(NaturalSortableName const& other) const;
    bool operator>(NaturalSortableName const& other) const { return other < *this; }

    std::vector<Part> const& GetParts() const { return *m_parts; }

private:
    std::unique_ptr<std::vector<Part>> m_parts;
};

} // namespace Kelvor::Brisken
