/*
 * Builds a working photo catalogue on disk for tests. The constructor writes the geo database,
 * opens the catalogue with it attached, migrates the schema and puts a MetaDataSource on top.
 * AddPhoto, AddAlbum and SetAttribute go through that data source, while Sql and Handle reach the
 * database beneath it.
 */
#pragma once

#include "AcceptingSourceHandler.h"
#include "CatalogueConnection.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "DataBase/SQLiteConnection.h"
#include "DataBase/SQLiteStatementRead.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QImage>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace Kelvor::Brisken::Test {

// A migrated catalogue in a temporary folder with the routing data source over it, a geo database
// of two countries with one city each, and photos written as real JPEG or PNG files.
class PhotoCatalogue {
public:
    // These ids repeat the ones inserted by MakeGeoDatabase and must change together with them.
    // Tests pass them to AddPhoto as geoId.
    static constexpr unsigned long long GERMANY = 1;
    static constexpr unsigned long long BERLIN = 2;
    static constexpr unsigned long long FRANCE = 3;
    static constexpr unsigned long long PARIS = 4;

    PhotoCatalogue()
    {
        // The geo file has to be complete first, because the connection opened next attaches it
        // under the name "geo".
        MakeGeoDatabase();
        connection = Ambrel::SQLiteConnection::Create(FromQString(m_dir.File("Brisken.db")), NextName(),
                                                      DatabaseArtifact::CreateBriskenDatabase(),
                                                      {{FromQString(m_dir.File("GeoDatabase.db")), "geo"},
                                                       {ioPath(":memory:"), "tmp"}},
                                                      Ambrel::Sharing::GuiReadsApart);
        // Only a too new schema version is rejected; other migration results pass. A constructor
        // cannot use the ASSERT macros, so a failure is recorded and construction goes on.
        EXPECT_NE(DatabaseArtifact::Migrate(*connection), MigrationResult::TooBigVersion);
        source = std::shared_ptr<IDataSource>(MetaDataSource::Create(connection, m_handler));
    }

    QString Folder(QString const& name) const { return m_dir.File(name); }

    // A photo file in the folder, added under all photos with its date taken and place.
    DataModel AddPhoto(QString const& folder, QString const& fileName, QDateTime const& taken,
                       unsigned long long geoId = 0)
    {
        QDir().mkpath(Folder(folder));
        QString const path = QDir(Folder(folder)).filePath(fileName);
        QImage image(8, 8, QImage::Format_RGB888);
        image.fill(Qt::gray);
        // Any name that does not end in .png is written as JPEG, whatever its extension says.
        bool const png = fileName.endsWith(".png", Qt::CaseInsensitive);
        EXPECT_TRUE(image.save(path, png ? "PNG" : "JPG"));
        // The size is read after saving, so it matches the file on disk. completeBaseName drops
        // only the last suffix: "trip.old.jpg" is named "trip.old".
        DataModel photo(QFileInfo(fileName).completeBaseName(), NewId(), ItemType::Photo, FromQString(path), taken,
                        QFileInfo(path).size(), DataModel::GeoInfo(geoId, QString(), QString()), QDateTime());
        source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
        return photo;
    }

    // An album under all albums, created now unless a creation time is given.
    DataModel AddAlbum(QString const& name, bool isNew, QDateTime const& created = QDateTime())
    {
        DataModel album(name, NewId(), ItemType::Album);
        // Without a valid time, the model keeps the date its constructor gave it.
        if (created.isValid())
            album.date_time = created;
        IDataSource::Attributes attributes;
        if (isNew)
            attributes.emplace_back(NEW_ALBUM_ATTRIBUTE, QString());
        source->AddDataToParent(SystemID::AllAlbums, album, attributes);
        return album;
    }

    void SetAttribute(QString const& id, DataAttributeId attribute, QString const& value)
    {
        source->SetDataAttributes({{id, {{attribute, value}}}}, true);
    }

    // Runs a statement directly on the connection, without going through the data source.
    void Sql(QString const& statement) { connection->Read(statement, true)->Exec({}); }

    // The engine's handle of the catalogue's connection, for functions that a test adds to it.
    sqlite3* Handle() const
    {
        // The connection is looked up by its file path, which must be the one the constructor
        // opened. The handle is usable only while that connection stays open.
        return Ambrel::SQLiteStatementRead::HandleOf(RegisteredConnection(m_dir.File("Brisken.db")));
    }

    // The counter is shared by all catalogues in the process, so ids do not repeat between them.
    // It is padded to twelve decimal digits: the first id ends in 000000000000, the next in
    // 000000000001.
    static QString NewId()
    {
        static std::atomic<int> counter{0};
        return QString("20000000-0000-4000-8000-%1").arg(counter.fetch_add(1), 12, 10, QChar('0'));
    }

    // Members are destroyed from the bottom up: the source lets go before the connection, the
    // handler outlives both, and the folder goes last.
    TestSupport::TempDir m_dir;
    AcceptingSourceHandler m_handler;
    SP<Ambrel::IDataBaseConnection> connection;
    std::shared_ptr<IDataSource> source;

private:
    // Gives each connection its own name. The first catalogue uses PhotoCatalogue0 for the geo
    // file and PhotoCatalogue1 for Brisken.db.
    static QString NextName()
    {
        static std::atomic<int> counter{0};
        return QString("PhotoCatalogue%1").arg(counter.fetch_add(1));
    }

    void MakeGeoDatabase()
    {
        auto geo = Ambrel::SQLiteConnection::Create(FromQString(m_dir.File("GeoDatabase.db")), NextName(),
                                                    DatabaseArtifact::CreateGeoDatabase(), {});
        auto run = [&geo](QString const& statement) { geo->Read(statement, true)->Exec({}); };
        // The lower-case columns come on top of the created schema and must exist before the Place
        // rows below fill name_lower.
        run("ALTER TABLE Place ADD COLUMN name_lower TEXT");
        run("ALTER TABLE Translation ADD COLUMN description_lower TEXT");
        char const* const locales[] = {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pt_BR", "ru_RU"};
        // Locale ids start at 1, and the bound 9 has to match the length of the list.
        for (int i = 0; i < 9; ++i)
            run(QString("INSERT INTO Locale(id, locale) VALUES(%1, '%2')").arg(i + 1).arg(locales[i]));
        // A country has NULL in its country column, and a city holds its country's id: Berlin
        // points to 1, Paris to 3.
        run("INSERT INTO Place(id, name, name_lower, country) VALUES(1, 'Germany', 'germany', NULL)");
        run("INSERT INTO Place(id, name, name_lower, country) VALUES(2, 'Berlin', 'berlin', 1)");
        run("INSERT INTO Place(id, name, name_lower, country) VALUES(3, 'France', 'france', NULL)");
        run("INSERT INTO Place(id, name, name_lower, country) VALUES(4, 'Paris', 'paris', 3)");
    }
};

} // namespace Kelvor::Brisken::Test
