#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"
#include "BriskenUndo/BatchUndo/Util.h"

#include "BriskenInt/IUndoSource.h"

#include "BriskenInt/FileAccessLockerGuard.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/Rename.h"

#include "SorventUtil/Uuid.h"

#include <QFile>

#include <glog/logging.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Kelvor::Brisken::BatchUndo {
namespace {

ioPath NewTemporaryName()
{
    return FromQString(Sorvent::GenerateUuid());
}

// Each application names the copy after the one before ("<uuid>.1", "<uuid>.2" ...), so that loading
// finds the copy of an application whose new name was never stored.
ioPath NextTemporaryName(ioPath const& name)
{
    QString const text = name.toQString();
    int const dot = text.lastIndexOf('.');
    bool numbered = false;
    qulonglong const generation = dot < 0 ? 0 : text.mid(dot + 1).toULongLong(&numbered);
    if (!numbered)
        return FromQString(text + ".1");
    return FromQString(text.left(dot + 1) + QString::number(generation + 1));
}

bool SameFile(ioPath const& a, ioPath const& b)
{
    return Util::SameFileContent(a, b);
}

// A second name of `from` (a copy where the file system has no hard links): the original stays where
// it is and removing the second name never removes it.
void LinkOrCopy(ioPath const& from, ioPath const& to)
{
    if (::link(from.utf8string().c_str(), to.utf8string().c_str()) == 0)
        return;
    int const error = errno;
    if (QFile::copy(from.toQString(), to.toQString()))
        return;
    BOOST_THROW_EXCEPTION(AddStack(Util::ExceptionRename()
                                   << TagFilename(from.utf8string())
                                   << TagDescription("Cannot keep " + from.utf8string() + " as " + to.utf8string() +
                                                     ": " + std::strerror(error))));
}

QString CheckWritable(ioPath const& path)
{
    auto const [problem, message] =
        Util::CheckSaveAvailable(DataModel::FromPath({path}), Util::FolderWritable | Util::FileWritable);
    return problem == Util::None ? QString() : message;
}

void RemoveQuietly(ioPath const& path)
{
    try {
        path.remove();
    } catch (...) {
    }
}

} // namespace

struct StrImageProcess::Data {
    IFileAccessLocker& locker;
    DataModel item;
    ioPath oldPath;
    ioPath newPath;
    ioPath temporaryName;
};

StrImageProcess::StrImageProcess(IFileAccessLocker& locker, DataModel const& item, ioPath const& path,
                                 BeforeMove const& beforeMove)
    : StrImageProcess(Planned{}, locker, item, path)
{
    if (beforeMove)
        beforeMove(*this);
    KeepOriginal();
}

StrImageProcess::StrImageProcess(Planned, IFileAccessLocker& locker, DataModel const& item, ioPath const& path)
    : m_data(std::make_unique<Data>(Data{locker, item, item.path, path, NewTemporaryName()}))
{}

void StrImageProcess::KeepOriginal()
{
    ioPath const copy = GetUndoPath(m_data->oldPath, true) / m_data->temporaryName;
    // A result kept as a new file leaves the original the user's file: only a second name of it is kept.
    if (m_data->oldPath != m_data->newPath)
        LinkOrCopy(m_data->oldPath, copy);
    else
        Util::Rename(m_data->locker, m_data->oldPath, copy);
}

bool StrImageProcess::IsEditOf(DataModel const& item, ioPath const& path) const
{
    return m_data->item.id == item.id && m_data->oldPath == item.path && m_data->newPath == path;
}

StrImageProcess::StrImageProcess(IFileAccessLocker& locker, UndoStrImageProcessData const& row)
    : m_data(std::make_unique<Data>(Data{locker, *row.item, row.old_value, row.new_value, row.temp_path}))
{}

StrImageProcess::~StrImageProcess() = default;

QString const& StrImageProcess::GetId() const
{
    return m_data->item.id;
}

void StrImageProcess::Accept(IVisitorStr& visitor)
{
    visitor.Visit(*this);
}

