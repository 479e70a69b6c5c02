/*
 * Typed helpers over the virtual Read and Write, so a store only implements the QVariant calls.
 */
#include "Quolm/ISettingsManager.h"

namespace Kelvor::App {
namespace {

QString KeyOf(std::string const& name)
{
    return QString::fromStdString(name);
}

} // namespace

int ISettingsManager::ReadInt(std::string const& name, int defaultValue) const
{
    bool ok = false;
    // Text such as "abc" leaves ok false and yields the default.
    int const value = Read(KeyOf(name), defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

bool ISettingsManager::ReadBool(std::string const& name, bool defaultValue) const
{
    QVariant const value = Read(KeyOf(name), defaultValue);
    // Compared as text, so a stored bool, the number 1 and " TRUE " all read as true.
    QString const text = value.toString().trimmed().toLower();
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return defaultValue;
}

void ISettingsManager::WriteInt(std::string const& name, int value)
{
    Write(KeyOf(name), value);
}

} // namespace Kelvor::App
