#include "BriskenRename/RenameStep.h"

#include "BriskenInt/DataModel.h"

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

void RefuseName(ioPath const& from, ioPath const& to)
{
    LOG(ERROR) << "Cannot rename " << from.utf8string() << ": the new name " << to.utf8string()
               << " is not a valid name in the photo's folder";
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
        if (!IsInFolderOf(candidate, item.path)) {
            RefuseName(item.path, candidate);
            return std::nullopt;
        }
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

DataModel Before(RenameItem const& item, ioPath const& newPath)
{
    return DataModel(QString::fromStdString(item.path.stem().utf8string()), QString::fromStdString(item.id),
                     ItemType::Photo, item.path, item.date, newPath.file_size(),
                     DataModel::GeoInfo(item.geoPlaceId, QString(), QString()), QDateTime());
}

bool Step(Ambrel::ISQLTransaction& transaction, RenameItem const& item, Sorvent::RenameSettings const& settings,
          IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker)
{
    RenameItem reported = item;
    ioPath candidate = Candidate(item, settings);
    if (!IsSameName(candidate, item.path)) {
        if (!IsInFolderOf(candidate, item.path)) {
            RefuseName(item.path, candidate);
            return false;
        }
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
        undo.AddFileRename(Before(item, candidate), candidate);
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

bool IsInFolderOf(ioPath const& candidate, ioPath const& current)
{
    std::string const& text = candidate.utf8string();
    std::string const& old = current.utf8string();
    std::size_t const slash = old.rfind('/');
    std::string const folder = slash == std::string::npos ? std::string() : old.substr(0, slash + 1);
    if (text.compare(0, folder.size(), folder) != 0)
        return false;
    return IsValidFileName(QString::fromStdString(text.substr(folder.size())));
}

bool WorkImpl(Ambrel::ISQLTransaction& transaction, RenameItem const& item, Sorvent::RenameSettings const& settings,
              IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker)
{
    try {
        return Step(transaction, item, settings, callback, undo, locker);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot rename: " << e.what() << "\n" << boost::diagnostic_information(e);
        return false;
    }
}

} // namespace Kelvor::Brisken::Detail