ioPath StrImageProcess::CopyPath() const
{
    return GetUndoPath(m_data->oldPath, false) / m_data->temporaryName;
}

void StrImageProcess::Drop()
{
    RemoveQuietly(GetUndoPath(m_data->oldPath, false) / m_data->temporaryName);
    RemoveQuietly(GetUndoPath(m_data->newPath, false) / m_data->temporaryName);
}

void StrImageProcess::UpdateData(std::vector<DataModel>& items) const
{
    items.push_back(m_data->item);
    items.back().path = m_data->newPath;
    items.back().file_size = m_data->newPath.file_size();
}

QString StrImageProcess::CheckDo() const
{
    QString message = CheckWritable(m_data->newPath);
    if (!message.isNull())
        return message;
    return CheckWritable(CopyPath());
}

bool StrImageProcess::Check() const
{
    return (GetUndoPath(m_data->oldPath, false) / m_data->temporaryName).exists() ||
           (GetUndoPath(m_data->newPath, false) / m_data->temporaryName).exists();
}

void StrImageProcess::Work()
{
    ioPath const freshName = NextTemporaryName(m_data->temporaryName);
    ioPath const copy = CopyPath();
    {
        FileAccessLockerGuard guard(m_data->locker, copy);
        if (!copy.exists())
            BOOST_THROW_EXCEPTION(AddStack(
                Util::ExceptionRename() << TagFilename(copy.utf8string())
                                        << TagDescription("Cannot rename " + copy.utf8string() + ": file not exists")));
    }
    ioPath const destination = GetUndoPath(m_data->newPath, true) / freshName;
    bool const linked = PutAwayCurrent(destination);
    try {
        BringBackKept(copy);
    } catch (Util::ExceptionRename const&) {
        // Put the current version back, so that the photo stays as it was and its copy stays kept.
        try {
            if (linked)
                destination.remove();
            else
                Util::Rename(m_data->locker, destination, m_data->newPath);
        } catch (std::exception const& e) {
            LOG(ERROR) << "The current version of " << m_data->newPath.utf8string() << " stays at "
                       << destination.utf8string() << ": " << DescriptionOrDefault(e);
        }
        throw;
    }
    m_data->temporaryName = freshName;
    std::swap(m_data->oldPath, m_data->newPath);
}

void StrImageProcess::Withdraw()
{
    ioPath const copy = CopyPath();
    if (m_data->oldPath == m_data->newPath && !m_data->newPath.exists()) {
        Util::Rename(m_data->locker, copy, m_data->newPath);
        return;
    }
    if (!SameFile(copy, m_data->oldPath))
        VELMORA_THROW(Exception, "The kept copy is not the photo's file", copy.utf8string());
    copy.remove();
}

bool StrImageProcess::PutAwayCurrent(ioPath const& destination)
{
    // The original of a result kept as a new file stays at its path: it only gets a second name.
    if (m_data->oldPath != m_data->newPath && !m_data->oldPath.exists()) {
        LinkOrCopy(m_data->newPath, destination);
        return true;
    }
    Util::Rename(m_data->locker, m_data->newPath, destination);
    return false;
}

void StrImageProcess::BringBackKept(ioPath const& copy)
{
    if (m_data->oldPath.exists() && SameFile(m_data->oldPath, copy)) {
        copy.remove();
        return;
    }
    Util::Rename(m_data->locker, copy, m_data->oldPath);
}

void StrImageProcess::UpdateSourceData(int itemId, std::vector<UndoStrImageProcessData>& rows) const
{
    rows.emplace_back(itemId, m_data->item, m_data->oldPath, m_data->newPath, m_data->temporaryName);
}

void StrImageProcess::UpdateItemCount(UndoItem& header) const
{
    if (header.action == IUndo::Action::Process && header.IsSameTarget(m_data->item.type))
        ++header.count;
}

Annihilation StrImageProcess::CheckAnnihilate(StrImageProcess&) const
{
    return {false, false};
}

