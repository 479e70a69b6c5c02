/*
 * Builds the texts for date spans and day counts in the interface language. Dates take their month
 * names from a QLocale, while counts go through the translation tables under a key made of a
 * grammatical form and the English singular, such as "Genetive day". When a table lacks that key,
 * the plain English word is translated instead.
 */
#include "BriskenUtil/Util/DateCountStrings.h"

#include "Quolm/Application.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace Kelvor::Util {
namespace {

char const* const CONTEXT = "Kelvor::Brisken::Utils";

std::string const ONE = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "One");
std::string const NOM = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "Nominative");
std::string const GEN = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "Genetive");
std::string const PLU = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "Plural");
std::string const DAY = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "day");
std::string const DAYS = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "days");
std::string const EXP = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "Expired");
std::string const FORMAT = QT_TRANSLATE_NOOP("Kelvor::Brisken::Utils", "%1 %2");

char const* const DATE_SEPARATOR = " - ";

QLocale InterfaceLocale()
{
    // Read anew on each call, so a changed interface language shows in the next text.
    return QLocale(QString::fromStdString(App::Application::GetLookAndFeel()->locale()));
}

QString DateToString(QDate date, bool withYear, bool withDay)
{
    QLocale const locale = InterfaceLocale();
    QString text;
    if (withDay) {
        text += date.toString("dd ") + locale.monthName(date.month(), QLocale::LongFormat);
    } else {
        // Some languages inflect a month name that follows a day number, so a month without a day
        // needs the standalone form. Some also write it in lower case, hence the capital below; an
        // invalid date gives an empty name, which has no first letter to change.
        text += locale.standaloneMonthName(date.month(), QLocale::LongFormat);
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
    }
    if (withYear)
        text += date.toString(" yyyy");
    return text;
}

QString Translate(std::string const& key, std::string const& fallback)
{
    QString const translated = QCoreApplication::translate(CONTEXT, key.c_str());
    if (fallback.empty())
        return translated;
    // Qt returns the source text itself when it finds no translation, so equality with the key
    // means the table lacks it.
    if (translated == QString::fromStdString(key))
        return QCoreApplication::translate(CONTEXT, fallback.c_str());
    return translated;
}

std::string const& FormWord(int count)
{
    if (count == 1)
        return ONE;
    // The last two digits decide first: 11 and 111 give PLU, although they end in 1. Otherwise the
    // last digit counts: 21 gives NOM, 22 gives GEN, 25 gives PLU.
    int const r100 = count % 100;
    int const r10 = r100 % 10;
    if (r100 >= 11 && r100 <= 19)
        return PLU;
    if (r10 >= 2 && r10 <= 4)
        return GEN;
    if (r10 == 1)
        return NOM;
    return PLU;
}

} // namespace

QString GetDateIntervalString(QDate const& first, QDate const& last)
{
    // Years are compared first, otherwise May 2019 and May 2020 would pass for one month. Two
    // different days of the same month give only the month and year.
    if (first.year() != last.year())
        return DateToString(first, true, false) + DATE_SEPARATOR + DateToString(last, true, false);
    if (first.month() != last.month())
        return DateToString(first, false, false) + DATE_SEPARATOR + DateToString(last, true, false);
    return DateToString(first, true, first.day() == last.day());
}

int DaysToCurrent(QString const& dateTime)
{
    QDateTime const moment = QDateTime::fromString(dateTime, "yyyy-MM-dd hh:mm:ss");
    if (!moment.isValid())
        return 0;
    // Counts dates, not 24-hour spans: 23:59 yesterday is 1 day ago. A future date gives a
    // negative number.
    return static_cast<int>(moment.date().daysTo(QDateTime::currentDateTime().date()));
}

QString GetCountString(std::string const& singular, std::string const& plural, int count)
{
    std::string const& form = FormWord(count);
    // The fallback follows English rules, so 21 without a "Nominative day" entry still reads
    // "days".
    std::string const& fallback = count == 1 ? singular : plural;
    return Translate(form + " " + singular, fallback);
}

QString GetLocalizedNumberOfDays(int days)
{
    if (days <= 0)
        return Translate(EXP, std::string());
    return Translate(FORMAT, std::string()).arg(days).arg(GetCountString(DAY, DAYS, days));
}

} // namespace Kelvor::Util
