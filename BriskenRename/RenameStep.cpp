#include "BriskenRename/RenameStep.h"

#include "BriskenInt/DataModel.h"

#include "BriskenRename/RenameJournal.h"

#include "BriskenUtil/Util/Rename.h"

#include "SorventUtil/PlatformFileName.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QDateTime>

#include <climits>
#include <optional>

namespace Kelvor::Brisken::Detail {

namespace {

bool IsSameName(ioPath const& a, ioPath const& b)
{
    return Sorvent::GetPlatformFileName(a.utf8string()) == Sorvent::GetPlatformFileName(b.utf8string());
}

ioPath Candidate(RenameItem const& item, Sorvent::RenameSettings const& settings)
{
    return FromQString(settings(item.path.toQString(), item.date));
}

// True when the name may be given; otherwise the refusal is logged with its reason.
bool Accepted(ioPath const& from, ioPath const& to)
{
    QString const refusal = RefusalOf(to, from);
    if (refusal.isNull())
        return true;
    // A NUL would cut the text of the log line; it is shown as an escape.
    QByteArray name = to.toQString().toUtf8();
    name.replace('\0', "\\0");
    LOG(ERROR) << "Cannot rename " << from.utf8string() << " to " << name.toStdString() << ": "
               << refusal.toStdString();
    return false;
}

// The first candidate at which no file exists, or nothing when every candidate tried is taken or
// leaves the folder.
std::optional<ioPath> FreeCandidate(RenameItem const& item, ioPath candidate, Sorvent::RenameSettings const& settings)
{
    ioPath base = candidate;
    base.replace_extension();
    for (std::size_t n = 1; candidate.exists(); ++n) {
        if (n > MAX_COLLISION_CANDIDATES) {
            LOG(ERROR) << "Cannot rename " << item.path.utf8string() << ": no free name after "
                       << MAX_COLLISION_CANDIDATES << " candidates";
            return std::nullopt;
        }
        candidate =
            settings.IsMutable()
                ? Candidate(item, settings)
                : ioPath(base.utf8string() + "(" + std::to_string(n) + ")" + candidate.extension().utf8string());
        if (!Accepted(item.path, candidate))
            return std::nullopt;
    }
    return candidate;
}

bool Move(IFileAccessLocker& locker, ioPath const& from, ioPath const& to)
{
    try {
        Util::Rename(locker, from, to, Util::RenameMode::NoReplace);
        return to.exists();
    } catch (Util::ExceptionRename const& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
        return false;
    }
}

// The host could not take the new name in: the file goes back, so that its record still names it.
void MoveBack(IFileAccessLocker& locker, ioPath const& from, ioPath const& to)
{
    if (!Move(locker, to, from))
        LOG(ERROR) << "Cannot move " << to.utf8string() << " back to " << from.utf8string();
}

bool Step(Ambrel::ISQLTransaction& transaction, RenameItem const& item, Sorvent::RenameSettings const& settings,
          IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
{
    RenameItem reported = item;
    ioPath candidate = Candidate(item, settings);
    if (!IsSameName(candidate, item.path)) {
        if (!Accepted(item.path, candidate))
            return false;
        auto const free = FreeCandidate(item, candidate, settings);
        if (!free)
            return false;
        candidate = *free;
    }
    reported.path = candidate;
    if (IsSameName(candidate, item.path)) {
        LOG(WARNING) << item.path.utf8string() << " not renamed cause the same name";
        return false;
    }
    if (candidate.exists()) {
        LOG(ERROR) << "Cannot rename " << item.path.utf8string() << ": " << candidate.utf8string() << "already exists";
        return false;
    }
    if (journal)
        journal->Add(item, candidate);
    bool const renamed = Move(locker, item.path, candidate);
    if (renamed)
        VLOG(30) << "Rename " << item.path.utf8string() << " to " << candidate.utf8string() << " done";
    else
        LOG(ERROR) << "Rename " << item.path.utf8string() << " to " << candidate.utf8string() << " failed";
    try {
        callback.RenameProcess(transaction, reported, !renamed);
    } catch (std::exception const&) {
        if (renamed)
            MoveBack(locker, item.path, candidate);
        throw;
    }
    if (renamed)
        undo.AddFileRename(RecordBefore(item, candidate), candidate);
    return renamed;
}

} // namespace

bool IsValidFileName(QString const& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (QChar const c : name) {
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return name.toUtf8().size() <= NAME_MAX;
}

QString RefusalOf(ioPath const& candidate, ioPath const& current)
{
    std::string const& text = candidate.utf8string();
    std::string const& old = current.utf8string();
    std::size_t const slash = old.rfind('/');
    std::string const folder = slash == std::string::npos ? std::string() : old.substr(0, slash + 1);
    if (text.compare(0, folder.size(), folder) != 0)
        return "the new name leaves the photo's folder";
    QString const name = QString::fromStdString(text.substr(folder.size()));
    if (name.isEmpty())
        return "the new name is empty";
    if (name == "." || name == "..")
        return "the new name is \"" + name + "\", which names a folder";
    if (name.contains(QChar(0)))
        return "the new name holds a NUL character";
    if (name.contains('/') || name.contains('\\'))
        return "the new name holds a path separator";
    if (name.startsWith('.') && !QString::fromStdString(old.substr(folder.size())).startsWith('.'))
        return "the new name starts with a dot, which would hide the photo";
    if (!IsValidFileName(name))
        return "the new name holds a control character or is too long";
    return {};
}

bool IsInFolderOf(ioPath const& candidate, ioPath const& current)
{
    return RefusalOf(candidate, current).isNull();
}

DataModel RecordBefore(RenameItem const& item, ioPath const& newPath)
{
    return DataModel(QString::fromStdString(item.path.stem().utf8string()), QString::fromStdString(item.id),
                     ItemType::Photo, item.path, item.date, newPath.file_size(),
                     DataModel::GeoInfo(item.geoPlaceId, QString(), QString()), QDateTime());
}

bool WorkImpl(Ambrel::ISQLTransaction& transaction, RenameItem const& item, Sorvent::RenameSettings const& settings,
              IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker, RenameJournal* journal)
{
    try {
        return Step(transaction, item, settings, callback, undo, locker, journal);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot rename: " << e.what() << "\n" << boost::diagnostic_information(e);
        return false;
    }
}

} // namespace Kelvor::Brisken::Detail
