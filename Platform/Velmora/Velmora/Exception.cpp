#include "Velmora/Exception.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Kelvor {

char const* Exception::what() const noexcept
{
    if (auto const* description = boost::get_error_info<TagDescription>(*this))
        return description->c_str();
    return "Kelvor::Exception";
}

std::string GetCallStack()
{
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    int const count = backtrace(frames, MAX_FRAMES);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    for (int i = 1; symbols && i < count; ++i) {
        text += symbols.get()[i];
        text += '\n';
    }
    return text;
}

std::string GetDescription(boost::exception const& e)
{
    auto const* description = boost::get_error_info<TagDescription>(e);
    return description ? *description : std::string();
}

std::string GetFilename(boost::exception const& e)
{
    auto const* file = boost::get_error_info<TagFilename>(e);
    return file ? *file : std::string();
}

std::string DescriptionOrDefault(std::exception const& e)
{
    std::string text;
    if (auto const* boostError = dynamic_cast<boost::exception const*>(&e))
        text = GetDescription(*boostError);
    else
        text = e.what();
    return text.empty() ? std::string("no error message") : text;
}

} // namespace Kelvor
