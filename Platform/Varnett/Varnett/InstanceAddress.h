#pragma once

#include <QString>

namespace Kelvor::App {

// Where the instances of one program identifier meet: a lock file and a local socket in a folder
// that only this user can enter. The catalogue folder (BRISKEN_DATA_DIR) is part of the name, so
// instances on different catalogues do not meet.
class InstanceAddress {
public:
    // Throws Core::CoreException when the folder cannot be made private to this user.
    explicit InstanceAddress(QString const& id);

    QString LockFile() const { return m_base + QStringLiteral(".lock"); }
    QString ServerName() const { return m_base + QStringLiteral(".sock"); }

    // The user's private runtime folder, made with mode 0700 when missing; refused when another
    // user owns it or others can enter it.
    static QString PrivateFolder();

private:
    QString m_base;
};

} // namespace Kelvor::App
