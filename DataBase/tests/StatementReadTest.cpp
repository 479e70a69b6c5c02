/*
 * Runs statements through readers opened with forwardOnly true and false and compares types, null
 * flags and content of what they return. ReadAll turns a result into rows of QVariant, and
 * ExpectSameRows walks two such results cell by cell. The later tests leave the comparison and
 * check the reader's own rules: values kept between runs, errors raised at each stage, and the
 * lock a reader holds until it is destroyed. ErrorOf and LockIsFree serve those, the first by
 * turning a throw into text, the second by asking from another thread.
 */
#include "DataBaseFixture.h"

#include "Velmora/Exception.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>
#include <vector>

// Forward-only readers run straight over SQLite; the others still go through Qt's driver. Reading
// the same statement both ways shows that the fast path gives what Qt's driver gives.
namespace Kelvor::Ambrel::Test {

namespace {

using Rows = std::vector<std::vector<QVariant>>;

// Reads from the reader's current position to the end, so the caller must have run Exec, and rows
// already passed are not included. A column count beyond the statement's own adds invalid values
// rather than an error.
Rows ReadAll(ISQLReader& reader, int columns)
{
    Rows rows;
    while (reader.Next()) {
        std::vector<QVariant> row;
        for (int i = 0; i < columns; ++i)
            row.push_back(reader.Value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The reader lives only for this call, so the connection's lock is given back on return, also when
// Exec or Next throws.
Rows ReadAll(IDataBaseConnection const& connection, QString const& statement, QueryParameters const& parameters,
             int columns, bool forwardOnly)
{
    auto reader = connection.Read(statement, forwardOnly);
    reader->Exec(parameters);
    return ReadAll(*reader, columns);
}

// Comparing with == alone would let differences through: QVariant converts between number types,
// so an int 1 equals a 64-bit 1, and a null QString equals an empty one. Type, null flag and
// validity are therefore checked on their own.
void ExpectSameValue(QVariant const& fast, QVariant const& qt, std::string const& where)
{
    EXPECT_EQ(fast.userType(), qt.userType()) << where << ": " << fast.typeName() << " vs " << qt.typeName();
    EXPECT_EQ(fast.isNull(), qt.isNull()) << where;
    EXPECT_EQ(fast.isValid(), qt.isValid()) << where;
    EXPECT_TRUE(fast == qt) << where << ": " << fast.toString().toStdString() << " vs " << qt.toString().toStdString();
    if (fast.userType() == QMetaType::QString) {
        EXPECT_EQ(fast.toString(), qt.toString()) << where;
    }
    if (fast.userType() == QMetaType::QByteArray) {
        EXPECT_EQ(fast.toByteArray(), qt.toByteArray()) << where;
    }
}

void ExpectSameRows(Rows const& fast, Rows const& qt, std::string const& what)
{
    // The size checks must stop the function, since the loops index both results by the size of
    // the first. They end only this helper; the calling test goes on with its next case.
    ASSERT_EQ(fast.size(), qt.size()) << what;
    for (std::size_t r = 0; r < fast.size(); ++r) {
        ASSERT_EQ(fast[r].size(), qt[r].size()) << what;
        for (std::size_t c = 0; c < fast[r].size(); ++c)
            ExpectSameValue(fast[r][c], qt[r][c], what + " row " + std::to_string(r) + " column " + std::to_string(c));
    }
}

// A body that does not throw gives "no error", so a search for the expected message fails and
// prints that text. Only Exception is turned into text; other types pass through to the test.
std::string ErrorOf(std::function<void()> const& body)
{
    try {
        body();
    } catch (Exception const& e) {
        return GetDescription(e);
    }
    return "no error";
}

// The question has to come from a second thread, because the lock is recursive and the calling
// thread would get in even while holding it. If the lock is held, join blocks instead of the
// function returning false.
bool LockIsFree(IDataBaseConnection const& connection)
{
    bool read = false;
    std::thread other([&] { read = Scalar(connection, "SELECT 7").toInt() == 7; });
    other.join();
    return read;
}

// Mixes characters of two, three and four UTF-8 bytes. The four-byte one needs a surrogate pair in
// UTF-16, and the last letter is an e with a separate combining accent, which a normalising
// conversion would change.
QString const NON_ASCII = QString::fromUtf8("Ünïcødé Жёлтый 東京 \xF0\x9F\x93\xB7 e\xCC\x81");

} // namespace

class StatementReadTest : public DataBaseTest, public ::testing::WithParamInterface<char const*> {};

// Every storage class in columns of every declared affinity, in a UTF-8 and a UTF-16 file.
TEST_P(StatementReadTest, ValuesHaveTheTypesAndContentOfQtsDriver)
{
    auto connection = Open();
    RunSql(*connection, QString("PRAGMA encoding = '%1'").arg(GetParam()));
    RunSql(*connection, "CREATE TABLE v(i INTEGER, r REAL, t TEXT, b BLOB, n NUMERIC, d DATETIME, u)");
    auto transaction = connection->StartTransaction("fill");
    auto insert = transaction->Write("INSERT INTO v VALUES(:i, :r, :t, :b, :n, :d, :u)");
    // The length is given because the array holds a zero byte, at which a plain C string would
    // end.
    QByteArray const zeros("a\0b\xff", 4);
    // The declared type decides what is stored: "12" in the NUMERIC column becomes the integer 12,
    // while "not a number" stays text. The untyped column u keeps the class it is given, so it
    // gets an integer, a text, a blob and a NULL in turn.
    std::vector<QueryParameters> const rows = {
        {{":i", 1},
         {":r", 1.5},
         {":t", "plain"},
         {":b", zeros},
         {":n", "12"},
         {":d", "2020-01-02 03:04:05"},
         {":u", 7}},
        {{":i", std::numeric_limits<qlonglong>::max()},
         {":r", -0.0},
         {":t", NON_ASCII},
         {":b", QByteArray("")},
         {":n", 2.25},
         {":d", QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9))},
         {":u", NON_ASCII}},
        {{":i", std::numeric_limits<qlonglong>::min()},
         {":r", 1e300},
         {":t", QString("")},
         {":b", QByteArray()},
         {":n", QVariant()},
         {":d", QVariant(QVariant::DateTime)},
         {":u", zeros}},
        {{":i", QVariant(QVariant::LongLong)},
         {":r", QVariant(QVariant::Double)},
         {":t", QString::fromLatin1("a\0b", 3)},
         {":b", "text in a blob column"},
         {":n", "not a number"},
         {":d", 3},
         {":u", QVariant()}},
    };
    for (auto const& row : rows)
        insert->Exec(row);
    insert.reset();
    transaction->Commit();
    // The computed columns have no declared type to go by. In the second row i is the largest
    // 64-bit integer, so i + 1 no longer fits and SQLite gives a REAL. The 13 passed to ReadAll
    // below must match the number of expressions here.
    QString const select = "SELECT i, r, t, b, n, d, u, i + 1, t || 'x', length(t), NULL, 1 = 1, CAST(r AS TEXT) "
                           "FROM v ORDER BY rowid";
    ExpectSameRows(ReadAll(*connection, select, {}, 13, true), ReadAll(*connection, select, {}, 13, false), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Encodings, StatementReadTest, ::testing::Values("UTF-8", "UTF-16le"));

// A text read as UTF-8, then as a value, then as UTF-8 again reads the same each time, in a UTF-8 and
// a UTF-16 file: among them texts whose UTF-16 form has no byte with its high bit set (an em space,
// "東京"), and bytes that are no UTF-8.
TEST_P(StatementReadTest, ATextReadAgainReadsTheSame)
{
    auto connection = Open();
    RunSql(*connection, QString("PRAGMA encoding = '%1'").arg(GetParam()));
    std::vector<QString> const texts = {QString::fromUtf8("\xe2\x80\x83 2023-03-05 10:20:30"),
                                        QString::fromUtf8("\xe6\x9d\xb1\xe4\xba\xac"), NON_ASCII, QString("plain")};
    // The order of reads is the point of the loop. SQLite may convert a value in place when it is
    // asked for in the other encoding, so UTF-8, then a QVariant, then UTF-8 again would show a
    // conversion that changed the text or left a stale length.
    for (QString const& text : texts) {
        auto reader = connection->Read("SELECT :t", true);
        reader->Exec({{":t", text}});
        ASSERT_TRUE(reader->Next());
        std::string first;
        ASSERT_TRUE(reader->Utf8(0, first));
        EXPECT_EQ(QString::fromStdString(first), text);
        EXPECT_EQ(reader->Value(0).toString(), text);
        EXPECT_EQ(reader->Text(0), text);
        std::string again;
        ASSERT_TRUE(reader->Utf8(0, again));
        EXPECT_EQ(again, first);
        EXPECT_EQ(reader->Value(0).toString(), text);
    }
    auto reader = connection->Read("SELECT CAST(x'41ff42' AS TEXT)", true);
    reader->Exec({});
    ASSERT_TRUE(reader->Next());
    // No particular text is expected for these malformed bytes. The first read sets the standard,
    // and the later ones must agree with it whichever way they ask.
    QString const read = reader->Value(0).toString();
    EXPECT_EQ(reader->Text(0), read);
    std::string bytes;
    ASSERT_TRUE(reader->Utf8(0, bytes));
    EXPECT_EQ(QString::fromStdString(bytes), read);
    EXPECT_EQ(reader->Value(0).toString(), read);
}

// Each value bound as both paths bind it: its storage class and its text come back the same.
// The typed reads of every kind of column give what the same reads give through Qt's driver, read
// in any order: the value first, the typed read first, one typed read after another.
TEST_P(StatementReadTest, TypedReadsOfEveryKindOfColumnMatchQtsDriver)
{
    auto connection = Open();
    RunSql(*connection, QString("PRAGMA encoding = '%1'").arg(GetParam()));
    // The name serves only the failure messages; the expression becomes the whole select list.
    struct Case {
        char const* name;
        char const* expression;
    };
    // The values are expressions rather than table columns, so no declared type takes part. The
    // mixed texts put their first non-ASCII or invalid byte at different distances from the start,
    // so a check that looks at several bytes at once is met before, at and after its steps.
    std::vector<Case> const cases = {
        {"NULL", "NULL"},
        {"integer", "42"},
        {"negative integer", "-9223372036854775808"},
        {"real", "2.5"},
        {"real of an integer's value", "3.0"},
        {"text", "'IMG_0001.JPG'"},
        {"number as text", "'17'"},
        {"empty text", "''"},
        {"text with NUL", "CAST(x'610062' AS TEXT)"},
        {"invalid UTF-8", "CAST(x'41ff42c3' AS TEXT)"},
        {"long ASCII text", "'abcdefghijklmnopqrstuvwxyz0123456789'"},
        {"non-ASCII first, eight ASCII bytes after", "CAST(x'c3a93132333435363738' AS TEXT)"},
        {"non-ASCII after eight ASCII bytes", "CAST(x'3132333435363738c3a9' AS TEXT)"},
        {"non-ASCII in the last of sixteen bytes", "CAST(x'61626364656667683132333435c3bc' AS TEXT)"},
        {"invalid byte after nine ASCII bytes", "CAST(x'313233343536373839ff' AS TEXT)"},
        {"non-ASCII text", ":t"},
        {"non-ASCII text joined", ":t || 'x'"},
        {"blob", "x'00ff4142'"},
        {"empty blob", "x''"},
        {"date text", "'2024-02-29 23:59:59'"},
    };
    for (Case const& c : cases) {
        QString const select = "SELECT " + QString::fromUtf8(c.expression);
        // Both readers stay open together on this thread, which the recursive lock allows, and all
        // three orders run on the same pair through a new Exec.
        auto fast = connection->Read(select, true);
        auto qt = connection->Read(select, false);
        // Order 0 reads the value before anything else, orders 1 and 2 start with Utf8. Order 2
        // then takes Integer before Text, the others Text before Integer.
        for (int order = 0; order < 3; ++order) {
            std::string const where = std::string(GetParam()) + " " + c.name + " order " + std::to_string(order);
            // Most expressions have no :t. The value is passed to all of them because a name that
            // the statement lacks is ignored.
            QueryParameters const parameters{{":t", NON_ASCII}};
            fast->Exec(parameters);
            qt->Exec(parameters);
            ASSERT_TRUE(fast->Next()) << where;
            ASSERT_TRUE(qt->Next()) << where;
            if (order == 0)
                ExpectSameValue(fast->Value(0), qt->Value(0), where + " value");
            // The marker text shows whether Utf8 touched its output. When it returns false for a
            // value that is no text, both readers must leave the same content behind.
            std::string fastUtf8 = "untouched";
            std::string qtUtf8 = "untouched";
            bool const fastIsText = fast->Utf8(0, fastUtf8);
            EXPECT_EQ(fastIsText, qt->Utf8(0, qtUtf8)) << where;
            EXPECT_EQ(fastUtf8, qtUtf8) << where;
            if (order == 2) {
                EXPECT_EQ(fast->Integer(0), qt->Integer(0)) << where;
                EXPECT_EQ(fast->Text(0), qt->Text(0)) << where;
            } else {
                EXPECT_EQ(fast->Text(0), qt->Text(0)) << where;
                // A null QString equals an empty one, so the line above cannot tell NULL from an
                // empty text. This one can.
                EXPECT_EQ(fast->Text(0).isNull(), qt->Text(0).isNull()) << where;
                EXPECT_EQ(fast->Integer(0), qt->Integer(0)) << where;
            }
            ExpectSameValue(fast->Value(0), qt->Value(0), where + " value after the typed reads");
            // Outside the row, after the last one.
            EXPECT_FALSE(fast->Next()) << where;
            EXPECT_FALSE(qt->Next()) << where;
            ExpectSameValue(fast->Value(0), qt->Value(0), where + " value after the rows");
            EXPECT_EQ(fast->Text(0).isNull(), qt->Text(0).isNull()) << where;
            EXPECT_EQ(fast->Integer(0), qt->Integer(0)) << where;
            // Past the last row Utf8 must return false and leave the caller's string as it was.
            std::string none = "untouched";
            EXPECT_FALSE(fast->Utf8(0, none)) << where;
            EXPECT_EQ(none, "untouched") << where;
        }
    }
}

TEST_F(DataBaseTest, BoundValuesAreStoredAsQtsDriverStoresThem)
{
    auto connection = Open();
    // Among the edges here: the largest qulonglong does not fit SQLite's signed 64-bit integer,
    // typed nulls stand beside empty texts and blobs, dates come with milliseconds and in UTC, and
    // a QStringList has no SQL type of its own.
    std::vector<QVariant> const values = {1,
                                          -7,
                                          true,
                                          false,
                                          4000000000u,
                                          qlonglong(1) << 40,
                                          std::numeric_limits<qulonglong>::max(),
                                          qulonglong(5),
                                          2.5,
                                          1.25f,
                                          QString("text"),
                                          QString(""),
                                          QString(),
                                          NON_ASCII,
                                          QString("it's ;-- \"quoted\""),
                                          QVariant(),
                                          QVariant(QVariant::String),
                                          QVariant(QVariant::LongLong),
                                          QByteArray("\0\1\2", 3),
                                          QByteArray(""),
                                          QByteArray(),
                                          QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5, 6)),
                                          QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC),
                                          QDateTime(),
                                          QDate(2020, 2, 29),
                                          QDate(),
                                          QTime(3, 4, 5, 6),
                                          QChar('z'),
                                          QStringList{"a", "b"}};
    // Three views of one bound value: the value read back, its storage class, and quote(), which
    // writes it as an SQL literal and so tells the text 'ab' from a blob of the same bytes.
    QString const select = "SELECT :v, typeof(:v), quote(:v)";
    for (QVariant const& value : values) {
        // An invalid QVariant has a null typeName, and building a std::string from a null pointer
        // is undefined, hence the fallback word.
        std::string const what =
            std::string(value.typeName() ? value.typeName() : "invalid") + " " + value.toString().toStdString();
        ExpectSameRows(ReadAll(*connection, select, {{":v", value}}, 3, true),
                       ReadAll(*connection, select, {{":v", value}}, 3, false), what);
    }
}

