/*
 * Gives rename tests a host that records what the batch tells it, and a fixture whose photos exist
 * both on disk and in the catalogue. RunRename passes the items, the rule and the host to Rename.
 * The host opens one transaction at the start, updates the row of each item that did not fail and
 * commits at the finish; RenameDone then stores the totals and releases WaitForDone.
 */
#pragma once

#include "BriskenUndo/tests/UndoFixture.h"

#include "BriskenRename/Rename.h"

#include "SorventUtil/RenameSettings.h"

#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include <functional>
#include <optional>

namespace Kelvor::Brisken::Test {

// The host of a batch rename over the test catalogue: it writes the new path and name of every
// renamed photo in the batch transaction and remembers what it was told.
class CatalogueCallback : public IRenameCallback {
public:
    explicit CatalogueCallback(Ambrel::IDataBaseConnection& connection) : m_connection(connection) {}

    std::unique_ptr<Ambrel::ISQLTransaction> RenameStart() override
    {
        events.push_back("start");
        // Runs before the transaction is opened, so a test can still act on the catalogue outside
        // it.
        if (onStart)
            onStart();
        return m_connection.StartTransaction("rename");
    }

    void RenameProcess(Ambrel::ISQLTransaction& transaction, RenameItem const& item, bool failed) override
    {
        // Kept next to doneThread so that a test can compare where items are processed with where
        // the end is reported.
        workerThread = QThread::currentThread();
        processed.push_back(item);
        failures.push_back(failed);
        // Gets the count with this item included, so 1 for the first, and runs before the row is
        // written, for failed items too.
        if (onProcess)
            onProcess(processed.size());
        // A failed item keeps its old row but stays in the records, so processed and failures
        // match index by index.
        if (failed)
            return;
        // The item already carries its new path; for "/p/a2.jpg" the name column becomes "a2".
        transaction.Write("UPDATE data SET path = :path, name = :name WHERE id = :id")
            ->Exec({{":path", item.path.toQString()},
                    {":name", QString::fromStdString(item.path.stem().utf8string())},
                    {":id", QString::fromStdString(item.id)}});
    }

    void RenameFinish(Ambrel::ISQLTransaction& transaction) override
    {
        events.push_back("finish");
        transaction.Commit();
    }

    void RenameDone(std::size_t total, std::size_t renamed) override
    {
        events.push_back("done");
        doneThread = QThread::currentThread();
        // Set before the loop is told to quit, because WaitForDone looks at it to decide whether
        // to wait.
        done = std::make_pair(total, renamed);
        m_loop.quit();
    }

    ioPath RenameRowPath(std::string const& id) override
    {
        auto reader = m_connection.Read("SELECT path FROM data WHERE id = :id", true);
        reader->Exec({{":id", QString::fromStdString(id)}});
        // An id without a row gives an empty path.
        return reader->Next() ? FromQString(reader->Value(0).toString()) : ioPath();
    }

    // Runs the event loop until the batch has ended.
    void WaitForDone()
    {
        // If the batch has already ended, quit() had no running loop to stop, and entering the
        // loop now would never return.
        if (!done)
            m_loop.exec();
        // The worker deletes itself later; let it go before the test ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<std::string> events;
    std::vector<RenameItem> processed;
    std::vector<bool> failures;
    // Empty until RenameDone; then the total first and the renamed count second.
    std::optional<std::pair<std::size_t, std::size_t>> done;
    std::function<void()> onStart;
    std::function<void(std::size_t)> onProcess;
    QThread* workerThread = nullptr;
    QThread* doneThread = nullptr;

private:
    Ambrel::IDataBaseConnection& m_connection;
    QEventLoop m_loop;
};

inline RenameItem ItemOf(DataModel const& photo)
{
    return {photo.id.toStdString(), photo.path, photo.date_time, photo.geo.geo_id};
}

inline Sorvent::RenameSettings TextRule(QString const& text, Sorvent::RenameSettings::Where where)
{
    // The number is only a filler here, since the mode set next uses the text.
    Sorvent::RenameSettings rule(text, "001");
    rule.SetMode(Sorvent::RenameSettingsMode::Text);
    rule.SetWhere(where);
    return rule;
}

inline Sorvent::RenameSettings NumberRule(QString const& number, Sorvent::RenameSettings::Where where)
{
    Sorvent::RenameSettings rule("", number);
    rule.SetMode(Sorvent::RenameSettingsMode::Number);
    rule.SetWhere(where);
    return rule;
}

class RenameTest : public UndoTest {
protected:
    void SetUp() override
    {
        UndoTest::SetUp();
        // Needs the connection, which exists only after the base SetUp.
        callback = std::make_unique<CatalogueCallback>(*connection);
    }

    void TearDown() override
    {
        // The callback holds a reference to the connection, so it goes before the base class tears
        // down.
        callback.reset();
        UndoTest::TearDown();
    }

    QString Photo(QString const& name) const { return PhotoFolder() + "/" + name; }

    // The photos as files of their names' bytes, added to the catalogue in one go.
    std::vector<DataModel> AddPhotos(QStringList const& names)
    {
        DataModels added;
        for (auto const& name : names) {
            QString const path = Photo(name);
            // With its own name as content, a file can still be recognised after it has been
            // moved.
            WriteFile(path, name.toUtf8());
            added.emplace_back(QFileInfo(name).completeBaseName(), Sorvent::GenerateUuid(), ItemType::Photo,
                               FromQString(path), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)),
                               static_cast<unsigned long long>(name.toUtf8().size()), DataModel::GeoInfo(),
                               QDateTime());
        }
        EXPECT_EQ(source->AddDataToParent(SystemID::AllPhotos, added, {}).size(), added.size());
        RunSql(*connection, "INSERT INTO data_folder(path) VALUES(:path)", {{":path", PhotoFolder()}});
        std::vector<DataModel> photos;
        // Read back from the source, so tests work with the photos as the catalogue holds them.
        for (auto const& photo : added)
            photos.push_back(source->GetData(photo.id));
        return photos;
    }

    static std::vector<RenameItem> ItemsOf(std::vector<DataModel> const& photos)
    {
        std::vector<RenameItem> items;
        for (auto const& photo : photos)
            items.push_back(ItemOf(photo));
        return items;
    }

    void RunRename(std::vector<DataModel> const& photos, Sorvent::RenameSettings const& rule)
    {
        // Passes no journal; a test that needs the outcome calls WaitForDone on the callback.
        Rename(&parent, ItemsOf(photos), rule, *callback, *undo, *locker);
    }

    QWidget parent;
    std::unique_ptr<CatalogueCallback> callback;
};

} // namespace Kelvor::Brisken::Test
