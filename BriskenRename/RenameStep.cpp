/*
 * Takes a run of photos from a rule to renamed files in three passes that share one list of
 * attempts. The first picks the names and moves nothing, keeping in PlannedNames what earlier
 * picks take and free. The second writes the moves to the journal, if there is one, then moves the
 * files and marks each attempt that worked. The third tells the host and the undo item, and takes
 * a moved file back when the host throws for it. The order is fixed, since each pass relies on
 * what the one before left in the attempts.
 */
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
#include <string>
#include <unordered_set>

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

// The names that the planned moves of a run take and give up, so that each name of the run is picked
// as if the earlier moves were done.
class PlannedNames {
public:
    // A taken name wins over a freed one. After a.jpg to b.jpg is planned, a.jpg counts as free
    // although its file is still on disk; once c.jpg is planned to a.jpg, that name is in both
    // sets and must be refused to a third photo.
    bool IsTaken(ioPath const& path) const
    {
        std::string const& key = path.utf8string();
        if (m_taken.count(key) != 0)
            return true;
        return m_freed.count(key) == 0 && path.exists();
    }

    void Plan(ioPath const& from, ioPath const& to)
    {
        m_taken.insert(to.utf8string());
        m_freed.insert(from.utf8string());
    }

private:
    std::unordered_set<std::string> m_taken;
    std::unordered_set<std::string> m_freed;
};

