/*
 * Checks whether photos can be written before a tool changes them. The flags in the mode choose
 * among the disk space, folder and file checks, which run in that order and stop at the first
 * failure; that check leaves its flag and a translated message in the shared Result. The dialog
 * functions wrap these checks and the separate format check, turning their answer into a box and a
 * go or no-go for the caller.
 */
#include "BriskenUtil/Util/CheckSaveAvailable.h"

#include "AmbrelInt/FormatHelper.h"
#include "Oskelt/FileSystemChecks.h"
#include "Quolm/Application.h"
#include "SorventUtil/StyleAlertBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <map>
#include <memory>
#include <set>

namespace Kelvor::Util {

// These constants hold the English source text: QT_TRANSLATE_NOOP only marks it for extraction.
// The translation is looked up when a message is built, so it follows the translators installed at
// that moment.
char const* const ATTENTION = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "Attention");
char const* const NOT_ENOUGH_DISK_SPACE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "There is not enough space on the disk %1");
char const* const NO_PERMISSION_TO_WRITE_TO_FOLDER =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "You do not have permission to edit files in this folder: %1");
char const* const NO_PERMISSION_TO_EDIT_FILE =
    QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "You do not have permission to edit file: %1");
char const* const READ_ONLY_FORMATS_FOUND = QT_TRANSLATE_NOOP(
    "Kelvor::Brisken::Utils",
    "Some of the selected photos are in read-only formats (for example, %1). They will be converted to JPG or PNG "
    "after applying the tool.");
char const* const READ_ONLY_FORMAT_FOUND = QT_TRANSLATE_NOOP(
    "Kelvor::Brisken::Utils",
    "The selected photo is in read-only formats (%1). It will be converted to JPG or PNG after applying the tool.");

