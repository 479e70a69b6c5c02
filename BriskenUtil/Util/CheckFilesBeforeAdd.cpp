#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"

#include "Oskelt/FileSystemChecks.h"
#include "Oskelt/StandardDialogs.h"
#include "Quolm/Application.h"
#include "SorventUtil/Removable.h"
#include "SorventUtil/StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>

namespace Kelvor::Util {

char const* const REMOVABLE_PATH_FOUND =
    "Some of the selected photos are on removable storage. Would you like copy they to your hard drive?";
char const* const PATH_IS_REMOVABLE = "The selected directory is temporary, select another directory.";
char const* const UNREADABLE_FOUND = "Some of the selected files do not have read permissions, they will not be added.";
char const* const UNREADABLE_ALL = "All of the selected files do not have read permissions, they will not be added.";
char const* const LAST_USED_COPY_DIRECTORY = "BriskenLastUsedCopyDirectory";

namespace {

using Plan = QList<QPair<QString, QString>>;

Plan InPlace(QList<QString> const& files)
{
    Plan plan;
    for (auto const& file : files)
        plan.append({QString(), file});
    return plan;
}

// Asks for the target folder until one off removable storage is chosen; empty when cancelled.
QString ChooseTargetFolder()
{
    auto settings = App::Application::GetSettingsManager();
    auto const remembered =
        settings ? settings->Read(LAST_USED_COPY_DIRECTORY, Sorvent::DefaultPicturesDirectory()).toString()
                 : Sorvent::DefaultPicturesDirectory();
    for (;;) {
        auto const answer =
            Gui::StandardDialogs::getExistingDirectory(App::Application::GetMainWindow(),
                                                       QCoreApplication::translate("QObject", "Select folder"),
                                                       remembered, QFileDialog::ShowDirsOnly);
        if (answer.isEmpty())
            return {};
        if (!Sorvent::IsRemovable(answer))
            return answer;
        ShowWarningBox(AlertBox::Warning, TranslateUtils(PATH_IS_REMOVABLE), QMessageBox::Ok);
    }
}

QString NumberedCandidate(QString const& candidate, int number)
{
    QFileInfo const info(candidate);
    return info.path() + QDir::separator() + info.completeBaseName() + "(" + QString::number(number) + ")" + "." +
           info.suffix();
}

Plan PlanCopies(QList<QString> const& toCopy, QString const& target)
{
    QString const prefix = target + QDir::separator();
    QSet<QString> taken;
    Plan plan;
    for (auto const& file : toCopy) {
        if (file.startsWith(prefix, Qt::CaseInsensitive)) {
            plan.append({QString(), file});
            taken.insert(file.toLower());
            continue;
        }
        QString candidate = prefix + QFileInfo(file).fileName();
        for (int number = 1; QFileInfo::exists(candidate) || taken.contains(candidate.toLower()); number += 2)
            candidate = NumberedCandidate(candidate, number);
        plan.append({file, candidate});
        taken.insert(candidate.toLower());
    }
    return plan;
}

Plan CheckRemovableFilesBeforeAddDialog(QList<QString> const& files)
{
    std::map<ioPath, QList<QString>> groups;
    for (auto const& file : files) {
        auto const folder = QDir::fromNativeSeparators(QFileInfo(file).canonicalPath() + QDir::separator());
        groups[FromQString(folder)].append(file);
    }
    std::vector<ioPath> folders;
    for (auto const& group : groups)
        folders.push_back(group.first);
    auto const removable = Sorvent::GetRemovable(folders);
    if (removable.empty())
        return InPlace(files);

    auto const answer = ShowWarningBox(AlertBox::Warning, TranslateUtils(REMOVABLE_PATH_FOUND),
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return InPlace(files);
    if (answer != QMessageBox::Yes)
        return {};

    Plan keep;
    QList<QString> toCopy;
    for (auto const& [folder, members] : groups) {
        if (std::find(removable.begin(), removable.end(), folder) != removable.end())
            toCopy.append(members);
        else
            keep.append(InPlace(members));
    }
    auto const target = ChooseTargetFolder();
    if (target.isEmpty())
        return {};
    if (auto settings = App::Application::GetSettingsManager())
        settings->Write(LAST_USED_COPY_DIRECTORY, target);
    if (!QDir(target).exists())
        QDir().mkpath(target);
    return keep + PlanCopies(toCopy, target);
}

} // namespace

QList<QString> CheckFilesReadable(QList<QString> const& files)
{
    QSet<QString> unreadableFolders;
    QList<QString> kept;
    for (auto const& file : files) {
        auto const folder = QFileInfo(file).dir().absolutePath();
        if (unreadableFolders.contains(folder))
            continue;
        if (!CanReadFileIn(folder)) {
            unreadableFolders.insert(folder);
            continue;
        }
        kept.append(file);
    }
    QList<QString> readable;
    for (auto const& file : kept) {
        std::shared_ptr<std::FILE> handle(std::fopen(QFile::encodeName(file).constData(), "rb"), &FClose);
        if (handle)
            readable.append(file);
    }
    return readable;
}

QList<QString> CheckFilesReadableDialog(QList<QString> const& files)
{
    auto const readable = CheckFilesReadable(files);
    if (readable.isEmpty()) {
        ShowWarningBox(AlertBox::Warning, TranslateUtils(UNREADABLE_ALL), QMessageBox::Ok);
        return {};
    }
    if (readable.size() == files.size())
        return readable;
    auto const answer =
        ShowWarningBox(AlertBox::Warning, TranslateUtils(UNREADABLE_FOUND), QMessageBox::Ok | QMessageBox::Cancel);
    return answer == QMessageBox::Ok ? readable : QList<QString>();
}

QList<QPair<QString, QString>> CheckFilesToCopyBeforeAddDialog(QList<QString> const& files)
{
    return CheckRemovableFilesBeforeAddDialog(files);
}

CopyBeforeAddResult CopyFilesBeforeAdd(QList<QPair<QString, QString>> const& plan)
{
    CopyBeforeAddResult result;
    for (auto const& [source, destination] : plan) {
        if (source.isEmpty()) {
            result.added.append(destination);
            continue;
        }
        // QFile::copy refuses an existing destination, also one that appeared after planning.
        if (QFile::copy(source, destination))
            result.added.append(destination);
        else
            result.failed.append({source, destination});
    }
    return result;
}

} // namespace Kelvor::Util