TEST_F(DataBaseTest, NamedBindingFollowsQtsDriver)
{
    auto connection = Open();
    struct Case {
        char const* statement;
        QueryParameters parameters;
    };
    std::vector<Case> const cases = {
        {"SELECT :a, :b", {{":a", 1}}}, // an unbound placeholder reads NULL
        {"SELECT :a, :b", {{":b", 2}, {":a", 1}}}, // order of the list does not matter
        {"SELECT :a", {{":a", 1}, {":c", 3}, {"a", 4}}}, // names the statement lacks are ignored
        {"SELECT :a", {{":a", 1}, {":a", 5}}}, // the last value of a name wins
        {"SELECT :x || '-' || :x, :X", {{":x", "ab"}, {":X", "upper"}}}, // repeated, case-sensitive
        {"SELECT ':a', :a", {{":a", 9}}}, // a quoted text is no placeholder
    };
    // Three columns are asked for although the statements have one or two. The surplus reads must
    // give an invalid value in both readers, which compares them as well.
    for (auto const& [statement, parameters] : cases)
        ExpectSameRows(ReadAll(*connection, statement, parameters, 3, true),
                       ReadAll(*connection, statement, parameters, 3, false), statement);
}

TEST_F(DataBaseTest, BoundValuesLastFromOneExecToTheNext)
{
    auto connection = Open();
    for (bool const forwardOnly : {true, false}) {
        auto reader = connection->Read("SELECT :a, :b", forwardOnly);
        reader->Exec({{":a", 1}, {":b", 2}});
        ASSERT_TRUE(reader->Next());
        // Only :b is given this time. The value 1 bound to :a by the first Exec must still be
        // there, so the row reads 1, 3 and not NULL, 3.
        reader->Exec({{":b", 3}});
        ASSERT_TRUE(reader->Next());
        EXPECT_EQ(reader->Value(0).toInt(), 1) << forwardOnly;
        EXPECT_EQ(reader->Value(1).toInt(), 3) << forwardOnly;
        EXPECT_FALSE(reader->Next());
    }
}

