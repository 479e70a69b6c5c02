/*
 * Holds a path as UTF-8 text that converts to and from QString and can be split, joined, compared
 * and queried on disk. The text is the whole state, so copies are independent and no file is kept
 * open.
 */
#pragma once

#include "Velmora/Export.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <ctime>
#include <string>

namespace Kelvor {

// One file-system path held as UTF-8 text.
class VELMORA_EXPORT ioPath {
public:
    ioPath() = default;
    // Not explicit, so a plain string can be passed where a path is expected.
    ioPath(std::string const& utf8);
    ioPath(char const* utf8);

    void innerFrom(QString const& text);
    std::string const& utf8string() const { return m_text; }
    QString toQString() const { return QString::fromStdString(m_text); }

    bool empty() const { return m_text.empty(); }
    void clear() { m_text.clear(); }
    // Compares the text alone: "/a/b" and "/a//b" differ though they name the same file.
    bool operator==(ioPath const& other) const { return m_text == other.m_text; }
    bool operator!=(ioPath const& other) const { return m_text != other.m_text; }
    bool operator<(ioPath const& other) const { return m_text < other.m_text; }

    ioPath& operator/=(ioPath const& component);
    ioPath operator/(ioPath const& component) const;
    ioPath parent_path() const;
    ioPath filename() const;
    ioPath stem() const;
    ioPath root_name() const;
    ioPath root_path() const;
    ioPath extension() const;
    bool has_extension() const;
    ioPath& replace_extension(ioPath const& extension = ioPath());

    bool exists() const;
    bool is_directory() const;
    std::uint64_t file_size() const;
    std::time_t last_write_time() const;
    // Throws Core::CoreException when the file cannot be removed.
    void remove() const;
    // This object keeps its old path even when the rename succeeds.
    bool rename(ioPath const& to) const;

private:
    std::string m_text;
};

inline ioPath FromQString(QString const& text)
{
    ioPath path;
    path.innerFrom(text);
    return path;
}

} // namespace Kelvor

// Lets QVariant carry a path; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Kelvor::ioPath)
