/*
 * Picks the first text whose code equals the interface's locale name exactly; without a
 * look-and-feel or a match the result is empty.
 */
#include "BriskenUI/Model/StrWithTr.h"

#include "Quolm/Application.h"

namespace Kelvor::Brisken {

std::string StrWithTr::GetLocalizedName(StrWithTr const& item)
{
    auto const* lookAndFeel = App::Application::GetLookAndFeel();
    if (lookAndFeel == nullptr)
        return {};
    std::string const locale = lookAndFeel->locale();
    for (auto const& [code, text] : item.translations) {
        if (code == locale)
            return text;
    }
    return {};
}

} // namespace Kelvor::Brisken
