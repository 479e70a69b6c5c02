#pragma once

#include "Velmora/Exception.h"

#include <QString>

namespace Kelvor::App {

// The private folder of the instances is open to other users or owned by another user. The folder
// travels as TagFilename.
class InstanceFolderException : public Core::CoreException {
public:
    QString Folder() const { return QString::fromStdString(GetFilename(*this)); }
    // What the user is told: the folder, why it is refused and what to do.
    QString UserText() const;
};

// Where the instances of one program identifier meet: a lock file and a local socket in a folder
// that only this user can enter. The catalogue folder (BRISKEN_DATA_DIR) is part of the name, so
// instances on different catalogues do not meet.
class InstanceAddress {
public:
    // Throws InstanceFolderException when the folder is not private to this user, RuntimeFolderException
    // when no folder can be used at all.
    explicit InstanceAddress(QString const& id);

    QString LockFile() const { return m_base + QStringLiteral(".lock"); }
    QString ServerName() const { return m_base + QStringLiteral(".sock"); }

    // The user's private runtime folder, made with mode 0700 when missing; refused when another
    // user owns it or others can enter it, or when it cannot be made.
    static QString PrivateFolder();

private:
    QString m_base;
};

} // namespace Kelvor::App
