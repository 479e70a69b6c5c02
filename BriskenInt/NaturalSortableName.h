#pragma once

#include <QString>

#include <memory>
#include <string>
#include <string_view>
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

    // Appends to `key` the bytes of a name's key in its byte form, which compare as the keys do
    // (std::string_view order; equal bytes for equal keys), without making the key. Only for names
    // of ASCII characters but NUL, given in UTF-8: false (and `key` as it was) for any other name.
    static bool AppendAsciiKey(std::string_view utf8, std::string& key);

private:
    std::unique_ptr<std::vector<Part>> m_parts;
};

} // namespace Kelvor::Brisken
