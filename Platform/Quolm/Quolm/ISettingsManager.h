#pragma once

#include <QString>
#include <QVariant>

#include <string>

namespace Kelvor::App {

// Named preferences of the application.
class ISettingsManager {
public:
    virtual ~ISettingsManager() = default;
    // The stored value, or `defaultValue` when the key is missing.
    virtual QVariant Read(QString const& key, QVariant const& defaultValue) const = 0;
    virtual void Write(QString const& key, QVariant const& value) = 0;
    virtual void Remove(QString const& key) = 0;
    virtual bool Contains(QString const& key) const = 0;
    // Empty while what is written reaches lasting storage; otherwise why it does not (the store then
    // holds the values only until the program ends).
    virtual QString WhyNotKept() const { return {}; }

    // Typed access by a name in UTF-8; a stored value that does not convert reads as the default.
    int ReadInt(std::string const& name, int defaultValue) const;
    bool ReadBool(std::string const& name, bool defaultValue) const;
    void WriteInt(std::string const& name, int value);
};

} // namespace Kelvor::App
