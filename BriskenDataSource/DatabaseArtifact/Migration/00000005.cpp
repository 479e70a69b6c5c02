/*
 * Upgrades the database to version 5: it creates the tables for persons and faces, adds a Persons
 * item to the gallery and renumbers the gallery's children. One transaction covers all of it, and
 * the version number is written last.
 */
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken::DatabaseMigration {

void Database00000005(Ambrel::IDataBaseConnection& connection)
{
    using namespace SystemID;
    if (DatabaseArtifact::GetDBVersion(connection) >= 5)
        return;
    auto transaction = connection.StartTransaction("Database00000005");
    // SQLite table names ignore case, so an existing Person or Face must be dropped before person
    // and face can be created. The two new tables refer to each other: person starts without
    // id_face, and the column is added once face exists. ON DELETE SET NULL keeps a person when
    // the face it points to is deleted.
    char const* const statements[] = {
        "DROP table IF EXISTS Person",
        "DROP table IF EXISTS Face",
        "DROP table IF EXISTS Features",
        "CREATE TABLE person(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)",
        "CREATE TABLE face ( id_face INTEGER PRIMARY KEY AUTOINCREMENT, id_person INTEGER REFERENCES person(id), "
        "id_data VARCHAR(36) NOT NULL REFERENCES data(id) ON DELETE CASCADE, x1 INTEGER, y1 INTEGER, x2 INTEGER, "
        "y2 INTEGER )",
        "ALTER TABLE person ADD COLUMN id_face BIGINT REFERENCES face(id_face) ON DELETE SET NULL",
        "CREATE TABLE face_descriptor(id_face BIGINT REFERENCES face(id_face), number INTEGER, value DOUBLE)",
        "CREATE TABLE face_preview_cache (id_face BIGINT PRIMARY KEY REFERENCES face(id_face) ON DELETE CASCADE, "
        "preview blob NOT NULL)",
    };
    for (char const* statement : statements)
        transaction->Write(QString::fromLatin1(statement))->Exec({});
    // The item stands for no file, so path, date, size and geo_id are null.
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToDataTable,
                              {{{":id", Persons},
                                {":name", QString("Persons")},
                                {":type", QString::number(8)},
                                {":path", QVariant(QVariant::String)},
                                {":date_time", QVariant(QVariant::DateTime)},
                                {":file_size", QVariant(QVariant::ULongLong)},
                                {":geo_id", QVariant(QVariant::ULongLong)}}},
                              *transaction);
    DatabaseArtifact::Execute(DatabaseArtifact::InsertToChildTable,
                              {{{":id", Gallery}, {":child", Persons}, {":num", QVariant(QVariant::Int)}}},
                              *transaction);
    DatabaseArtifact::Execute(
        DatabaseArtifact::InsertToDataAttributeTable,
        {{{":id_data", Persons}, {":id_attr", 2}, {":value", QString(":/BriskenUI/ItemIcon/Persons/%1.png")}}},
        *transaction);
    // Persons takes position 2, so each item after it moves down by one: Favorites from 2 to 3,
    // Unordered from 6 to 7. The link inserted above had no number.
    std::vector<Ambrel::QueryParameters> order;
    int num = 1;
    for (QString const& child : {Places, Persons, Favorites, SimilarPhotos, AllAlbums, AllPhotos, Unordered})
        order.push_back({{":id", Gallery}, {":child", child}, {":num", num++}});
    DatabaseArtifact::Execute(DatabaseArtifact::UpdateChildPermutation, order, *transaction);
    SetVersionAndCommit(*transaction, 5);
}

} // namespace Kelvor::Brisken::DatabaseMigration
