#include "BriskenUndo/BatchUndo/Str/StrImageProcess.h"

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"
#include "BriskenUndo/BatchUndo/Util.h"

#include "BriskenInt/IUndoSource.h"

#include "BriskenInt/FileAccessLockerGuard.h"

#include "BriskenUtil/Util/CheckSaveAvailable.h"
#include "BriskenUtil/Util/Rename.h"

#include "SorventUtil/Uuid.h"

#include <glog/logging.h>

namespace Kelvor::Brisken::BatchUndo {
namespace {

ioPath NewTemporaryName() { return FromQString(Sorvent::GenerateUuid()); }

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
    : m_data(std::make_unique<Data>(Data{locker, item, item.path, path, NewTemporaryName()}))
{
    if (beforeMove)
        beforeMove(*this);
    ioPath const copy = GetUndoPath(m_data->oldPath, true) / m_data->temporaryName;
    Util::Rename(m_data->locker, m_data->oldPath, copy);
}

StrImageProcess::StrImageProcess(IFileAccessLocker& locker, UndoStrImageProcessData const& row)
    : m_data(std::make_unique<Data>(Data{locker, *row.item, row.old_value, row.new_value, row.temp_path}))
{
}

StrImageProcess::~StrImageProcess() = default;

QString const& StrImageProcess::GetId() const { return m_data->item.id; }

void StrImageProcess::Accept(IVisitorStr& visitor) { visitor.Visit(*this); }

ioPath StrImageProcess::CopyPath() const { return GetUndoPath(m_data->oldPath, false) / m_data->temporaryName; }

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
    ioPath const freshName = NewTemporaryName();
    ioPath const copy = CopyPath();
    {
        FileAccessLockerGuard guard(m_data->locker, copy);
        if (!copy.exists())
            BOOST_THROW_EXCEPTION(AddStack(Util::ExceptionRename()
                                           << TagFilename(copy.utf8string())
                                           << TagDescription("Cannot rename " + copy.utf8string() + ": file not exists")));
    }
    ioPath const destination = GetUndoPath(m_data->newPath, true) / freshName;
    Util::Rename(m_data->locker, m_data->newPath, destination);
    try {
        Util::Rename(m_data->locker, copy, m_data->oldPath);
    } catch (Util::ExceptionRename const&) {
        // Put the current version back, so that the photo stays as it was and its copy stays kept.
        try {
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

void StrImageProcess::UpdateSourceData(int itemId, std::vector<UndoStrImageProcessData>& rows) const
{
    rows.emplace_back(itemId, m_data->item, m_data->oldPath, m_data->newPath, m_data->temporaryName);
}

void StrImageProcess::UpdateItemCount(UndoItem& header) const
{
    if (header.action == IUndo::Action::Process && header.IsSameTarget(m_data->item.type))
        ++header.count;
}

Annihilation StrImageProcess::CheckAnnihilate(StrImageProcess&) const { return {false, false}; }

bool StrImageProcess::RecoverMissingPhoto() const
{
    if (m_data->oldPath != m_data->newPath || m_data->newPath.exists())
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

bool StrImageProcess::Deserialize(IUndoSource const& store, IFileAccessLocker& locker, StrMap& records)
{
    bool consistent = true;
    for (auto const& row : store.GetStrImageProcess()) {
        auto record = std::make_unique<StrImageProcess>(locker, row);
        if (!record->Check() || record->RecoverMissingPhoto()) {
            consistent = false;
            continue;
        }
        records[row.id_item].push_back(std::move(record));
    }
    return consistent;
}

} // namespace Kelvor::Brisken::BatchUndo
