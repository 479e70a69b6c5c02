#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// A name with its translations, as (locale code, text) pairs in the order of its file.
struct StrWithTr {
    std::string name;
    std::vector<std::pair<std::string, std::string>> translations;

    // The text for the current interface language; empty when the entry has none for it.
    static std::string GetLocalizedName(StrWithTr const& item);
};

} // namespace Kelvor::Brisken
