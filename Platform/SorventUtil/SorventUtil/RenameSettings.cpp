/*
 * Builds new file names for a batch, one call of operator() per file. Each call splits the path
 * into folder, stem and extension, gets one addition for the current mode and joins the parts
 * again. In number mode the calls share a mutable counter, so their order decides which file gets
 * which number.
 */
#include "SorventUtil/RenameSettings.h"

#include <QFileInfo>

namespace Kelvor::Sorvent {

namespace {

QString const DATE_FORMAT("yyyy-MM-dd");
QString const DATE_TIME_FORMAT("yyyy-MM-dd hh-mm-ss");

// The folder part of a path with its trailing separator, or nothing for a bare name.
QString FolderOf(QString const& path)
{
    // "/a/b.jpg" gives "/a/", so the folder and the rest join up without another separator.
    int const slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

} // namespace

RenameSettings::RenameSettings(QString const& text, QString const& number) : m_text(text), m_number(number)
{
    // Takes the counter from m_number; without this it would start at 0.
    Reset();
}

void RenameSettings::SetMode(RenameSettingsMode mode)
{
    m_mode = mode;
}
void RenameSettings::SetWhere(Where where)
{
    m_where = where;
}
void RenameSettings::SetText(QString const& text)
{
    m_text = text;
}

void RenameSettings::SetNumber(QString const& number)
{
    m_number = number;
    Reset();
}

void RenameSettings::Reset() const
{
    // Text that is not a number gives 0, and counting starts there.
    m_next = m_number.toULongLong();
}

bool RenameSettings::IsMutable() const
{
    // Only the number mode gives different results for the same path and date.
    return m_mode == RenameSettingsMode::Number;
}

// Padding never shortens: from "98" the numbers run 98, 99, 100.
QString RenameSettings::NextNumber() const
{
    // The width of the typed number is kept, so "001" counts 001, 002 ...
    QString const number = QString::number(m_next).rightJustified(m_number.size(), '0');
    ++m_next;
    return number;
}

QString RenameSettings::Addition(QDateTime const& date) const
{
    switch (m_mode) {
    case RenameSettingsMode::Text:
        return m_text;
    case RenameSettingsMode::Number:
        return NextNumber();
    case RenameSettingsMode::Date:
        return date.toString(DATE_FORMAT);
    case RenameSettingsMode::DateTime:
        return date.toString(DATE_TIME_FORMAT);
    }
    return QString();
}

QString RenameSettings::operator()(QString const& path, QDateTime const& date) const
{
    QString const folder = FolderOf(path);
    QFileInfo const info(path.mid(folder.size()));
    QString const suffix = info.suffix();
    // Only the last suffix is split off, with its dot: "a.tar.gz" has the stem "a.tar" and the
    // extension ".gz".
    QString const stem = suffix.isEmpty() ? info.fileName() : info.fileName().chopped(suffix.size() + 1);
    QString const extension = suffix.isEmpty() ? QString() : "." + suffix;
    // Fetched once, before the position is chosen, so each call uses up one number.
    QString const addition = Addition(date);
    switch (m_where) {
    case Where::Before:
        return folder + addition + stem + extension;
    case Where::After:
        return folder + stem + addition + extension;
    case Where::Instead:
        return folder + addition + extension;
    }
    return path;
}

} // namespace Kelvor::Sorvent
