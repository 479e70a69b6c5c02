/*
 * Checks StoredDateTimeReader against Ambrel::DateText::FromText, taking the general parser's
 * result as the expected value for thousands of generated texts. Each sweep sets a time zone,
 * creates a reader in it and sends one clock text after another through both readings: as local
 * time, and as UTC turned into local time. The last test feeds null, malformed and differently
 * punctuated texts, whose results are written out by hand.
 */
#include "BriskenDataSource/StoredDateTimeReader.h"

#include "DataBase/DateText.h"

#include "TestSupport/TimeZoneGuard.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {

TEST(StoredDateTimeReaderTest, ReadsTheSameTimesAsTheGeneralParserAcrossDaylightSavingSwitches)
{
    TestSupport::TimeZoneGuard zone("Europe/Berlin");
    StoredDateTimeReader reader;
    QDateTime const start(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
    // 14205 steps of 37 minutes stay inside 2021. As 37 and 60 share no factor, the texts reach
    // every minute of the hour.
    for (int step = 0; step < 365 * 24 * 60 / 37; ++step) {
        QString const text = start.addSecs(step * 37 * 60).toString("yyyy-MM-dd hh:mm:ss");
        QDateTime const expected = Ambrel::DateText::FromText(text, Qt::LocalTime);
        if (!expected.isValid())
            continue; // a clock time that the spring switch skips
        QDateTime const local = reader.Local(text);
        ASSERT_EQ(local.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << text.toStdString();
        // Equal instants can still show different clock times. The first 19 characters are
        // yyyy-MM-ddThh:mm:ss, so a zone suffix plays no part.
        ASSERT_EQ(local.toString(Qt::ISODate).left(19), expected.toString(Qt::ISODate).left(19)) << text.toStdString();
        QDateTime const imported = reader.UtcAsLocal(text);
        QDateTime const importedExpected = Ambrel::DateText::FromText(text, Qt::UTC).toLocalTime();
        ASSERT_EQ(imported.toMSecsSinceEpoch(), importedExpected.toMSecsSinceEpoch()) << text.toStdString();
        ASSERT_EQ(imported.toString(Qt::ISODate).left(19), importedExpected.toString(Qt::ISODate).left(19))
            << text.toStdString();
    }
}

// Zones far from UTC on both sides, with switches of half an hour and with days of 23 and 25 hours.
TEST(StoredDateTimeReaderTest, ReadsTheSameTimesAsTheGeneralParserInZonesFarFromUtc)
{
    for (char const* name :
         {"Pacific/Auckland", "Pacific/Kiritimati", "America/St_Johns", "Australia/Lord_Howe", "Pacific/Pago_Pago"}) {
        TestSupport::TimeZoneGuard zone(name);
        // A new reader per zone keeps nothing from the zone before; it is also destroyed before
        // the guard.
        StoredDateTimeReader reader;
        QDateTime const start(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
        for (int step = 0; step < 400 * 24 / 5; ++step) {
            QString const text = start.addSecs(step * 5 * 3600 + 7 * 60).toString("yyyy-MM-dd hh:mm:ss");
            QDateTime const expected = Ambrel::DateText::FromText(text, Qt::LocalTime);
            if (!expected.isValid())
                continue;
            ASSERT_EQ(reader.Local(text).toMSecsSinceEpoch(), expected.toMSecsSinceEpoch())
                << name << " " << text.toStdString();
            ASSERT_EQ(reader.UtcAsLocal(text).toString(Qt::ISODate).left(19),
                      Ambrel::DateText::FromText(text, Qt::UTC).toLocalTime().toString(Qt::ISODate).left(19))
                << name << " " << text.toStdString();
        }
    }
}

TEST(StoredDateTimeReaderTest, NullAndForeignTexts)
{
    StoredDateTimeReader reader;
    EXPECT_FALSE(reader.Local(QVariant(QVariant::String)).isValid());
    EXPECT_FALSE(reader.Local(QString("not a date")).isValid());
    // Has the right shape but names no real day; it must not roll over into March.
    EXPECT_FALSE(reader.Local(QString("2021-02-30 10:00:00")).isValid());
    EXPECT_EQ(reader.Local(QString("2021-03-04T05:06:07")), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
}

} // namespace Kelvor::Brisken::Test