TEST_F(DataBaseTest, ReaderRunsAgainFromTheFirstRowOnEachExec)
{
    auto connection = OpenWithTable();
    {
        auto transaction = connection->StartTransaction("fill");
        for (int n = 1; n <= 5; ++n)
            Insert(*transaction, n);
        transaction->Commit();
    }
    auto reader = connection->Read("SELECT n FROM item WHERE n > :min ORDER BY n", true);
    reader->Exec({{":min", 0}});
    ASSERT_TRUE(reader->Next());
    ASSERT_TRUE(reader->Next());
    // The second Exec comes in the middle of the result, after two of five rows. It must drop that
    // position and apply the new bound: of 1 to 5, only 4 and 5 are above 3.
    reader->Exec({{":min", 3}});
    Rows const rows = ReadAll(*reader, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0].toInt(), 4);
    EXPECT_EQ(rows[1][0].toInt(), 5);
}

TEST_F(DataBaseTest, ValueOutsideARowIsInvalidAsInQtsDriver)
{
    auto connection = Open();
    for (bool const forwardOnly : {true, false}) {
        auto reader = connection->Read("SELECT 1", forwardOnly);
        reader->Exec({});
        // Exec does not put the reader on a row; the first Next does. Until then even a valid
        // column gives an invalid value.
        EXPECT_FALSE(reader->Value(0).isValid()) << "before the first row " << forwardOnly;
        ASSERT_TRUE(reader->Next());
        EXPECT_FALSE(reader->Value(1).isValid()) << "past the last column " << forwardOnly;
        EXPECT_FALSE(reader->Value(-1).isValid()) << "negative column " << forwardOnly;
        EXPECT_FALSE(reader->Next());
        EXPECT_FALSE(reader->Value(0).isValid()) << "after the last row " << forwardOnly;
        // Asked again after the end, Next must stay false. SQLite's own step can start a finished
        // statement over, so the reader has to remember that it reached the end.
        EXPECT_FALSE(reader->Next());
    }
}

