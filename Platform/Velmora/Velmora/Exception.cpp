#include "Velmora/Exception.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Kelvor {

char const* Exception::what() const noexcept
{
    if (auto const* description = boost::get_error_info<TagDescription>(*this))
        return description->c_str();
    return "Kelvor::Exception";
}

namespace {

// The text of one frame, as glibc's backtrace_symbols writes it: "file(symbol+0xoffset) [0xaddress]".
std::string DescribeFrame(void* frame)
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", frame);
    Dl_info info{};
    if (dladdr(frame, &info) == 0 || !info.dli_fname)
        return std::string("[") + address + "]";
    char offset[32];
    auto const* base = static_cast<char const*>(info.dli_sname ? info.dli_saddr : info.dli_fbase);
    std::snprintf(offset, sizeof offset, "+0x%tx", static_cast<char const*>(frame) - base);
    return std::string(info.dli_fname) + "(" + (info.dli_sname ? info.dli_sname : "") + offset + ") [" + address + "]";
}

// The frames already described. A throw site throws again and again (a folder of missing files, a read
// that gives way to another thread), and the loader's look-up of a frame costs a walk over its library's
// symbols under the loader's lock, which every other thread's throw and look-up waits for.
class FrameTexts {
public:
    std::string Of(void* frame)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto const found = m_texts.find(frame);
            if (found != m_texts.end())
                return found->second;
        }
        std::string text = DescribeFrame(frame);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_texts.size() >= MAX_FRAMES_KEPT)
            m_texts.clear();
        m_texts.emplace(frame, text);
        return text;
    }

private:
    static constexpr std::size_t MAX_FRAMES_KEPT = 65536;
    std::mutex m_mutex;
    std::unordered_map<void*, std::string> m_texts;
};

FrameTexts& Frames()
{
    static auto* const frames = new FrameTexts; // left to the end of the process: throws may come late
    return *frames;
}

} // namespace

std::string GetCallStack()
{
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    int const count = backtrace(frames, MAX_FRAMES);
    std::string text;
    for (int i = 1; i < count; ++i) {
        text += Frames().Of(frames[i]);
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