// The first candidate that no file and no earlier move of the run takes, or nothing when every
// candidate tried is taken or leaves the folder.
std::optional<ioPath> FreeCandidate(RenameItem const& item, ioPath candidate, Sorvent::RenameSettings const& settings,
                                    PlannedNames const& names)
{
    // The first candidate without its extension is kept apart so that the numbers do not pile up:
    // x.jpg gives x(1).jpg, then x(2).jpg, not x(1)(2).jpg.
    ioPath base = candidate;
    base.replace_extension();
    // The first candidate and up to 1000 others are tested; at n = 1001 the search gives up.
    for (std::size_t n = 1; names.IsTaken(candidate); ++n) {
        if (n > MAX_COLLISION_CANDIDATES) {
            LOG(ERROR) << "Cannot rename " << item.path.utf8string() << ": no free name after "
                       << MAX_COLLISION_CANDIDATES << " candidates";
            return std::nullopt;
        }
        candidate =
            settings.IsMutable()
                ? Candidate(item, settings)
                : ioPath(base.utf8string() + "(" + std::to_string(n) + ")" + candidate.extension().utf8string());
        // Each new candidate is checked again, as the number can make a name too long: with a
        // NAME_MAX of 255, 253 bytes plus (1) come to 256. A refusal ends the search.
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
    // The arguments keep the order of the first move and are swapped here. The way back replaces
    // nothing either, so if another file holds the old name by then, this one keeps its new name.
    if (!Move(locker, to, from))
        LOG(ERROR) << "Cannot move " << to.utf8string() << " back to " << from.utf8string();
}

std::optional<ioPath> PlanOne(RenameItem const& item, Sorvent::RenameSettings const& settings,
                              PlannedNames const& names)
{
    ioPath candidate = Candidate(item, settings);
    // The photo's own name must skip the search: its file exists, so IsTaken would call the name
    // taken and x.jpg would become x(1).jpg.
    if (!IsSameName(candidate, item.path)) {
        if (!Accepted(item.path, candidate))
            return std::nullopt;
        auto const free = FreeCandidate(item, candidate, settings, names);
        if (!free)
            return std::nullopt;
        candidate = *free;
    }
    if (IsSameName(candidate, item.path)) {
        LOG(WARNING) << item.path.utf8string() << " not renamed cause the same name";
        return std::nullopt;
    }
    if (names.IsTaken(candidate)) {
        LOG(ERROR) << "Cannot rename " << item.path.utf8string() << ": " << candidate.utf8string() << "already exists";
        return std::nullopt;
    }
    return candidate;
}

void LogFailure(std::exception const& e)
{
    LOG(ERROR) << "Cannot rename: " << e.what() << "\n" << boost::diagnostic_information(e);
}

// Tells the host of one attempt; false when the host failed and the file went back.
bool ReportOne(Ambrel::ISQLTransaction& transaction, RenameAttempt const& attempt, IRenameCallback& callback,
               IFileAccessLocker& locker)
{
    // The host is given the new path even when the move failed; the flag passed with it, true for
    // a failed move, tells the two apart.
    RenameItem reported = attempt.item;
    reported.path = attempt.newPath;
    try {
        callback.RenameProcess(transaction, reported, !attempt.moved);
        return true;
    } catch (std::exception const& e) {
        if (attempt.moved)
            MoveBack(locker, attempt.item.path, attempt.newPath);
        LogFailure(e);
        return false;
    }
}

// Tells the host of the run's moved files at once; false when it is to be told of them one by one.
bool ReportMoved(Ambrel::ISQLTransaction& transaction, std::vector<RenameAttempt> const& attempts,
                 IRenameCallback& callback)
{
    std::vector<RenameItem> moved;
    for (auto const& attempt : attempts) {
        if (!attempt.moved)
            continue;
        moved.push_back(attempt.item);
        moved.back().path = attempt.newPath;
    }
    if (moved.empty())
        return false;
    // A throw here moves no file back: false makes ReportRun tell the host photo by photo, so that
    // only the photos it then fails on go back.
    try {
        return callback.RenameProcessRun(transaction, moved);
    } catch (std::exception const& e) {
        LOG(WARNING) << "The rows of a run of renamed photos are written one by one: " << e.what();
        return false;
    }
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
    // The limit is in bytes, not characters: 128 letters é take 256 bytes in UTF-8 and are too
    // long where NAME_MAX is 255.
    return name.toUtf8().size() <= NAME_MAX;
}

QString RefusalOf(ioPath const& candidate, ioPath const& current)
{
    std::string const& text = candidate.utf8string();
    std::string const& old = current.utf8string();
    std::size_t const slash = old.rfind('/');
    // The folder keeps its slash, so that /p/ab/y.jpg does not pass as a name in /p/a/. A deeper
    // name such as /p/a/b/y.jpg passes the prefix test and is refused below for its separator.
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
    // A null string, not merely an empty one, is what callers take as acceptance.
    return {};
}

bool IsInFolderOf(ioPath const& candidate, ioPath const& current)
{
    return RefusalOf(candidate, current).isNull();
}

// Call it only after the move: the size is read from the file under its new path, while the name
// and path recorded are the old ones.
DataModel RecordBefore(RenameItem const& item, ioPath const& newPath)
{
    return DataModel(QString::fromStdString(item.path.stem().utf8string()), QString::fromStdString(item.id),
                     ItemType::Photo, item.path, item.date, newPath.file_size(),
                     DataModel::GeoInfo(item.geoPlaceId, QString(), QString()), QDateTime());
}

std::vector<RenameAttempt> PlanRun(std::vector<RenameItem> const& items, Sorvent::RenameSettings const& settings)
{
    std::vector<RenameAttempt> attempts;
    attempts.reserve(items.size());
    PlannedNames names;
    for (auto const& item : items) {
        // A throw drops this photo only. Its name is then not planned as freed, so later photos
        // still find it taken.
        try {
            auto const newPath = PlanOne(item, settings, names);
            if (!newPath)
                continue;
            names.Plan(item.path, *newPath);
            attempts.push_back({item, *newPath, false});
        } catch (std::exception const& e) {
            LogFailure(e);
        }
    }
    return attempts;
}

void MoveRun(std::vector<RenameAttempt>& attempts, IFileAccessLocker& locker, RenameJournal* journal)
{
    if (journal) {
        std::vector<RenameJournal::Move> moves;
        moves.reserve(attempts.size());
        for (auto const& attempt : attempts)
            moves.push_back({attempt.item, attempt.newPath});
        journal->Add(moves);
    }
    // The order of the plan must be kept, since a file may take a name that an earlier one gives
    // up. If a.jpg fails to leave, a later move of c.jpg to a.jpg fails too, as nothing is
    // replaced.
    for (auto& attempt : attempts) {
        attempt.moved = Move(locker, attempt.item.path, attempt.newPath);
        if (attempt.moved)
            VLOG(30) << "Rename " << attempt.item.path.utf8string() << " to " << attempt.newPath.utf8string()
                     << " done";
        else
            LOG(ERROR) << "Rename " << attempt.item.path.utf8string() << " to " << attempt.newPath.utf8string()
                       << " failed";
    }
}

std::size_t ReportRun(Ambrel::ISQLTransaction& transaction, std::vector<RenameAttempt> const& attempts,
                      IRenameCallback& callback, IUndo& undo, IFileAccessLocker& locker)
{
    bool const taken = ReportMoved(transaction, attempts, callback);
    std::size_t renamed = 0;
    for (auto const& attempt : attempts) {
        // Failed attempts are told one by one in either case. With two files moved and taken in
        // one call and a third failed, ReportOne runs for the third alone and the count is at most
        // 2.
        if (!(taken && attempt.moved) && !ReportOne(transaction, attempt, callback, locker))
            continue;
        if (!attempt.moved)
            continue;
        try {
            undo.AddFileRename(RecordBefore(attempt.item, attempt.newPath), attempt.newPath);
            ++renamed;
        } catch (std::exception const& e) {
            LogFailure(e);
        }
    }
    return renamed;
}

void MoveBackRun(std::vector<RenameAttempt> const& attempts, IFileAccessLocker& locker)
{
    for (auto const& attempt : attempts)
        if (attempt.moved)
            MoveBack(locker, attempt.item.path, attempt.newPath);
}

std::size_t WorkRun(Ambrel::ISQLTransaction& transaction, std::vector<RenameItem> const& items,
                    Sorvent::RenameSettings const& settings, IRenameCallback& callback, IUndo& undo,
                    IFileAccessLocker& locker, RenameJournal* journal)
{
    auto attempts = PlanRun(items, settings);
    try {
        MoveRun(attempts, locker, journal);
    } catch (std::exception const& e) {
        LogFailure(e);
        return 0;
    }
    return ReportRun(transaction, attempts, callback, undo, locker);
}

} // namespace Kelvor::Brisken::Detail
