#include "BriskenUtil/Util/UndoFileHolder.h"

#include "BriskenUtil/Util/Rename.h"

#include "SorventUtil/PlatformFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <glog/logging.h>

#include <unistd.h>

namespace Kelvor::Brisken {
namespace {

// A second name for the item's file, made before the undo service moves the file away, so that a
// failed replacement can put the original back. It keeps the photo's own name in a hidden folder
// beside it, so any name that fits the photo's folder fits; one left by a killed edit is resolved at
// the next start.
class SafetyLink {
public:
    explicit SafetyLink(ioPath const& original) : m_original(original)
    {
        if (!original.exists())
            return;
        ioPath const link = UndoFileHolder::GetKeepPath(original);
        if (!QDir().mkpath(link.parent_path().toQString()) || link.exists())
            return;
        if (::link(original.utf8string().c_str(), link.utf8string().c_str()) == 0 ||
            QFile::copy(original.toQString(), link.toQString()))
            m_link = link;
    }

    ~SafetyLink()
    {
        if (m_link.empty())
            return;
        if (!m_original.exists() && std::rename(m_link.utf8string().c_str(), m_original.utf8string().c_str()) == 0) {
            RemoveFolder();
            return;
        }
        if (Util::SameFileContent(m_link, m_original))
            Dismiss();
    }

    SafetyLink(SafetyLink const&) = delete;
    SafetyLink& operator=(SafetyLink const&) = delete;

    // The replacement succeeded: the link is only removed.
    void Dismiss()
    {
        if (m_link.empty())
            return;
        QFile::remove(m_link.toQString());
        RemoveFolder();
        m_link.clear();
    }

private:
    void RemoveFolder() const { QDir().rmdir(m_link.parent_path().toQString()); }

    ioPath m_original;
    ioPath m_link;
};

} // namespace

UndoFileHolder::UndoFileHolder(IUndo* undo, IFileAccessLocker& locker, DataModel const& item, ioPath const& result,
                               bool saveAsNew)
    : m_undo(undo), m_locker(locker), m_item(std::make_unique<DataModel>(item)), m_result(Sorvent::FromNative(result)),
      m_saveAsNew(saveAsNew)
{}

UndoFileHolder::UndoFileHolder(UndoFileHolder&& other) noexcept
    : m_undo(other.m_undo), m_locker(other.m_locker), m_item(std::move(other.m_item)),
      m_result(std::move(other.m_result)), m_saveAsNew(other.m_saveAsNew)
{
    other.m_result.clear();
}

UndoFileHolder& UndoFileHolder::operator=(UndoFileHolder&& other) noexcept
{
    if (this == &other)
        return *this;
    m_item = std::move(other.m_item);
    m_result = std::move(other.m_result);
    m_saveAsNew = other.m_saveAsNew;
    other.m_result.clear();
    return *this;
}

UndoFileHolder::~UndoFileHolder()
{
    if (m_result.empty())
        return;
    try {
        if (m_result.exists())
            m_result.remove();
    } catch (std::exception const& e) {
        LOG(WARNING) << "Cannot remove " << m_result.utf8string() << ": " << DescriptionOrDefault(e);
    } catch (...) {
    }
}

void UndoFileHolder::Process()
{
    if (m_saveAsNew) {
        if (m_undo)
            m_undo->AddImageProcess(*m_item, m_result);
        m_item->path = m_result;
    } else {
        ReplaceItemFile();
    }
    m_result.clear();
    m_item->file_size = m_item->path.file_size();
}

void UndoFileHolder::ReplaceItemFile()
{
    SafetyLink original(m_item->path);
    if (m_undo)
        m_undo->AddImageProcess(*m_item, m_item->path);
    try {
        Util::Rename(m_locker, m_result, m_item->path, Util::RenameMode::Replace);
    } catch (Util::ExceptionRename const&) {
        WithdrawEdit();
        throw;
    }
    original.Dismiss();
}

// The edit did not happen: its record goes, and the original comes back from the undo folder (or,
// should that fail, from the safety link).
void UndoFileHolder::WithdrawEdit()
{
    if (!m_undo)
        return;
    try {
        m_undo->WithdrawImageProcess(*m_item);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Cannot withdraw the failed edit of " << m_item->path.utf8string() << ": "
                   << DescriptionOrDefault(e);
    }
}

ioPath UndoFileHolder::GetKeepPath(ioPath const& photo)
{
    return photo.parent_path() / ioPath(".Brisken.keep") / photo.filename();
}

void UndoFileHolder::Clear()
{
    m_result.clear();
    m_item.reset();
}

bool UndoFileHolder::IsEmpty() const
{
    return !m_item || m_result.empty();
}

DataModel const& UndoFileHolder::GetData() const
{
    return *m_item;
}

ioPath UndoFileHolder::RecordedPath() const
{
    return m_saveAsNew ? m_result : m_item->path;
}

} // namespace Kelvor::Brisken