TEST_F(DataBaseTest, ColumnNamesAreMappedAsQtsDriverMapsThem)
{
    auto connection = Open();
    // Covers an alias with a doubled quote inside, a non-ASCII alias, two columns of one name and
    // a column without an alias, whose name SQLite takes from the expression.
    QString const select = "SELECT 1 AS \"a\"\"b\", 2 AS Ünï, 3 AS ID, 4 AS ID, 5";
    auto fast = connection->Read(select, true);
    auto qt = connection->Read(select, false);
    fast->Exec({});
    qt->Exec({});
    // Most names are only compared between the two readers, so whatever Qt's mapping gives for a
    // quoted or differently cased name, the fast reader must give too, including for one that is
    // missing.
    for (QString const name : {"ab", "a\"b", "Ünï", "ID", "id", "5", "missing"})
        EXPECT_EQ(fast->IndexOf(name, false), qt->IndexOf(name, false)) << name.toStdString();
    // Columns count from 0 and ID stands at 2 and 3, so 2 is the first of the pair.
    EXPECT_EQ(fast->IndexOf("ID", true), 2);
}

TEST_F(DataBaseTest, ReaderErrorsCarryTheMessageAndStatementAndFreeTheLock)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE big(n INTEGER)");
    // The second value is the smallest 64-bit integer. Its absolute value is one more than the
    // largest, so abs() fails on it with "integer overflow", which gives the cases below an error
    // that appears only while the statement runs.
    RunSql(*connection, "INSERT INTO big VALUES(1), (-9223372036854775807 - 1)");
    struct Case {
        char const* name;
        std::function<void()> body;
        std::vector<std::string> parts;
    };
    // The cases fail at different stages: Read when preparing, Exec when binding or taking the
    // first step, and IndexOf on a result that is already open. In the "first step" case Exec
    // throws without any Next, so an error in the first row does not wait for the caller to fetch
    // it.
    std::vector<Case> const cases = {
        {"prepare",
         [&] { connection->Read("SELECT * FROM missing_table", true); },
         {"no such table: missing_table", "SELECT * FROM missing_table"}},
        {"syntax", [&] { connection->Read("SELEC nonsense", true); }, {"syntax error", "SELEC nonsense"}},
        {"two statements",
         [&] { connection->Read("SELECT 1; SELECT 2", true); },
         {"Unable to execute multiple statements at a time", "SELECT 1; SELECT 2"}},
        {"positional",
         [&] {
             // A bare ? has no name, so the value given for :a reaches nothing and the counts
             // differ.
             connection->Read("SELECT ?", true)->Exec({{":a", 1}});
         },
         {"Parameter count mismatch", "SELECT ?"}},
        {"first step",
         [&] { connection->Read("SELECT abs(min(n)) FROM big", true)->Exec({}); },
         {"Unable to fetch row", "integer overflow", "SELECT abs(min(n)) FROM big"}},
        {"constraint",
         [&] { connection->Read("INSERT INTO big VALUES(abs(-9223372036854775807 - 1))", true)->Exec({}); },
         {"integer overflow", "INSERT INTO big"}},
        {"column",
         [&] {
             // This reader is a local of the body, so the throw from IndexOf destroys it before
             // ErrorOf returns, and the lock is free when the loop asks below.
             auto reader = connection->Read("SELECT n AS N FROM big", true);
             reader->Exec({});
             reader->IndexOf("M", true);
         },
         {"The result has no column M", "SELECT n AS N FROM big"}},
    };
    for (auto const& [name, body, parts] : cases) {
        std::string const text = ErrorOf(body);
        for (std::string const& part : parts)
            EXPECT_NE(text.find(part), std::string::npos) << name << ": " << text;
        EXPECT_TRUE(LockIsFree(*connection)) << name;
    }
}

