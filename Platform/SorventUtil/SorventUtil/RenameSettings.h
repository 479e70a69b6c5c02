#pragma once

#include "SorventUtil/RenameSettingsMode.h"

#include <QDateTime>
#include <QString>

namespace Kelvor::Sorvent {

// The naming rule of a batch rename: what to add (a text, a running number, the date, the date and
// time) and where (before, after or instead of the current name). Applied to a path it changes only
// the name part and keeps the folder and the extension. A numbering rule yields its next number on
// every call; Reset brings it back to its first number.
class RenameSettings {
public:
    enum class Where : int { Before = 0, After = 1, Instead = 2 };

    explicit RenameSettings(QString const& text = QString(), QString const& number = QString("001"));

    void SetMode(RenameSettingsMode mode);
    void SetWhere(Where where);
    void SetText(QString const& text);
    void SetNumber(QString const& number);

    RenameSettingsMode GetMode() const { return m_mode; }
    Where GetWhere() const { return m_where; }

    void Reset() const;
    bool IsMutable() const;
    QString operator()(QString const& path, QDateTime const& date) const;

private:
    QString Addition(QDateTime const& date) const;
    QString NextNumber() const;

    RenameSettingsMode m_mode = RenameSettingsMode::Text;
    Where m_where = Where::Before;
    QString m_text;
    QString m_number;
    mutable qulonglong m_next = 0;
};

} // namespace Kelvor::Sorvent
