/*
 * Keeps thumbnails and collage members in the database, taking keys and blobs from the carrier and
 * adding found rows back to it. Changes run inside Frame::Write, with one transaction for the
 * whole carrier, and look-ups run inside Frame::Read. Within a call one prepared statement is
 * executed again for each entry. Face thumbnails depend on the face tables, so those methods check
 * first that the tables exist.
 */
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewImpl/PreviewImpl.h"

#include "BriskenDataSource/DataSource/FaceTables.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/StoreFrame.h"

#include <QByteArray>

namespace Kelvor::Brisken {

namespace {

namespace Frame = StoreFrame;

// Makes a deep copy, so the result outlives the vector. QByteArray takes an int size here, so a
// blob must stay below 2 GB.
QByteArray Bytes(std::vector<unsigned char> const& blob)
{
    return QByteArray(reinterpret_cast<char const*>(blob.data()), static_cast<int>(blob.size()));
}

// The reverse of Bytes; a NULL column gives an empty blob.
std::vector<unsigned char> Blob(QVariant const& value)
{
    QByteArray const bytes = value.toByteArray();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

} // namespace

std::unique_ptr<PreviewImpl> PreviewImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<PreviewImpl>(connection);
}

PreviewImpl::PreviewImpl(SP<Ambrel::IDataBaseConnection> const& connection) : DatabaseUser(connection)
{}

PreviewImpl::~PreviewImpl() = default;

void PreviewImpl::AddPreviewCache(IPreviewBaseContainer& container)
{
    Frame::Write(*this, "PreviewImpl: Add preview", [&](Ambrel::ISQLTransaction& transaction) {
        // All thumbnails of the carrier share this transaction, so a failure on one of them undoes
        // those written before it.
        auto writer = transaction.Write(DatabaseArtifact::InsertToPreviewCacheTable);
        // The file time is stored as an unsigned 64-bit number, and GetPreviewCache casts it back
        // to long; the two casts have to stay a pair.
        for (unsigned long i = 0; i < container.GetPreviewCacheSize(); ++i)
            writer->Exec({{":path", Frame::PathText(container.GetPreviewCachePath(i))},
                          {":file_time", static_cast<qulonglong>(container.GetPreviewCacheTime(i))},
                          {":preview", Bytes(container.GetPreviewCacheData(i))}});
    });
}

void PreviewImpl::GetPreviewCache(IPreviewBaseContainer& container) const
{
    Frame::Read("PreviewImpl: Get preview cache", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectPreviewCache, true);
        // -1 means not looked up yet. The columns are resolved after the first Exec and then
        // reused, as the same statement runs for each path.
        int fileTime = -1;
        int preview = -1;
        for (int i = 0; i < container.GetSizeData(); ++i) {
            // A copy, so the path stays valid below even if adding a result makes the carrier move
            // its storage.
            ioPath const path = container.GetDataPath(i);
            reader->Exec({{":path", Frame::PathText(path)}});
            if (fileTime < 0) {
                fileTime = reader->IndexOf("file_time", true);
                preview = reader->IndexOf("preview", true);
            }
            // A path without a stored thumbnail adds nothing, so results can be fewer than paths
            // and must be matched by path, not by index. With three paths and the second one
            // missing, result 1 belongs to the third path.
            if (reader->Next())
                container.AddPreviewCacheData(path, static_cast<long>(reader->Value(fileTime).toULongLong()),
                                              Blob(reader->Value(preview)));
        }
    });
}

void PreviewImpl::DeletePreviewCache(IPreviewBaseContainer& container)
{
    Frame::Write(*this, "PreviewImpl: Preview cache delete", [&](Ambrel::ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::DeleteFromPreviewCacheTable);
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":path", Frame::PathText(container.GetDataPath(i))}});
    });
}

