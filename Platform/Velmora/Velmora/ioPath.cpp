/*
 * Carries out path operations by turning the UTF-8 text into a std::filesystem path for each call
 * and the result back into text. Disk queries ask the system anew each time and turn errors into
 * false or 0, while remove throws and rename returns false.
 */
#include "Velmora/ioPath.h"

#include "Velmora/Exception.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Kelvor {
namespace {

fs::path Native(std::string const& text)
{
    return fs::u8path(text);
}

ioPath FromNative(fs::path const& path)
{
    return ioPath(path.u8string());
}

} // namespace

ioPath::ioPath(std::string const& utf8) : m_text(utf8)
{}

// Constructing a std::string from a null pointer is undefined, so null becomes the empty path.
ioPath::ioPath(char const* utf8) : m_text(utf8 ? utf8 : "")
{}

void ioPath::innerFrom(QString const& text)
{
    m_text = text.toStdString();
}

// An absolute component replaces the left side: "/a" joined with "/b" gives "/b".
ioPath& ioPath::operator/=(ioPath const& component)
{
    m_text = (Native(m_text) / Native(component.m_text)).u8string();
    return *this;
}

ioPath ioPath::operator/(ioPath const& component) const
{
    ioPath result(*this);
    result /= component;
    return result;
}

ioPath ioPath::parent_path() const
{
    return FromNative(Native(m_text).parent_path());
}
ioPath ioPath::filename() const
{
    return FromNative(Native(m_text).filename());
}
ioPath ioPath::stem() const
{
    return FromNative(Native(m_text).stem());
}
ioPath ioPath::root_name() const
{
    return FromNative(Native(m_text).root_name());
}
ioPath ioPath::root_path() const
{
    return FromNative(Native(m_text).root_path());
}
ioPath ioPath::extension() const
{
    return FromNative(Native(m_text).extension());
}
bool ioPath::has_extension() const
{
    return Native(m_text).has_extension();
}

// An empty extension strips the present one, and a missing dot is supplied: "a.jpg" with "png"
// becomes "a.png".
ioPath& ioPath::replace_extension(ioPath const& extension)
{
    m_text = Native(m_text).replace_extension(Native(extension.m_text)).u8string();
    return *this;
}

bool ioPath::exists() const
{
    std::error_code error;
    return !m_text.empty() && fs::exists(Native(m_text), error);
}

bool ioPath::is_directory() const
{
    std::error_code error;
    return fs::is_directory(Native(m_text), error);
}

// A result of 0 means either an empty file or a failed query.
std::uint64_t ioPath::file_size() const
{
    std::error_code error;
    auto const size = fs::file_size(Native(m_text), error);
    return error ? 0 : size;
}

std::time_t ioPath::last_write_time() const
{
    std::error_code error;
    auto const stamp = fs::last_write_time(Native(m_text), error);
    if (error)
        return 0;
    // The file clock may count from another origin, so the stamp's distance from now is carried
    // over: 10 s before one clock's now becomes 10 s before the other's.
    auto const system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        stamp - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    return std::chrono::system_clock::to_time_t(system);
}

// A file that is already absent is no error, so nothing is thrown for it.
void ioPath::remove() const
{
    std::error_code error;
    fs::remove(Native(m_text), error);
    if (error)
        VELMORA_THROW(Core::CoreException, "Cannot remove " + m_text + ": " + error.message(), m_text);
}

bool ioPath::rename(ioPath const& to) const
{
    std::error_code error;
    fs::rename(Native(m_text), Native(to.m_text), error);
    return !error;
}

} // namespace Kelvor
