/*
 * Runs the program three times over one data folder, for an import, a rename and a restart, and
 * reads the catalogue database through SQLite after each run. The tables become maps from a key to
 * a row of text, so two states can be compared as plain maps. The order of the runs matters: each
 * one starts from what the run before left on disk, and its snapshot is the reference for the
 * next.
 */
#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;
using Row = std::map<std::string, std::string>;
// Every row of a table by its key columns, every column as text ("NULL" for none).
using Table = std::map<std::string, Row>;

// The key values are joined with a "|" after each, so 1 and 23 give "1|23|" while 12 and 3 give
// "12|3|". The key columns must identify a row, since a second row with the same key replaces the
// first.
Table ReadTable(QString const& catalogue, std::string const& table, std::vector<std::string> const& key)
{
    Table rows;
    sqlite3* db = nullptr;
    // EXPECT is used because ASSERT needs a function that returns void. A failed open or query is
    // recorded, the statement stays null, and an empty table is returned.
    EXPECT_EQ(sqlite3_open_v2(catalogue.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, ("SELECT * FROM " + table).c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQLite returns a null pointer for SQL NULL. Other text stays valid only until the
            // next step, so it is copied into the row.
            auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(statement, column));
            row[sqlite3_column_name(statement, column)] = text ? text : "NULL";
        }
        std::string id;
        for (auto const& part : key)
            id += row[part] + "|";
        rows[id] = row;
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// A snapshot held in memory: it keeps no connection open while the next run writes to the
// database.
struct Catalogue {
    Table data;
    Table attributes;
    Table links;

    static Catalogue Of(QString const& dataDir)
    {
        QString const file = QDir(dataDir).filePath("Brisken.db");
        return {ReadTable(file, "data", {"id"}), ReadTable(file, "data_attr", {"id_data", "id_attr"}),
                ReadTable(file, "child", {"id", "child"})};
    }

    // Copies the rows of type 0, in the text order of their keys, where "10|" comes before "2|".
    std::vector<Row> Photos() const
    {
        std::vector<Row> photos;
        for (auto const& [id, row] : data)
            if (row.at("type") == "0")
                photos.push_back(row);
        return photos;
    }
};

// Every row of `before` is in `after` as it was. The analysis of the new photos goes on beside the
// rename and may add its results (quality scores, tags) meanwhile; it changes no row it finds.
void ExpectKept(Table const& before, Table const& after, char const* what)
{
    for (auto const& [key, row] : before) {
        auto const kept = after.find(key);
        if (kept == after.end()) {
            ADD_FAILURE() << what << " " << key << " is gone";
            continue;
        }
        EXPECT_EQ(kept->second, row) << what << " " << key;
    }
}

// The folders last for one test, so its runs share data and settings while another test starts
// with new ones.
class RenameRoadTest : public ::testing::Test {
protected:
    DriverRun Drive(QStringList const& arguments)
    {
        return DriverRun::Of(arguments, data.Path(), config.Path(), runtime.Path());
    }

    TestSupport::TempDir data;
    TestSupport::TempDir config;
    TestSupport::TempDir runtime;
    TestSupport::TempDir photos;
};

// The rename dialog of the batch bar renames every photo of the grid while their tiles are on screen:
// every row names its renamed file and keeps all it held but the name, also after the next start.
TEST_F(RenameRoadTest, ARenamedPhotoKeepsItsPlaceDateCameraAndSizeAndItsRowNamesTheRenamedFile)
{
    DriverRun const import = Drive({"rename-import", photos.Path()});
    ASSERT_EQ(import.exitCode, 0) << import.output;
    ASSERT_EQ(import.Last("IMPORTED"), "yes") << import.output;
    Catalogue const before = Catalogue::Of(data.Path());
    ASSERT_EQ(before.Photos().size(), 5u);
    // Without a place at the start, the later comparison would only find "NULL" equal to "NULL"
    // and prove nothing about keeping it.
    for (auto const& photo : before.Photos())
        ASSERT_NE(photo.at("geo_id"), "NULL") << photo.at("name") << " was imported with its place";

    DriverRun const rename = Drive({"rename", "_trip", "records"});
    ASSERT_EQ(rename.exitCode, 0) << rename.output;
    ASSERT_EQ(rename.Last("RENAME_DIALOG"), "yes") << rename.output;
    ASSERT_EQ(rename.Last("RENAMED"), "yes") << rename.output;
    // The answer has the form "3/3". The minimum of 3 keeps "0/0" from passing as equal counts.
    QStringList const tiles = rename.Last("TILES_AFTER").split('/');
    ASSERT_EQ(tiles.size(), 2) << rename.output;
    EXPECT_GE(tiles[1].toInt(), 3) << "the renamed photos' tiles are on screen: " << rename.output;
    EXPECT_EQ(tiles[0], tiles[1]) << "every tile shows its renamed file: " << rename.output;
    Catalogue const after = Catalogue::Of(data.Path());

    std::set<std::string> const renamedColumns{"name", "name_lower", "path", "path_lower"};
    // Equal sizes, together with finding every old id below, mean that no row was added, lost or
    // given a new id.
    ASSERT_EQ(after.data.size(), before.data.size());
    for (auto const& [id, was] : before.data) {
        ASSERT_TRUE(after.data.count(id)) << id;
        Row const& is = after.data.at(id);
        bool const photo = was.at("type") == "0";
        for (auto const& [column, value] : was) {
            // Rows other than photos must keep every column, the name and path included.
            if (!photo || !renamedColumns.count(column)) {
                EXPECT_EQ(is.at(column), value) << was.at("name") << " column " << column;
            }
        }
        if (!photo)
            continue;
        // For "beach.jpg" the expected file is "beach_trip.jpg" in the same folder, while the name
        // column, which has no extension, goes from "beach" to "beach_trip".
        QFileInfo const old(QString::fromStdString(was.at("path")));
        QString const expected = old.dir().filePath(old.completeBaseName() + "_trip.jpg");
        EXPECT_EQ(QString::fromStdString(is.at("path")), expected);
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(is.at("path")))) << is.at("path");
        EXPECT_EQ(is.at("name"), was.at("name") + "_trip");
    }
    ExpectKept(before.attributes, after.attributes, "attribute");
    ExpectKept(before.links, after.links, "link");

    DriverRun const restart = Drive({"second", "5"});
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    EXPECT_EQ(restart.Last("FOUND"), "yes") << restart.output;
    Catalogue const reopened = Catalogue::Of(data.Path());
    // The data rows must match exactly here, with none added; attributes and links may still grow.
    EXPECT_EQ(reopened.data, after.data);
    ExpectKept(after.attributes, reopened.attributes, "attribute");
    ExpectKept(after.links, reopened.links, "link");
}

} // namespace