void PreviewImpl::AddFacePreviewCache(IPreviewBaseContainer& container)
{
    Frame::Write(*this, "PreviewImpl: Add face preview", [&](Ambrel::ISQLTransaction& transaction) {
        // Unlike the look-up, which just finds nothing, a write without the face tables has to
        // fail: the thumbnails could not be kept. The check comes before any statement is
        // prepared.
        if (!FaceTables::Exist(*m_connection))
            FaceTables::ThrowMissing();
        auto writer = transaction.Write(DatabaseArtifact::InsertToFacePreviewCacheTable);
        for (unsigned long i = 0; i < container.GetFacePreviewCacheSize(); ++i)
            writer->Exec({{":id_face", container.GetFacePreviewFaceId(i)},
                          {":preview", Bytes(container.GetFacePreviewCacheData(i))}});
    });
}

void PreviewImpl::GetFacePreviewCache(IPreviewBaseContainer& container) const
{
    Frame::Read("PreviewImpl: Get face preview cache", [&] {
        // A catalogue without the face tables keeps no face thumbnails: nothing to give, no failure.
        if (!FaceTables::Exist(*m_connection))
            return;
        auto reader = m_connection->Read(DatabaseArtifact::SelectFacePreviewCache, true);
        // Same scheme as in GetPreviewCache: the column is looked up once, after the first Exec.
        // With no face ids the loop never runs and no look-up happens.
        int preview = -1;
        for (int i = 0; i < container.GetSizeFaceIds(); ++i) {
            int const faceId = container.GetFaceId(i);
            reader->Exec({{":id_face", faceId}});
            if (preview < 0)
                preview = reader->IndexOf("preview", true);
            // Faces without a thumbnail are left out, so each result carries its face id for the
            // caller to match.
            if (reader->Next())
                container.AddFacePreviewCacheData(faceId, Blob(reader->Value(preview)));
        }
    });
}

void PreviewImpl::DeleteFacePreviewCache(IPreviewBaseContainer&)
{}

void PreviewImpl::GetAlbumPreviewData(IPreviewBaseContainer& container) const
{
    Frame::Read("PreviewImpl: Get album preview data", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectPreviewData, true);
        reader->Exec({{":id_parent", container.GetId()}});
        int const id = reader->IndexOf("ID_DATA", true);
        int const path = reader->IndexOf("PATH", true);
        // Just the id and the path come from the row. The other arguments are placeholders, so the
        // type 0 and the empty dates say nothing about the item.
        while (reader->Next())
            container.AddData(reader->Value(id).toString(), QString(), 0, Frame::PathFrom(reader->Value(path)),
                              QDateTime(), 0, QDateTime(), 0, QString(), QString());
    });
}

void PreviewImpl::RemoveCollagePreviewIds(IPreviewBaseContainer& container)
{
    Frame::Write(*this, "PreviewImpl: Delete collage preview ids", [&](Ambrel::ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::DeleteFromPreviewIds);
        // Only the item id is bound, not a parent, so the caller cannot limit the removal to one
        // album through this method.
        for (int i = 0; i < container.GetSizeData(); ++i)
            writer->Exec({{":id_data", container.GetDataId(i)}});
    });
}

void PreviewImpl::AddAlbumPreviewIds(IPreviewBaseContainer const& container)
{
    Frame::Write(*this, "PreviewImpl: Add album preview ids", [&](Ambrel::ISQLTransaction& transaction) {
        auto writer = transaction.Write(DatabaseArtifact::InsertToAlbumPreviewIdsTable);
        // Writes one row per pair of parent and member: a parent with two members and another with
        // one give three rows. A parent with an empty member list writes nothing. Members go in by
        // list order, which is the order GetAlbumPreviewData relies on when reading them back.
        for (unsigned long i = 0; i < container.GetChildrenDataSize(); ++i) {
            auto const& entry = container.GetChildrenData(i);
            for (QString const& member : entry.second)
                writer->Exec({{":id_parent", entry.first}, {":id_data", member}});
        }
    });
}

} // namespace Kelvor::Brisken
