/*
 * Checks that the two ways StoredDateTimeReader reads a date agree: directly from a row's column,
 * and from the value taken out of that row. A table is filled with usual and odd contents, then
 * read back in insertion order, and both results are compared row by row as local time and as UTC
 * shown in local time.
 */
#include "BriskenDataSource/StoredDateTimeReader.h"

#include "DataBase/SQLiteConnection.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/TimeZoneGuard.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Kelvor::Brisken::Test {

namespace {

// The instant alone is not enough: the same moment can carry another time spec or offset, so these
// and the printed text are compared too. Two invalid results count as equal and end the check.
void ExpectSame(QDateTime const& column, QDateTime const& value, std::string const& where)
{
    ASSERT_EQ(column.isValid(), value.isValid()) << where;
    if (!value.isValid())
        return;
    EXPECT_EQ(column.toMSecsSinceEpoch(), value.toMSecsSinceEpoch()) << where;
    EXPECT_EQ(column.timeSpec(), value.timeSpec()) << where;
    EXPECT_EQ(column.offsetFromUtc(), value.offsetFromUtc()) << where;
    EXPECT_EQ(column.toString(Qt::ISODate), value.toString(Qt::ISODate)) << where;
}

} // namespace

// Reading a date column straight from the row gives what reading its value gives, row after row:
// repeated texts, days of the daylight-saving switches, NULL, numbers and texts of other forms.
TEST(StoredDateTimeColumnTest, ColumnReadsEqualValueReads)
{
    // Set before a date is converted, because local results depend on the zone and Berlin has the
    // switches the test aims at.
    TestSupport::TimeZoneGuard zone("Europe/Berlin");
    TestSupport::TempDir dir;
    static std::atomic<int> counter{0};
    auto connection =
        Ambrel::SQLiteConnection::Create(FromQString(dir.File("dates.db")), QString("DateColumns%1").arg(counter++),
                                         [](Ambrel::IDataBaseConnection&) {}, {});
    // Column t has no declared type, so SQLite keeps numbers, texts and blobs as they are bound.
    connection->Read("CREATE TABLE d(k INTEGER PRIMARY KEY, t)", true)->Exec({});
    std::vector<QVariant> texts = {QVariant(QVariant::String),
                                   20210304,
                                   1.5,
                                   QString("not a date"),
                                   QString("2021-02-30 10:00:00"),
                                   QString("2021-03-04T05:06:07"),
                                   QString(" 2021-03-04 05:06:07 "),
                                   QString("2021-03-04 05:06:07.123"),
                                   QString::fromUtf8("2021-03-04 05:06:0\xD9\xA7"),
                                   QByteArray("2021-03-04 05:06:07"),
                                   QString("")};
    QDateTime const start(QDate(2021, 3, 27), QTime(20, 0), Qt::UTC);
    for (int step = 0; step < 60; ++step) {
        // Integer division gives each time twice: steps 0 and 1 are 20:00, steps 2 and 3 are
        // 20:30, and step 59 is 10:30 the next day, past the spring switch. The NULLs of each
        // seventh step sometimes fall between two equal texts, as after step 0.
        QString const text = start.addSecs((step / 2) * 1800).toString("yyyy-MM-dd hh:mm:ss");
        texts.push_back(text);
        if (step % 7 == 0)
            texts.push_back(QVariant(QVariant::String));
    }
    // This time occurs twice in Berlin, when the clocks go back.
    texts.push_back(QString("2021-10-31 02:30:00"));
    texts.push_back(QString("2021-10-31 02:30:00"));
    {
        auto transaction = connection->StartTransaction("dates");
        auto insert = transaction->Write("INSERT INTO d(t) VALUES(:t)");
        for (QVariant const& text : texts)
            insert->Exec({{":t", text}});
        insert.reset();
        transaction->Commit();
    }
    // Two readers, so that nothing one remembers from earlier rows can reach the other.
    StoredDateTimeReader columns;
    StoredDateTimeReader values;
    auto reader = connection->Read("SELECT t FROM d ORDER BY k", true);
    reader->Exec({});
    int row = 0;
    while (reader->Next()) {
        std::string const where = "row " + std::to_string(row++) + " " + reader->Value(0).toString().toStdString();
        ExpectSame(columns.Local(*reader, 0), values.Local(reader->Value(0)), where + " local");
        ExpectSame(columns.UtcAsLocal(*reader, 0), values.UtcAsLocal(reader->Value(0)), where + " utc");
    }
    // Guards against a loop that ends early and compares too little.
    EXPECT_EQ(row, static_cast<int>(texts.size()));
}

} // namespace Kelvor::Brisken::Test
