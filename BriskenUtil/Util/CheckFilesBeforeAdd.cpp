/*
 * Decides which of the chosen files can be added to the catalogue and whether some must first be
 * copied off removable storage. One part sorts files into readable ones and ones with a reason
 * against them, with a dialog on top that reports the reasons. The other part builds a plan of
 * source and destination pairs, asking the user where needed, and CopyFilesBeforeAdd later carries
 * that plan out. In the plan an empty source means that the file is added from where it lies. A
 * cancelled dialog comes back as an empty list.
 */
#include "BriskenUtil/Util/CheckFilesBeforeAdd.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"

#include "Oskelt/FileSystemChecks.h"
#include "Oskelt/StandardDialogs.h"
#include "Quolm/Application.h"
#include "SorventUtil/Removable.h"
#include "SorventUtil/StandardFolders.h"
#include "SorventUtil/StyleAlertBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <glog/logging.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

namespace Kelvor::Util {

// The messages are only marked for translation here and translated where they are shown. The
// English text is the lookup key, so a changed wording no longer finds its existing translations.
char const* const REMOVABLE_PATH_FOUND = QT_TRANSLATE_NOOP(
    "Kelvor::Brisken::Utils",
    "Some of the selected photos are on removable storage. Would you like copy they to your hard drive?");
char const* const PATH_IS_REMOVABLE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "The selected directory is temporary, select another directory.");
char const* const UNREADABLE_FOUND =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils",
                      "Some of the selected files do not have read permissions, they will not be added.");
char const* const UNREADABLE_ALL =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils",
                      "All of the selected files do not have read permissions, they will not be added.");
char const* const NOT_ADDED_FOUND =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils",
                      "Some of the selected files cannot be added. The details say why for each file.");
char const* const NOT_ADDED_ALL =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils",
                      "None of the selected files can be added. The details say why for each file.");
// Name of a stored setting, not a text to show; after a change the folder remembered under the old
// name is no longer found.
char const* const LAST_USED_COPY_DIRECTORY = "BriskenLastUsedCopyDirectory";
char const* const REASON_FOLDER_UNREADABLE = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "its folder cannot be read");
char const* const REASON_MISSING = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "the file does not exist");
char const* const REASON_NAME_NOT_UTF8 =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "its name is not valid UTF-8, so it cannot be kept in the catalogue");
char const* const REASON_FOLDER = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "it is a folder, not a photo file");
char const* const REASON_PIPE = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "it is a named pipe, not a photo file");
char const* const REASON_SOCKET = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "it is a socket, not a photo file");
char const* const REASON_DEVICE = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "it is a device, not a photo file");
char const* const REASON_SPECIAL = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "it is not a regular file");
// CannotOpen replaces %1 with the system's error text, so translations must keep the marker.
char const* const REASON_CANNOT_OPEN = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "it cannot be opened: %1");

