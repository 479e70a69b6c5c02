/*
 * Sets up what the undo tests run against: a migrated catalogue, the data source, the undo
 * journal, and receivers acting as the controller and the buttons. An undone or redone step
 * reaches the catalogue by two paths. Deletions and restorings arrive as ObjectsConnector requests
 * at CatalogueReceiver, while changed item data comes with UndoRecorder's after-notification,
 * which writes it to the data source. UndoTest creates the objects in Open and releases them in
 * Close, users before what they use. Reopen does both, so that what a test sees afterwards comes
 * from the database and the disk.
 */
#pragma once

#include "BriskenDataSource/tests/CatalogueFixture.h"

#include "BriskenUndo/BatchUndo/Undo.h"
#include "BriskenUndo/BatchUndo/Util.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/LaunchMode.h"
#include "BriskenInt/UndoItem.h"

#include "BriskenUtil/Util/FileAccessLocker.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/Uuid.h"

#include "TestSupport/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <string>
#include <vector>

namespace Kelvor::Brisken::Test {

inline void WriteFile(QString const& path, QByteArray const& bytes)
{
    TestSupport::WriteAll(path, bytes);
}

inline QByteArray ReadFile(QString const& path)
{
    QFile file(path);
    // A file that cannot be opened reads as this marker and not as empty bytes, so a failed
    // comparison shows that the file is missing.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// The controller's receivers of the undo's delete and restore requests, over the real catalogue.
class CatalogueReceiver : public QObject {
    Q_OBJECT
public:
    explicit CatalogueReceiver(IDataSource& source) : m_source(source)
    {
        using namespace BriskenInt::IObjectsConnectorID;
        // The leading 1 is what Qt's SLOT macro puts before a signature. The text has to match the
        // slot declared below, and the compiler does not check it when a slot or its parameters
        // change.
        Util::ObjectsConnector::registerReceiver(DELETE_DATA, this,
                                                 "1OnDeleteData(LaunchMode, const DataModels&, bool)", false);
        Util::ObjectsConnector::registerReceiver(DELETE_DATA_PERMANENTLY, this,
                                                 "1OnDeleteDataPermanently(LaunchMode, const DataModels&, bool)",
                                                 false);
        Util::ObjectsConnector::registerReceiver(RESTORE_DATA, this,
                                                 "1OnRestoreData(LaunchMode, const DataModels&, bool)", false);
    }

    // One request as it arrived. The vector keeps the order of arrival, so tests can check which
    // ids were grouped together and which channel came first.
    struct Request {
        std::string channel;
        LaunchMode mode;
        std::vector<QString> ids;
        bool record;
    };
    std::vector<Request> requests;

public slots:
    void OnDeleteData(LaunchMode mode, const DataModels& items, bool record)
    {
        requests.push_back({"delete", mode, DataModel::ToIds(items), record});
        m_source.DeleteData(DataModel::ToIds(items));
    }
    void OnDeleteDataPermanently(LaunchMode mode, const DataModels& items, bool record)
    {
        requests.push_back({"deletePermanently", mode, DataModel::ToIds(items), record});
        m_source.DeleteDataPermanently(DataModel::ToIds(items));
    }
    void OnRestoreData(LaunchMode mode, const DataModels& items, bool record)
    {
        requests.push_back({"restore", mode, DataModel::ToIds(items), record});
        m_source.RestoreData(DataModel::ToIds(items));
    }

private:
    IDataSource& m_source;
};

// What the buttons pass on to the catalogue after every step, and a log of the notifications.
class UndoRecorder : public IUndoEventHandler {
public:
    // Without a source the recorder just logs. An additional handler on the same journal then does
    // not write the data a second time.
    explicit UndoRecorder(IDataSource* source = nullptr) : m_source(source) {}

    // Modes are logged as their numbers, so the expected texts depend on the values of
    // UndoRedoMode: an undo gives "before 1" and "after 1".
    void HandleChange(UndoRedoMode mode) override { events.push_back("change " + std::to_string(int(mode))); }
    void HandleDataUpdateBefore(UndoRedoMode mode, UndoItem const&, DataModels const&) override
    {
        events.push_back("before " + std::to_string(int(mode)));
    }
    void HandleDataUpdateAfter(UndoRedoMode mode, UndoItem const&, DataModels const& data) override
    {
        events.push_back("after " + std::to_string(int(mode)));
        if (m_source && !data.empty())
            m_source->UpdateData(data);
    }
    void HandleError(UndoRedoMode mode, std::size_t count, QString const& message) override
    {
        // The text is mode, count and message, separated by blanks. One failure with an empty
        // message gives "error 1 1 ", trailing blank included.
        events.push_back("error " + std::to_string(int(mode)) + " " + std::to_string(count) + " " +
                         message.toStdString());
    }

    std::vector<std::string> events;

private:
    IDataSource* m_source;
};

// Answers the data source's callbacks without a user: every addition is approved.
class NoQuestions : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

// A catalogue in a temporary folder, photos in its "photos" folder, the routing data source, the
// journal over the catalogue's undo store and the controller's receivers on the bus.
class UndoTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Util::ObjectsConnector::Reset();
        QDir().mkpath(PhotoFolder());
        // Created once per test and not in Open, so the same locker serves the journal before and
        // after a Reopen.
        locker = FileAccessLocker::Create();
        Open();
    }