// A step that fails after some rows is an error in both readers, never a shorter result.
TEST_F(DataBaseTest, StepFailingAfterSomeRowsThrows)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE big(k INTEGER, n INTEGER)");
    RunSql(*connection, "INSERT INTO big VALUES(1, 1), (2, -2), (3, -9223372036854775807 - 1), (4, 4)");
    // There is no ORDER BY on purpose: rows are computed as they are fetched, so k 1 and 2 come
    // out before row 3 overflows in abs(). Sorting would make SQLite work through the rows first
    // and fail before giving one.
    QString const select = "SELECT k, abs(n) FROM big";
    for (bool const forwardOnly : {true, false}) {
        SCOPED_TRACE(forwardOnly);
        std::string const text = ErrorOf([&] { ReadAll(*connection, select, {}, 2, forwardOnly); });
        EXPECT_NE(text.find("Unable to fetch row"), std::string::npos) << text;
        EXPECT_NE(text.find("integer overflow"), std::string::npos) << text;
        EXPECT_TRUE(LockIsFree(*connection));
    }
    // The connection goes on working after the failures, and all 4 rows are still in the table.
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM big").toInt(), 4);
}

TEST_F(DataBaseTest, ReaderHoldsTheLockForItsWholeLife)
{
    auto connection = OpenWithTable();
    // The reader has not been run yet. Preparing it in Read is enough to take the lock and keep
    // the other thread out.
    auto reader = connection->Read("SELECT count(*) FROM item", true);
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::thread other([&] {
        started = true;
        auto transaction = connection->StartTransaction("other");
        Insert(*transaction, 1);
        transaction->Commit();
        done = true;
    });
    // Waits until the thread runs, then gives it 100 milliseconds in which it would finish its
    // insert if the lock were free. Without the wait, done could be false merely because the
    // thread had not started.
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done.load());
    reader->Exec({});
    ASSERT_TRUE(reader->Next());
    EXPECT_EQ(reader->Value(0).toInt(), 0);
    // The reader must go before the join: the other thread waits for the lock this reader holds,
    // and joining first would leave both waiting for each other.
    reader.reset();
    other.join();
    EXPECT_EQ(Count(*connection), 1);
}

