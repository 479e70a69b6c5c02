/*
 * Sets up what a data source test needs: a small geo database, a migrated catalogue and a
 * MetaDataSource that reports to a recording handler. SetUp writes the places first, then opens
 * the catalogue and creates the source over that connection. Tests build photo, album and tag
 * records under fresh ids, pass them to the source, and check either what the handler recorded or,
 * through Rows, what the same connection holds.
 */
#pragma once

#include "CatalogueFixture.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <mutex>

namespace Kelvor::Brisken::Test {

// The controller's callbacks as a test sees them: a scripted answer to the add question, and the
// adds reported afterwards.
class RecordingHandler : public ISourceEventHandler {
public:
    struct Question {
        unsigned long total, present, archived, purged;
    };

    void OnDataToParentAdded(QString const& parentId, DataModels const& added, DataModels const& restored) override
    {
        // Keeps the three lists in step when adds are reported from several threads. Tests read
        // the public lists without this lock, so they must do so after the adding threads are
        // done.
        std::lock_guard<std::mutex> lock(m_mutex);
        addedParents.push_back(parentId);
        addedItems.insert(addedItems.end(), added.begin(), added.end());
        restoredItems.insert(restoredItems.end(), restored.begin(), restored.end());
    }

    bool CheckDataAdd(unsigned long total, unsigned long present, unsigned long archived,
                      unsigned long purged) const override
    {
        questions.push_back({total, present, archived, purged});
        // Runs after the question is recorded and before the answer is read, so the callback can
        // look at the newest question, act in the middle of an add, or still change the answer.
        if (whileAsking)
            whileAsking();
        return answer;
    }

    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}

    bool answer = true;
    std::function<void()> whileAsking;
    // Mutable because CheckDataAdd is const and still has to record its arguments.
    mutable std::vector<Question> questions;
    std::vector<QString> addedParents;
    DataModels addedItems;
    DataModels restoredItems;

private:
    std::mutex m_mutex;
};

// A migrated catalogue in a temporary data folder with two places in its geo database
// (Berlin in Germany, both named in German as well) and the routing data source over it.
class DataSourceFixture : public CatalogueTest {
protected:
    // Both ids must match the literal ids in the statements of AddPlaces.
    static constexpr unsigned long long GERMANY = 1;
    static constexpr unsigned long long BERLIN = 2;

    void SetUp() override
    {
        CatalogueTest::SetUp();
        MakeSmallGeoDatabase();
        AddPlaces();
        connection = OpenCatalogue();
        // A failed assertion leaves SetUp here with source still null; TearDown copes with that,
        // since resetting a null pointer does nothing.
        ASSERT_NE(DatabaseArtifact::Migrate(*connection), MigrationResult::TooBigVersion);
        source = MetaDataSource::Create(connection, handler);
    }

    void TearDown() override
    {
        // The source goes before the connection it was created over.
        source.reset();
        connection.reset();
    }

    void AddPlaces()
    {
        auto geo = Ambrel::SQLiteConnection::Create(FromQString(GeoPath()), UniqueConnectionName(),
                                                    Ambrel::SQLiteConnection::SQLiteCreatorDefault, {});
        // Germany goes in first because Berlin's row names it as its country by id 1.
        RunSql(*geo, "INSERT INTO Place(id, name, name_lower, country) VALUES(1, 'Germany', 'germany', NULL)");
        RunSql(*geo, "INSERT INTO Place(id, name, name_lower, country) VALUES(2, 'Berlin', 'berlin', 1)");
        RunSql(*geo, "INSERT INTO Translation(placeId, localeId, description, description_lower) "
                     "VALUES(2, 2, 'Berlin (de)', 'berlin (de)')");
        RunSql(*geo, "INSERT INTO Translation(placeId, localeId, description, description_lower) "
                     "VALUES(1, 2, 'Deutschland', 'deutschland')");
    }

    // A photo record whose file is made in the data folder (so that file facts can be read).
    DataModel Photo(QString const& name, unsigned long long geoId = 0, bool makeFile = false)
    {
        QString const path = m_dir.File("photos/" + name);
        if (makeFile) {
            QDir().mkpath(m_dir.File("photos"));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(17, 'x'));
        }
        return DataModel(name, NewId(), ItemType::Photo, FromQString(path),
                         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), 1234,
                         DataModel::GeoInfo(geoId, QString(), QString()), QDateTime());
    }

    static DataModel Album(QString const& name) { return DataModel(name, NewId(), ItemType::Album); }

    static QString NewId()
    {
        static std::atomic<int> counter{0};
        // Pads the counter to 12 digits, so the eleventh id ends in 000000000010 and ids sort as
        // text in the order they were made. The counter is static, so tests in one process don't
        // share ids.
        return QString("00000000-0000-4000-8000-%1").arg(counter.fetch_add(1), 12, 10, QChar('0'));
    }

    // A user tag under the tags folder with its photo (type 2) and album (type 1) sub-folders.
    QString AddTag(QString const& name)
    {
        DataModel const tag(name, NewId(), ItemType::Tag);
        source->AddDataToParent(SystemID::Tags, DataModels{tag}, {});
        // The item type tells the two sub-folders apart: the one for photos is an Album, the one
        // for albums a Tag. Both hang under tag.id, so the tag has to be added before them.
        DataModel const photos(name + " photos", NewId(), ItemType::Album);
        DataModel const albums(name + " albums", NewId(), ItemType::Tag);
        source->AddDataToParent(tag.id, DataModels{photos, albums}, {});
        return tag.id;
    }

    int Rows(QString const& statement, QueryParameters const& parameters = {})
    {
        return Count(*connection, statement, parameters);
    }

    // Declared before source, so it is destroyed after the source that was given it.
    RecordingHandler handler;
    SP<IDataBaseConnection> connection;
    std::unique_ptr<IDataSource> source;
};

// Sorting lets a test compare lists whose order doesn't matter. Duplicates stay, so an item listed
// twice must also be expected twice.
inline std::vector<QString> Ids(DataModels const& items)
{
    std::vector<QString> ids = DataModel::ToIds(items);
    std::sort(ids.begin(), ids.end());
    return ids;
}

inline std::vector<QString> Sorted(std::vector<QString> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace Kelvor::Brisken::Test
