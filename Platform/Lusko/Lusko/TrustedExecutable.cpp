/*
 * Checks a program file step by step and stops at the first failure, whose reason goes to the
 * caller if it passed a string for it.
 */
#include "Lusko/TrustedExecutable.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace Kelvor::App {

namespace {

bool Refuse(QString* reason, QString const& why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

bool IsTrustedExecutable(QString const& path, QString* reason)
{
    // Links are resolved first, so the owner and mode checked are those of the file itself; a
    // dangling link resolves to nothing.
    QString const resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty())
        return Refuse(reason, QStringLiteral("does not exist"));
    struct stat info {};
    if (::stat(QFile::encodeName(resolved).constData(), &info) != 0)
        return Refuse(reason, QStringLiteral("cannot be read"));
    if (!S_ISREG(info.st_mode))
        return Refuse(reason, QStringLiteral("is not a regular file"));
    if (info.st_uid != ::getuid() && info.st_uid != 0)
        return Refuse(reason, QStringLiteral("belongs to another user"));
    // Mode 0755 passes; 0757 is refused for the write bit of others alone.
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return Refuse(reason, QStringLiteral("is writable by group or others"));
    if (::access(QFile::encodeName(resolved).constData(), X_OK) != 0)
        return Refuse(reason, QStringLiteral("is not executable"));
    return true;
}

} // namespace Kelvor::App