// Readers on several threads at once, while another thread writes: each reads whole, consistent results.
TEST_F(DataBaseTest, ReadersOnSeveralThreadsShareOneConnection)
{
    auto connection = Open();
    RunSql(*connection, "CREATE TABLE t(k INTEGER PRIMARY KEY, name TEXT, data BLOB)");
    constexpr int ROWS = 500;
    {
        auto transaction = connection->StartTransaction("fill");
        auto insert = transaction->Write("INSERT INTO t(k, name, data) VALUES(:k, :name, :data)");
        // Each row's content follows from its key, so a reader can check it without a second
        // query. The blob has k % 7 bytes of the value k: key 10 gives three bytes, keys 0 and 7
        // give an empty blob.
        for (int k = 0; k < ROWS; ++k)
            insert->Exec({{":k", k}, {":name", NON_ASCII + QString::number(k)}, {":data", QByteArray(k % 7, char(k))}});
        insert.reset();
        transaction->Commit();
    }
    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i) {
            auto transaction = connection->StartTransaction("writer");
            // The writer's keys start at ROWS, above the readers' k < ROWS. The table grows during
            // the test, yet the expected result stays at 500 rows.
            transaction->Write("INSERT INTO t(k, name) VALUES(:k, 'extra')")->Exec({{":k", ROWS + i}});
            transaction->Commit();
        }
    });
    std::vector<std::thread> readers;
    for (int t = 0; t < 6; ++t) {
        readers.emplace_back([&] {
            try {
                for (int pass = 0; pass < 20; ++pass) {
                    auto reader = connection->Read("SELECT k, name, data FROM t WHERE k < :rows ORDER BY k", true);
                    reader->Exec({{":rows", ROWS}});
                    int expected = 0;
                    while (reader->Next()) {
                        // Keys run from 0 without gaps and the result is ordered, so the counter
                        // is also the expected key. A skipped or repeated row shows at once, and a
                        // result cut short shows in the count after the loop.
                        int const k = expected++;
                        if (reader->Value(0).toLongLong() != k ||
                            reader->Value(1).toString() != NON_ASCII + QString::number(k) ||
                            reader->Value(2).toByteArray() != QByteArray(k % 7, char(k)))
                            ++failures;
                    }
                    if (expected != ROWS)
                        ++failures;
                }
            } catch (std::exception const& e) {
                // An exception that left the thread's function would end the whole process, so it
                // is recorded as a failure here.
                ADD_FAILURE() << DescriptionOrDefault(e);
                ++failures;
            }
        });
    }
    for (auto& reader : readers)
        reader.join();
    // Set only after the readers have been joined, so that the writer keeps committing for as long
    // as any of them reads.
    stop = true;
    writer.join();
    EXPECT_EQ(failures.load(), 0);
}