namespace {

using Brisken::DataModel;
using Result = std::pair<CheckSaveAvailableMode, QString>;

// The mount point that holds the item's file, found from its nearest existing folder.
ioPath VolumeOf(ioPath const& path)
{
    // The target folder may not exist yet, so the loop climbs to the nearest ancestor that does:
    // with only /data present, /data/new/sub/a.jpg is judged by /data. The comparison with the
    // root path ends the climb, since the root is its own parent.
    QString folder = QFileInfo(path.toQString()).absolutePath();
    while (!folder.isEmpty() && !QFileInfo::exists(folder) && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    QStorageInfo const storage(folder);
    if (storage.isValid() && !storage.rootPath().isEmpty())
        return FromQString(storage.rootPath());
    return path.root_path();
}

bool CheckDiskSpace(std::vector<DataModel> const& items, Result& result)
{
    // Sizes are summed per volume because files can fit one by one but not together: 3 GB and 2 GB
    // on the same disk need 5 GB. A total that exactly equals the free space passes.
    std::map<ioPath, std::uint64_t> volumes;
    for (auto const& item : items)
        volumes[VolumeOf(item.path)] += item.file_size;
    for (auto const& [volume, needed] : volumes) {
        auto const available = GetAvailableDiskSpace(volume);
        if (available > 0 && needed > static_cast<std::uint64_t>(available)) {
            result = {DiskSpace, TranslateUtils(NOT_ENOUGH_DISK_SPACE).arg(volume.toQString())};
            return false;
        }
    }
    return true;
}

bool CheckFolders(std::vector<DataModel> const& items, Result& result)
{
    // The set makes the probe run once per folder, however many photos share it. It is also
    // sorted, so the folder named in the message is the first failing one in name order, not in
    // item order.
    std::set<QString> folders;
    for (auto const& item : items)
        folders.insert(item.path.parent_path().toQString());
    for (auto const& folder : folders) {
        if (!CanCreateFileIn(folder)) {
            result = {FolderWritable, TranslateUtils(NO_PERMISSION_TO_WRITE_TO_FOLDER).arg(folder)};
            return false;
        }
    }
    return true;
}

bool FileOpensForWriting(ioPath const& path)
{
    // This test must come before fopen: it fails for a missing file, which append mode would
    // otherwise create.
    if (!QFileInfo(path.toQString()).permission(QFile::WriteUser))
        return false;
    // Append mode opens for writing without truncating; "w" would empty the photo. The shared_ptr
    // runs its deleter even on a null pointer, which is why FClose has to accept one.
    std::shared_ptr<std::FILE> file(std::fopen(path.utf8string().c_str(), "ab"), &FClose);
    return file != nullptr;
}

bool CheckFiles(std::vector<DataModel> const& items, Result& result)
{
    for (auto const& item : items) {
        // Lost items are passed over here only; the disk space and folder checks still count them.
        if (item.IsLost())
            continue;
        if (!FileOpensForWriting(item.path)) {
            result = {FileWritable, TranslateUtils(NO_PERMISSION_TO_EDIT_FILE).arg(item.path.toQString())};
            return false;
        }
    }
    return true;
}

} // namespace

QString TranslateUtils(char const* text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and returns the English text.
    return QCoreApplication::translate("Kelvor::Brisken::Utils", text);
}

void FClose(std::FILE* file)
{
    if (file)
        std::fclose(file);
}

std::pair<CheckSaveAvailableMode, QString> CheckSaveAvailable(std::vector<DataModel> const& items,
                                                              CheckSaveAvailableMode mode)
{
    // None with an empty text is the success value, so an empty item list passes whatever the
    // mode. A mode of 5 (DiskSpace | FileWritable) skips the folder check.
    Result result{None, QString()};
    if ((mode & DiskSpace) && !CheckDiskSpace(items, result))
        return result;
    if ((mode & FolderWritable) && !CheckFolders(items, result))
        return result;
    if ((mode & FileWritable) && !CheckFiles(items, result))
        return result;
    return result;
}

QMessageBox::StandardButton ShowWarningBox(AlertBox::Level level, QString const& text,
                                           QMessageBox::StandardButtons buttons)
{
    AlertBox box(level, TranslateUtils(ATTENTION), text, buttons, App::Application::GetMainWindow(),
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    return box.Exec();
}

bool CheckSaveAvailableDialog(std::vector<DataModel> const& items, CheckSaveAvailableMode mode)
{
    auto const [failed, message] = CheckSaveAvailable(items, mode);
    if (failed == None)
        return true;
    // The box offers only OK: a failed check cannot be overridden, so the answer is ignored.
    ShowWarningBox(AlertBox::Question, message, QMessageBox::Ok);
    return false;
}

std::pair<bool, QString> CheckFormatsWritable(std::vector<DataModel> const& items)
{
    using Ambrel::FormatHelper;
    // This name stays in the message when the item that stops the loop has an extension without a
    // description; a read-only format replaces it with its own name.
    std::string shown = FormatHelper::FORMAT_RAW;
    bool writable = true;
    for (auto const& item : items) {
        auto const description =
            FormatHelper::GetFormatDescriptionForExtension(item.path.extension().utf8string(), false);
        if (!description.name.empty() && description.readOnly)
            shown = description.name;
        if (description.readOnly || description.name.empty()) {
            writable = false;
            break;
        }
    }
    // The wording depends on how many items were selected, not on how many are read-only. The text
    // is built even when all formats are writable, so callers must look at the flag first.
    auto const text = items.size() > 1 ? READ_ONLY_FORMATS_FOUND : READ_ONLY_FORMAT_FOUND;
    return {writable, TranslateUtils(text).arg(QString::fromStdString(shown))};
}

bool CheckFormatsWritableDialog(std::vector<DataModel> const& items)
{
    auto const [writable, message] = CheckFormatsWritable(items);
    if (writable)
        return true;
    // Any result other than OK counts as declining the conversion.
    return ShowWarningBox(AlertBox::Warning, message, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace Kelvor::Util
