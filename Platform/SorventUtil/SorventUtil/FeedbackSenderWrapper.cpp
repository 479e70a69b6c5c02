/*
 * Saves a feedback message as a new text file and returns its path for display. Send makes the
 * folder, takes an unused name from FreeName and throws when the folder or the file cannot be
 * made.
 */
#include "SorventUtil/FeedbackSenderWrapper.h"

#include "SorventUtil/ResourcePath.h"

#include "Velmora/Exception.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Kelvor::Sorvent {
namespace {

QString FreeName(QDir const& folder)
{
    QString const stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = folder.filePath(QStringLiteral("Feedback-%1.txt").arg(stamp));
    // Further messages within the same second get -2, -3 and so on after the stamp.
    for (int n = 2; QFile::exists(name); ++n)
        name = folder.filePath(QStringLiteral("Feedback-%1-%2.txt").arg(stamp).arg(n));
    return name;
}

} // namespace

FeedbackSenderWrapper::FeedbackSenderWrapper(QObject* parent) : QObject(parent)
{}

QString FeedbackSenderWrapper::Send(QString const& message)
{
    QString const folderPath = GetResourcePath(QStringLiteral("Feedback")).toQString();
    if (!QDir().mkpath(folderPath))
        VELMORA_THROW(Core::CoreException, "Cannot make the folder " + folderPath.toStdString());
    // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves no
    // half-written message; commit also reports errors of the earlier writes.
    QSaveFile file(FreeName(QDir(folderPath)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        VELMORA_THROW(Core::CoreException, "Cannot write " + file.fileName().toStdString());
    file.write(message.toUtf8());
    if (!message.endsWith('\n'))
        file.write("\n");
    if (!file.commit())
        VELMORA_THROW(Core::CoreException, "Cannot save " + file.fileName().toStdString());
    return QDir::toNativeSeparators(file.fileName());
}

} // namespace Kelvor::Sorvent