StrImageProcess::Resumed StrImageProcess::Resume()
{
    ioPath const fresh = GetUndoPath(m_data->newPath, false) / NextTemporaryName(m_data->temporaryName);
    if (m_data->oldPath != m_data->newPath && m_data->item.path == m_data->newPath && !m_data->newPath.exists() &&
        fresh.exists())
        return TakeBackNewFile(fresh);
    if (!Check())
        return fresh.exists() ? TakeApplied() : Resumed::Lost;
    if (m_data->newPath.exists()) {
        DropUnfinishedLink(fresh);
        return Resumed::AsStored;
    }
    if (fresh.exists())
        return FinishApplication();
    return RecoverMissingPhoto() ? Resumed::Recovered : Resumed::AsStored;
}

// The last application moved both files but its new state was never stored.
StrImageProcess::Resumed StrImageProcess::TakeApplied()
{
    m_data->temporaryName = NextTemporaryName(m_data->temporaryName);
    std::swap(m_data->oldPath, m_data->newPath);
    LOG(WARNING) << "The interrupted undo or redo of " << m_data->newPath.utf8string() << " is taken as done";
    return Resumed::Applied;
}

// An application was killed between its two moves: the current version is already put away, the
// kept one is brought back now.
StrImageProcess::Resumed StrImageProcess::FinishApplication()
{
    try {
        BringBackKept(CopyPath());
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot finish the interrupted undo or redo of " << m_data->oldPath.utf8string() << ": "
                   << DescriptionOrDefault(e);
        return Resumed::AsStored;
    }
    return TakeApplied();
}

// The undo of a new file was killed after the file was put away but before the catalogue heard of it:
// the file comes back to the path that the catalogue row holds.
StrImageProcess::Resumed StrImageProcess::TakeBackNewFile(ioPath const& fresh)
{
    try {
        Util::Rename(m_data->locker, fresh, m_data->newPath);
        if (!CopyPath().exists())
            LinkOrCopy(m_data->oldPath, CopyPath());
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot put back " << m_data->newPath.utf8string() << ": " << DescriptionOrDefault(e);
        return Resumed::AsStored;
    }
    LOG(WARNING) << "The interrupted undo of " << m_data->newPath.utf8string() << " was taken back";
    return Resumed::Mended;
}

// Keeping a new file's original under a second name was killed before the result came back: the
// second name goes, the original stays where it is.
void StrImageProcess::DropUnfinishedLink(ioPath const& fresh) const
{
    if (m_data->oldPath == m_data->newPath || !fresh.exists() || !SameFile(fresh, m_data->newPath))
        return;
    RemoveQuietly(fresh);
}

bool StrImageProcess::RecoverMissingPhoto() const
{
    // A photo renamed since its edit is not missing: only an edit killed between its moves is mended.
    if (m_data->oldPath != m_data->newPath || m_data->item.path != m_data->newPath)
        return false;
    ioPath copy = CopyPath();
    if (!copy.exists())
        copy = GetUndoPath(m_data->newPath, false) / m_data->temporaryName;
    try {
        Util::Rename(m_data->locker, copy, m_data->newPath);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot put back the kept copy of " << m_data->newPath.utf8string() << ": "
                   << DescriptionOrDefault(e);
        return false;
    }
    LOG(WARNING) << "The kept copy of " << m_data->newPath.utf8string() << " was put back: its edit was interrupted";
    return true;
}

bool StrImageProcess::Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records,
                                  AppliedSet& applied)
{
    bool consistent = true;
    for (auto const& row : store.GetStrImageProcess()) {
        auto record = std::make_unique<StrImageProcess>(locker, row);
        Resumed const resumed = record->Resume();
        consistent &= resumed != Resumed::Mended;
        if (resumed == Resumed::Lost || resumed == Resumed::Recovered) {
            consistent = false;
            continue;
        }
        if (resumed == Resumed::Applied) {
            applied.insert(record.get());
            consistent = false;
        }
        records[row.id_item].push_back(std::move(record));
    }
    return consistent;
}

} // namespace Kelvor::Brisken::BatchUndo