    void TearDown() override
    {
        Close();
        Util::ObjectsConnector::Reset();
    }

    QString PhotoFolder() const { return m_dir.File("photos"); }
    QString UndoFolder() const { return PhotoFolder() + "/." + BatchUndo::GetApplicationId(); }

    // The tables are migrated before the data source and the journal use them. The recorder is
    // registered after the journal was created, so it does not log anything reported while the
    // history is loaded and repaired.
    void Open()
    {
        connection = OpenCatalogue();
        DatabaseArtifact::Migrate(*connection);
        source = MetaDataSource::Create(connection, questions);
        receiver = std::make_unique<CatalogueReceiver>(*source);
        recorder = std::make_unique<UndoRecorder>(source.get());
        undo = BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(connection)), *locker);
        undo->RegisterEventHandler(recorder.get());
    }

    // The journal goes first, while the recorder it knows still exists. Receiver and recorder
    // point to the source and go before it, and the connection goes last. The null check lets
    // TearDown call this when Open stopped halfway.
    void Close()
    {
        if (undo)
            undo->UnregisterEventHandler(recorder.get());
        undo.reset();
        receiver.reset();
        recorder.reset();
        source.reset();
        connection.reset();
    }

    // Receiver and recorder are new objects afterwards, so their logs of requests and events start
    // empty.
    void Reopen()
    {
        Close();
        Open();
    }

    // A photo file of the given bytes, added to the catalogue from the photo folder.
    DataModel AddPhoto(QString const& name, QByteArray const& bytes)
    {
        QString const path = PhotoFolder() + "/" + name;
        WriteFile(path, bytes);
        DataModel photo(QFileInfo(name).completeBaseName(), Sorvent::GenerateUuid(), ItemType::Photo, FromQString(path),
                        QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), static_cast<unsigned long long>(bytes.size()), {},
                        QDateTime());
        auto const added = source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
        EXPECT_EQ(added.size(), 1u);
        RunSql(*connection, "INSERT INTO data_folder(path) VALUES(:path)", {{":path", PhotoFolder()}});
        // Returns the photo as the catalogue gives it back, so that tests record steps from stored
        // data and not from the local object.
        return source->GetData(photo.id);
    }

    // The catalogue row of an item: deleted flag, name, path, file size.
    struct Row {
        int deleted;
        QString name;
        QString path;
        qulonglong size;
    };

    Row RowOf(QString const& id)
    {
        // Reads the table directly and not through the data source, so the stored values are seen
        // whatever the deleted flag is.
        auto reader = connection->Read("SELECT is_deleted, name, path, file_size FROM data WHERE id = :id", true);
        reader->Exec({{":id", id}});
        EXPECT_TRUE(reader->Next()) << id.toStdString();
        return {reader->Value(0).toInt(), reader->Value(1).toString(), reader->Value(2).toString(),
                reader->Value(3).toULongLong()};
    }

    // A folder that does not exist gives an empty list, the same as one without kept files.
    QStringList UndoCopies() const { return QDir(UndoFolder()).entryList(QDir::Files); }

    // The journal reports errors through the event loop, after UnDo has returned. Several rounds
    // also deliver events that were posted by the first ones.
    static void TurnEventLoop()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the journal goes before the connection and the
    // locker even if Close did not run.
    NoQuestions questions;
    SP<IFileAccessLocker> locker;
    SP<Ambrel::IDataBaseConnection> connection;
    std::unique_ptr<IDataSource> source;
    std::unique_ptr<CatalogueReceiver> receiver;
    std::unique_ptr<UndoRecorder> recorder;
    SP<IUndo> undo;
};

} // namespace Kelvor::Brisken::Test