// A reader left open while its own thread writes in a transaction (the lock is recursive): the
// write commits, and the reader goes on with its rows.
TEST_F(DataBaseTest, ReaderAliveDuringAWriteTransactionOnItsThread)
{
    auto connection = OpenWithTable();
    {
        auto transaction = connection->StartTransaction("fill");
        for (int n = 1; n <= 3; ++n)
            Insert(*transaction, n);
        transaction->Commit();
    }
    // One round commits, the other rolls back, with 10 and 20 as values of their own. Both lie
    // above the reader's limit of 3, so its rows are the same in either round.
    for (bool const commit : {true, false}) {
        auto reader = connection->Read("SELECT n FROM item WHERE n <= 3 ORDER BY n", true);
        reader->Exec({});
        ASSERT_TRUE(reader->Next());
        EXPECT_EQ(reader->Value(0).toInt(), 1);
        {
            auto transaction = connection->StartTransaction("write while reading");
            Insert(*transaction, commit ? 10 : 20);
            if (commit)
                transaction->Commit();
            else
                transaction->Rollback();
        }
        // Row 1 was read before the transaction. The reader must continue with 2 and 3 after it,
        // neither starting over nor ending early.
        std::vector<int> rest;
        while (reader->Next())
            rest.push_back(reader->Value(0).toInt());
        EXPECT_EQ(rest, (std::vector<int>{2, 3})) << commit;
        reader.reset();
        // The write itself is checked once the reader is gone: 10 is there once after the commit,
        // and 20 is absent after the rollback.
        EXPECT_EQ(Scalar(*connection, "SELECT count(*) FROM item WHERE n = :n", {{":n", commit ? 10 : 20}}).toInt(),
                  commit ? 1 : 0);
    }
    // The lock was taken several times over on this thread, by the reader and by the transaction
    // inside it. Another thread getting in shows that each of them was given back.
    EXPECT_TRUE(LockIsFree(*connection));
}

} // namespace Kelvor::Ambrel::Test
