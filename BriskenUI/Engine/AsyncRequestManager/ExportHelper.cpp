/*
 * Turns catalogue records and a chosen folder into pairs of source and target paths, and makes the
 * folders these need. The interactive GetExportInfo loops over the folder dialog and calls the
 * overload without dialogs, which plans photos or albums, checks the disk space and drops targets
 * that exist. Planning albums fills m_directories, which CreateExportDirectories reads later, so a
 * plan has to be generated before its folders are made. MakePathsUnique comes last and settles the
 * final target names. No file is copied here.
 */
#include "BriskenUI/Engine/AsyncRequestManager/ExportHelper.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/FileSystemChecks.h"
#include "Oskelt/StandardDialogs.h"

#include "Quolm/Application.h"

#include "SorventUtil/StandardFolders.h"
#include "SorventUtil/StyleAlertBox.h"

#include "Velmora/Exception.h"

#include <QDir>
#include <QFileInfo>

#include <glog/logging.h>

#include <set>

namespace Kelvor::Brisken {
namespace {

QString const LAST_USED_EXPORT_DIRECTORY = QStringLiteral("lastUsedExportDirectory");

QString ChangeDirectoryText()
{
    return QObject::tr("Do you want to change export directory?");
}

// Caps the size at INT64_MAX, because a larger value would turn negative and raise the remaining
// space when it is subtracted.
std::int64_t SignedSize(unsigned long long size)
{
    return size > static_cast<unsigned long long>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(size);
}

// Makes the default pictures folder when it is missing, and falls back to it when there is no
// settings manager.
QString StartFolder()
{
    QString const pictures = Sorvent::DefaultPicturesDirectory();
    if (!QDir(pictures).exists())
        QDir().mkpath(pictures);
    auto const settings = App::Application::GetSettingsManager();
    if (!settings)
        return pictures;
    return QString::fromUtf8(settings->Read(LAST_USED_EXPORT_DIRECTORY, pictures.toUtf8()).toByteArray());
}

void RememberFolder(QString const& folder)
{
    if (auto const settings = App::Application::GetSettingsManager())
        settings->Write(LAST_USED_EXPORT_DIRECTORY, folder.toUtf8());
}

// The error text when a copy cannot be made in the folder; empty when it can.
QString FolderError(QString const& folder)
{
    // Tested first, so that a missing folder is not reported as a lack of permission.
    if (!QFileInfo(folder).isDir())
        return QObject::tr("The folder \"%1\" does not exist.").arg(folder);
    if (!Util::CanCreateFileIn(folder))
        return QObject::tr("You have no permission to write to \"%1\".").arg(folder);
    return {};
}

// Lower-cases the whole path, folders included, so that targets which differ only in case get the
// same key.
QString UniqueKey(ioPath const& path)
{
    return QDir::cleanPath(path.toQString()).toLower();
}

// Also a file whose name differs only in case, which is the same file on many file systems.
bool TargetTaken(ioPath const& path)
{
    QFileInfo const info(path.toQString());
    if (info.exists())
        return true;
    // Hidden entries are listed too, because their names would collide just the same.
    QStringList const entries = info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return entries.contains(info.fileName(), Qt::CaseInsensitive);
}

// Puts the counter before the extension: "photo.jpg" with 2 gives "photo(2).jpg". A name without a
// dot, or one that ends in a dot, gets no extension, so "photo" gives "photo(2)".
ioPath Numbered(ioPath const& target, int counter)
{
    QFileInfo const info(target.toQString());
    QString const suffix = info.suffix();
    QString name = info.baseName() + "(" + QString::number(counter) + ")";
    if (!info.fileName().endsWith('.') && info.fileName().contains('.'))
        name += "." + suffix;
    return FromQString(info.dir().filePath(name));
}

} // namespace

ExportHelper::ExportHelper(std::shared_ptr<IDataSource> const& dataSource) : m_dataSource(dataSource)
{}

QString ExportHelper::SafeFolderName(QString const& name)
{
    QString safe;
    safe.reserve(name.size());
    for (QChar const c : name) {
        if (c == '/' || c == '\\')
            safe += '_';
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            safe += ' ';
        else
            safe += c;
    }
    // Cutting comes before trimming, so that a blank left at the cut goes as well. A name of
    // blanks only ends up empty and becomes "_"; ".." becomes "_..", which no longer means the
    // parent folder.
    safe = safe.left(MAX_NAME_LENGTH).trimmed();
    if (safe.isEmpty() || safe == "." || safe == "..")
        safe = "_" + safe;
    return safe;
}

bool ExportHelper::Ask(QString const& title, QString const& text) const
{
    Util::AlertBox box(Util::AlertBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                       App::Application::GetMainWindow());
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    return box.Exec() == QMessageBox::Ok;
}

ExportInfo ExportHelper::GetExportInfo(DataModels const& records)
{
    // Each pass handles one choice of folder: "continue" opens the dialog again, and every return
    // ends the planning.
    for (;;) {
        QString const folder = Gui::StandardDialogs::getExistingDirectory(App::Application::GetMainWindow(),
                                                                          QObject::tr("Choose destination directory"),
                                                                          StartFolder(), QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return {};
        QString const error = FolderError(folder);
        if (!error.isEmpty()) {
            if (Ask(QObject::tr("Directory permission error"), error + "\n" + ChangeDirectoryText()))
                continue;
            return {};
        }
        // Stored before the plan is made, so that a dialog reopened for lack of space or for
        // matching files starts in this folder. A folder that failed the check above is not
        // remembered.
        RememberFolder(folder);
        ExportInfo plan = GetExportInfo(folder, records);
        if (plan.status == ExportInfo::NoSpace) {
            if (Ask(QObject::tr("Not enough disk space"),
                    QString("%1\n%2").arg(QObject::tr("Not enough disk space."), ChangeDirectoryText())))
                continue;
            return {};
        }
        // Ok goes on with the files that are left in the plan; Cancel leads to the offer of
        // another folder.
        if (plan.status == ExportInfo::Matched &&
            !Ask(QObject::tr("Matching error"), QObject::tr("Continue without export matched photos?"))) {
            if (Ask(QObject::tr("Change export directory"), ChangeDirectoryText()))
                continue;
            return {};
        }
        // The plan returned here has no items, but it still hands over the folders made before the
        // failure, so that the caller knows of them.
        if (!PrepareFolders(plan))
            return {ExportInfo{{}, {}, ExportInfo::Ready, std::move(plan.createdDirectories)}};
        return plan;
    }
}

// False, after telling the user, when a folder of the plan cannot be made.
bool ExportHelper::PrepareFolders(ExportInfo& plan) const
{
    try {
        // Fills the plan's own list directly, so that folders made before an exception stay
        // recorded in it.
        CreateExportDirectories(plan.createdDirectories);
    } catch (Core::CoreException const& e) {
        std::string const text = DescriptionOrDefault(e);
        LOG(WARNING) << text;
        Util::AlertBox box(Util::AlertBox::Warning, QObject::tr("Export error"), QString::fromStdString(text),
                           QMessageBox::Ok, App::Application::GetMainWindow());
        Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
        box.Exec();
        return false;
    }
    MakePathsUnique(plan.items);
    return true;
}

ExportInfo ExportHelper::GetExportInfo(QString const& folder, DataModels const& records)
{
    // The dialog loop can plan several times with one helper; folders of a rejected choice must
    // not be created later.
    m_directories.clear();
    ExportInfo plan;
    plan.targetDirectory = folder;
    if (records.empty())
        return plan;
    // The first record decides for the whole list. A type that is none of the three leaves a plan
    // without items whose status is Ready.
    ItemType const type = records.front().type;
    if (type == ItemType::Album || type == ItemType::Place)
        plan = GenerateAlbumsExportInfo(folder, records);
    else if (type == ItemType::Photo)
        plan = GeneratePhotosExportInfo(folder, records);
    // A plan that does not fit is not filtered, so NoSpace is never replaced by Matched.
    if (plan.status == ExportInfo::Ready && DeleteExisted(plan.items))
        plan.status = ExportInfo::Matched;
    return plan;
}

ExportInfo ExportHelper::GeneratePhotosExportInfo(QString const& folder, DataModels const& records) const
{
    ExportInfo plan;
    plan.targetDirectory = folder;
    std::int64_t remaining = Util::GetAvailableDiskSpace(FromQString(folder));
    for (auto const& record : records) {
        ioPath const target = FromQString(QDir(folder).filePath(QFileInfo(record.path.toQString()).fileName()));
        plan.items.emplace_back(record, ExportPairs{{record.path, target}});
        // With 100 bytes free, files of 60 and 50 bytes leave 40 and then -10, which gives
        // NoSpace; ending at exactly 0 still counts as enough.
        remaining -= SignedSize(record.file_size);
    }
    plan.status = remaining < 0 ? ExportInfo::NoSpace : ExportInfo::Ready;
    return plan;
}

ExportInfo ExportHelper::GenerateAlbumsExportInfo(QString const& folder, DataModels const& records)
{
    ExportInfo plan;
    plan.targetDirectory = folder;
    std::int64_t remaining = Util::GetAvailableDiskSpace(FromQString(folder));
    for (auto const& record : records) {
        QString const albumFolder = QDir(folder).filePath(SafeFolderName(record.name));
        // Noted even when the album turns out to have no files, so an empty album still gets its
        // folder.
        m_directories.push_back(albumFolder);
        ExportPairs pairs;
        for (auto const& child : m_dataSource->GetChildDataSimple(record.id, false)) {
            QString const name = QFileInfo(child.path.toQString()).fileName();
            pairs.emplace_back(child.path, FromQString(QDir(albumFolder).filePath(name)));
            remaining -= SignedSize(child.file_size);
        }
        plan.items.emplace_back(record, std::move(pairs));
    }
    plan.status = remaining < 0 ? ExportInfo::NoSpace : ExportInfo::Ready;
    return plan;
}

// A record that loses all its files stays in the list with no pairs.
bool ExportHelper::DeleteExisted(ExportItems& items) const
{
    bool dropped = false;
    for (auto& item : items) {
        auto& pairs = item.second;
        auto const kept = std::remove_if(pairs.begin(), pairs.end(),
                                         [](auto const& pair) { return QFileInfo::exists(pair.second.toQString()); });
        dropped = dropped || kept != pairs.end();
        pairs.erase(kept, pairs.end());
    }
    return dropped;
}

// Lists only folders that were made here, which keeps the user's existing folders apart from new
// ones. When two albums share a folder name, the second finds the folder present and does not list
// it again.
void ExportHelper::CreateExportDirectories(std::vector<QString>& created) const
{
    for (auto const& folder : m_directories) {
        if (QDir(folder).exists())
            continue;
        if (!QDir().mkpath(folder))
            throw Core::CoreException() << TagDescription(
                QObject::tr("Cannot create the folder \"%1\".").arg(folder).toStdString());
        created.push_back(folder);
    }
}

// Names are settled in plan order: of three photos called "a.jpg" from different folders, the
// first keeps its name and the others become "a(1).jpg" and "a(2).jpg".
void ExportHelper::MakePathsUnique(ExportItems& items) const
{
    std::set<QString> keys;
    for (auto& item : items)
        for (auto& pair : item.second) {
            ioPath candidate = pair.second;
            // The counter is applied to the planned name, not to the last candidate, so that no
            // "a(1)(2).jpg" arises.
            for (int counter = 1; keys.count(UniqueKey(candidate)) || TargetTaken(candidate); ++counter)
                candidate = Numbered(pair.second, counter);
            pair.second = candidate;
            keys.insert(UniqueKey(candidate));
        }
}

} // namespace Kelvor::Brisken
