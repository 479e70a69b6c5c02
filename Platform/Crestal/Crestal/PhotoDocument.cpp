#include "Crestal/PhotoDocument.h"

#include "Crestal/CrestalException.h"
#include "Crestal/FrameWriter.h"
#include "Crestal/MetadataSettings.h"

#include <glog/logging.h>

#include <unistd.h>

#include <cstdio>
#include <random>
#include <sstream>

namespace Kelvor::Crestal {
namespace {

std::string RandomTag()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::ostringstream text;
    text << std::hex << generator();
    return text.str();
}

// Encoded files up to this size get their metadata in memory; exiv2's few copies of them weigh
// little beside the frames of the edit.
constexpr std::size_t METADATA_IN_MEMORY_BYTES = 16u << 20;

void SetIfPresent(Proc::IImageMetadata& metadata, std::string const& tag, std::uint32_t value)
{
    using M = Proc::IImageMetadata;
    if (!M::IsAbsent(metadata.Get(M::EXIF, M::BLOCK_PHOTO, tag)))
        metadata.Set(M::EXIF, M::BLOCK_PHOTO, tag, std::to_string(value));
}

// Tells the handlers that the user waits, and that the wait is over however the save ends.
class WaitScope {
public:
    explicit WaitScope(std::function<void(bool)> const& wait) : m_wait(wait)
    {
        if (m_wait)
            m_wait(true);
    }
    ~WaitScope()
    {
        if (m_wait)
            m_wait(false);
    }
    WaitScope(WaitScope const&) = delete;
    WaitScope& operator=(WaitScope const&) = delete;

private:
    std::function<void(bool)> const& m_wait;
};

} // namespace

PhotoDocument::PhotoDocument(ioPath const& path, SP<PhotoDrawer> drawer, SP<Proc::IImageMetadata> metadata,
                             Events events, bool reduced)
    : m_path(path), m_drawer(std::move(drawer)), m_metadata(std::move(metadata)), m_format(FrameWriter::FormatOf(path)),
      m_events(std::move(events)), m_reduced(reduced)
{}

bool PhotoDocument::IsUnmodified() const
{
    return m_drawer->IsUnmodified();
}

ioPath PhotoDocument::MakeTargetPath() const
{
    auto const folder = m_path.parent_path();
    if (!IsSaveAsNew())
        return folder / ioPath(".brisken-edit-" + RandomTag() + "-" + m_path.filename().utf8string());
    for (int n = 1;; ++n) {
        auto const candidate =
            folder / ioPath(m_path.stem().utf8string() + " (edited" + (n > 1 ? " " + std::to_string(n) : "") + ").jpg");
        if (!candidate.exists())
            return candidate;
    }
}

ICrestalIO::SaveResult PhotoDocument::Save(ioPath& written, boost::exception_ptr& error)
{
    written.clear();
    if (m_drawer->IsUnmodified())
        return SAVE_UNCHANGED;
    if (::access(m_path.parent_path().utf8string().c_str(), W_OK) != 0)
        return SAVE_FOLDER_NOT_WRITABLE;
    ioPath target;
    WaitScope wait(m_events.wait);
    try {
        if (m_reduced)
            VELMORA_THROW(CrestalException, "The photo " + m_path.utf8string() +
                                                " is too large to edit within the memory budget: it is shown "
                                                "reduced, and saving would shrink it");
        target = MakeTargetPath();
        auto const format = IsSaveAsNew() ? std::string("jpeg") : m_format;
        WriteResult(FrameWriter::Encode(*m_drawer->GetFrame(-1), format), target, format);
        m_drawer->MarkSaved();
        written = target;
        VLOG(30) << "Saved " << m_path.utf8string() << " into " << target.utf8string();
        if (m_events.saved)
            m_events.saved(m_path, target);
        return SAVE_OK;
    } catch (...) {
        error = boost::current_exception();
    }
    if (!target.empty())
        std::remove(target.utf8string().c_str());
    return SAVE_EXCEPTION;
}

void PhotoDocument::WriteResult(std::vector<unsigned char>&& bytes, ioPath const& target,
                                std::string const& format) const
{
    auto const metadata = MetadataToWrite(format);
    if (!metadata) {
        FrameWriter::WriteFile(bytes, target);
        return;
    }
    // A small file takes its metadata in memory and is written once. A large one goes to the disk
    // first and its bytes go before exiv2 writes the metadata into the file there: beside the frames
    // of the edit, memory then holds only exiv2's one new copy of the file, not the bytes too and the
    // copies exiv2 makes of a file held in memory.
    if (bytes.size() <= METADATA_IN_MEMORY_BYTES) {
        metadata->SaveMetadata(bytes);
        FrameWriter::WriteFile(bytes, target);
    } else {
        FrameWriter::WriteFile(bytes, target);
        std::vector<unsigned char>().swap(bytes);
        metadata->SaveMetadata(target);
    }
    FrameWriter::Flush(target);
}

std::unique_ptr<MetadataSettings> PhotoDocument::MetadataToWrite(std::string const& format) const
{
    if (!m_metadata || !FrameWriter::HoldsMetadata(format))
        return nullptr;
    using M = Proc::IImageMetadata;
    // The frame is upright, whatever the photo's entry said.
    m_metadata->Set(M::EXIF, M::BLOCK_IMAGE, M::TAG_ORIENTATION, M::VAL_ORIENTATION_NORMAL);
    auto const info = m_drawer->GetFrameInfo(-1);
    SetIfPresent(*m_metadata, "PixelXDimension", info.width);
    SetIfPresent(*m_metadata, "PixelYDimension", info.height);
    auto settings = std::make_unique<MetadataSettings>();
    settings->SetMetadata(m_metadata);
    return settings;
}

} // namespace Kelvor::Crestal