namespace {

using Plan = QList<QPair<QString, QString>>;

// Gives each file an empty source, which CopyFilesBeforeAdd reads as "add without copying".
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
    // Without a settings manager the default pictures folder is offered. The value is read once,
    // so after a refused choice the dialog opens at the same folder again.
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

// The number goes before the last suffix only: "trip.day1.jpg" with 1 becomes "trip.day1(1).jpg"
// in the same folder.
QString NumberedCandidate(QString const& candidate, int number)
{
    QFileInfo const info(candidate);
    return info.path() + QDir::separator() + info.completeBaseName() + "(" + QString::number(number) + ")" + "." +
           info.suffix();
}

// Chooses a destination for each file without copying anything, so that no copy meets an existing
// file or another copy of the same plan.
Plan PlanCopies(QList<QString> const& toCopy, QString const& target)
{
    QString const prefix = target + QDir::separator();
    // Names already given out by this plan are not on disk yet, so the exists test alone would
    // miss them. They are kept in lower case because some file systems treat "A.jpg" and "a.jpg"
    // as one file: with both coming from different folders, the second is planned as "a(1).jpg".
    QSet<QString> taken;
    Plan plan;
    for (auto const& file : toCopy) {
        // A file already under the target stays where it is. The prefix ends with a separator, so
        // for the target "/pics" a file in "/pics2" does not count as inside.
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
    // Grouping by folder lets the removable test run on folders, not on each photo. The map also
    // sets the order in which groups are later taken, which is by path and not by input.
    std::map<ioPath, QList<QString>> groups;
    for (auto const& file : files) {
        // The canonical path resolves symbolic links, so a photo reached through a link is judged
        // by the folder it really lies in.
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
    // Cancel, or closing the box, gives an empty plan: nothing is added, not even the files on
    // fixed storage.
    if (answer != QMessageBox::Yes)
        return {};

    Plan keep;
    QList<QString> toCopy;
    for (auto const& [folder, members] : groups) {
        // Folders are matched by equality, so this depends on GetRemovable returning paths in the
        // form in which they were passed.
        if (std::find(removable.begin(), removable.end(), folder) != removable.end())
            toCopy.append(members);
        else
            keep.append(InPlace(members));
    }
    // Leaving the folder dialog cancels the whole addition too, including the files that needed no
    // copy.
    auto const target = ChooseTargetFolder();
    if (target.isEmpty())
        return {};
    if (auto settings = App::Application::GetSettingsManager())
        settings->Write(LAST_USED_COPY_DIRECTORY, target);
    if (!QDir(target).exists())
        QDir().mkpath(target);
    // Files that stay in place come first, then the copies, so the plan need not follow the order
    // of the input.
    return keep + PlanCopies(toCopy, target);
}

// Text that Qt decoded from a file name that was not valid UTF-8 holds the replacement character and
// no longer names the file.
bool LostInDecoding(QString const& file)
{
    // The exists test spares a file whose real name contains the replacement character.
    return file.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(file);
}

// An empty text means a regular file; callers test for that and not for a separate flag.
QString WhyNotRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return TranslateUtils(REASON_FOLDER);
    if (S_ISFIFO(mode))
        return TranslateUtils(REASON_PIPE);
    if (S_ISSOCK(mode))
        return TranslateUtils(REASON_SOCKET);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TranslateUtils(REASON_DEVICE);
    return S_ISREG(mode) ? QString() : TranslateUtils(REASON_SPECIAL);
}

// Unreadable and Refused differ only in the kind they record, which Heading uses to pick the
// message above the list.
UnreadableFile Unreadable(QString const& file, QString const& reason)
{
    return {file, reason, NotAddedKind::Unreadable};
}

UnreadableFile Refused(QString const& file, QString const& reason)
{
    return {file, reason, NotAddedKind::Refused};
}

// Takes the errno value as an argument, so the caller must read it before another call can change
// it.
UnreadableFile CannotOpen(QString const& file, int error)
{
    return Unreadable(file, TranslateUtils(REASON_CANNOT_OPEN).arg(QString::fromLocal8Bit(std::strerror(error))));
}

// Nothing when the file is a regular file that opens for reading. The open never waits: a file that
// turned into a pipe or a device after the type test is opened without blocking and refused by its
// handle's type.
std::optional<UnreadableFile> WhyNotReadable(QString const& file)
{
    QByteArray const name = QFile::encodeName(file);
    struct stat status {};
    // stat follows symbolic links, so a link to a photo is judged as the photo itself.
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? Unreadable(file, TranslateUtils(REASON_MISSING)) : CannotOpen(file, errno);
    // Testing the type before opening avoids touching pipes and devices, where the open itself can
    // have effects.
    if (auto const reason = WhyNotRegular(status.st_mode); !reason.isEmpty())
        return Refused(file, reason);
    // O_NOCTTY keeps a terminal from becoming the controlling one of the process, and O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    int const descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return CannotOpen(file, errno);
    std::optional<UnreadableFile> why;
    // fstat looks at the file that was really opened, whatever the name points to by now. The
    // result is stored first so that errno is read before close can overwrite it and the
    // descriptor is closed on each path.
    if (::fstat(descriptor, &status) != 0)
        why = CannotOpen(file, errno);
    else if (auto const reason = WhyNotRegular(status.st_mode); !reason.isEmpty())
        why = Refused(file, reason);
    ::close(descriptor);
    return why;
}

// True for an empty list as well.
bool AllUnreadable(QList<UnreadableFile> const& files)
{
    return std::all_of(files.begin(), files.end(),
                       [](UnreadableFile const& file) { return file.kind == NotAddedKind::Unreadable; });
}

// The heading fits every reason it heads: the read-permission one only when no file is refused for
// what it is (a folder, a name that is no UTF-8).
char const* Heading(QList<UnreadableFile> const& files, bool none)
{
    if (AllUnreadable(files))
        return none ? UNREADABLE_ALL : UNREADABLE_FOUND;
    return none ? NOT_ADDED_ALL : NOT_ADDED_FOUND;
}

} // namespace

// Works in two passes: the first rules out undecodable names and unreadable folders without
// opening any file, the second opens each file that is left. Readable files keep their input
// order, while the others are listed with the findings of the first pass before those of the
// second.
ReadableCheck CheckFilesReadableWithReasons(QList<QString> const& files)
{
    QSet<QString> unreadableFolders;
    ReadableCheck check;
    for (auto const& file : files) {
        if (LostInDecoding(file)) {
            check.unreadable.append(Refused(file, TranslateUtils(REASON_NAME_NOT_UTF8)));
            continue;
        }
        auto const folder = QFileInfo(file).dir().absolutePath();
        // A folder found unreadable is remembered, so its other files are turned down without a
        // new test; a readable folder is tested again for each of its files.
        if (unreadableFolders.contains(folder) || !CanReadFileIn(folder)) {
            unreadableFolders.insert(folder);
            check.unreadable.append(Unreadable(file, TranslateUtils(REASON_FOLDER_UNREADABLE)));
            continue;
        }
        check.readable.append(file);
    }
    // The survivors of the first pass are moved aside so that check.readable can be filled anew
    // with those that pass the second.
    QList<QString> kept;
    kept.swap(check.readable);
    for (auto const& file : kept) {
        if (auto why = WhyNotReadable(file))
            check.unreadable.append(std::move(*why));
        else
            check.readable.append(file);
    }
    return check;
}

QList<QString> CheckFilesReadable(QList<QString> const& files)
{
    return CheckFilesReadableWithReasons(files).readable;
}

// Puts one "path: reason" line per file into the details of the box. The flag none tells whether
// no file at all is left to add and selects between the "All" or "None" and the "Some" wording.
QMessageBox::StandardButton ShowUnreadableFiles(QList<UnreadableFile> const& unreadable, bool none,
                                                QMessageBox::StandardButtons buttons)
{
    QStringList lines;
    for (auto const& file : unreadable)
        lines.append(QDir::toNativeSeparators(file.path) + ": " + file.reason);
    AlertBox box(AlertBox::Warning, TranslateUtils(ATTENTION), TranslateUtils(Heading(unreadable, none)), buttons,
                 App::Application::GetMainWindow(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.GetMessageBox().setDetailedText(lines.join('\n'));
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    return box.Exec();
}

QList<QString> CheckFilesReadableDialog(QList<QString> const& files)
{
    auto const check = CheckFilesReadableWithReasons(files);
    // With nothing to report no box appears; an empty input also ends here and returns an empty
    // list.
    if (check.unreadable.isEmpty())
        return check.readable;
    for (auto const& file : check.unreadable)
        LOG(WARNING) << "Not added: " << file.path.toStdString() << ": " << file.reason.toStdString();
    // With no readable file there is nothing to decide, so the box offers only OK and the answer
    // is ignored.
    if (check.readable.isEmpty()) {
        ShowUnreadableFiles(check.unreadable, true, QMessageBox::Ok);
        return {};
    }
    auto const answer = ShowUnreadableFiles(check.unreadable, false, QMessageBox::Ok | QMessageBox::Cancel);
    // OK goes on with the readable files alone; any other answer adds nothing.
    return answer == QMessageBox::Ok ? check.readable : QList<QString>();
}

QList<QPair<QString, QString>> CheckFilesToCopyBeforeAddDialog(QList<QString> const& files)
{
    return CheckRemovableFilesBeforeAddDialog(files);
}

// Carries out the plan in order, and a failed copy does not stop the rest. For the pairs ("",
// "/a/1.jpg") and ("/usb/2.jpg", "/a/2.jpg"), both destinations end up in added if the copy works;
// otherwise the second pair goes to failed.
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
