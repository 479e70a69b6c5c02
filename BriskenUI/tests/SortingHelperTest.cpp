/*
 * Compares small in-memory records through the sorting comparers and checks the resulting order,
 * then checks the day title in two languages. Record builds the photos, and Ordered wraps them in
 * sort entries, fills the key a comparer needs, sorts them and returns the names, so each
 * expectation is a plain list of names. The default comparer takes records directly and is called
 * pair by pair instead. The inputs hold ties and spellings that differ only in case, because that
 * is where the comparers are easiest to break.
 */
#include "BriskenUI/Model/SortingHelper.h"

#include "Quolm/Application.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kelvor::Brisken::Test {
namespace {

// The id falls back to the name, so records with different names also differ in id unless a test
// passes the same one. Without a time the record gets an invalid QDateTime.
DataModel Record(QString const& name, QDateTime const& taken = QDateTime(), QString const& path = QString(),
                 QString const& id = QString())
{
    return DataModel(name, id.isEmpty() ? name : id, ItemType::Photo, FromQString(path), taken, 0, {}, QDateTime());
}

template <class Less>
std::vector<QString> Ordered(std::vector<DataModel> records, Less less, std::function<void(SortEntry&)> fill = {})
{
    std::vector<SortEntry> entries;
    // Taken by reference: the entries keep pointers into this function's own copy of the records,
    // which lives until the names are read.
    for (auto& record : records)
        entries.emplace_back(&record);
    if (fill)
        for (auto& entry : entries)
            fill(entry);
    // Stable, so entries the comparer calls equal stay in input order; a tie that comes out
    // reversed was decided by the comparer.
    std::stable_sort(entries.begin(), entries.end(), less);
    std::vector<QString> names;
    for (auto const& entry : entries)
        names.push_back(entry.record->name);
    return names;
}

TEST(SortingHelperTest, TheDefaultOrderLooksAtTheTimeOfDayOnlyThenPathThenId)
{
    QDate const monday(2021, 5, 3);
    DataModel const late = Record("late", QDateTime(monday, QTime(23, 0)));
    DataModel const early = Record("early", QDateTime(monday.addDays(1), QTime(8, 0)));
    // Monday 23:00 goes before Tuesday 08:00: the later time of day comes first.
    EXPECT_TRUE(DefaultInnerComparer(&late, &early));
    EXPECT_FALSE(DefaultInnerComparer(&early, &late));

    // Three days apart but with equal time, path and id, neither goes first, so the date itself
    // does not count.
    DataModel const a = Record("a", QDateTime(monday, QTime(9, 0)), "/p", "same");
    DataModel const b = Record("b", QDateTime(monday.addDays(3), QTime(9, 0)), "/p", "same");
    EXPECT_FALSE(DefaultInnerComparer(&a, &b));
    EXPECT_FALSE(DefaultInnerComparer(&b, &a));

    DataModel const noTime = Record("none", QDateTime());
    EXPECT_TRUE(DefaultInnerComparer(&early, &noTime));
    EXPECT_FALSE(DefaultInnerComparer(&noTime, &early));

    // The ids run 2, 1, 0 against the expected order, so the path must be compared before the id.
    QDateTime const nine(monday, QTime(9, 0));
    DataModel const shortPath = Record("s", nine, "/photos/a", "2");
    DataModel const longPath = Record("l", nine, "/photos/a/b", "1");
    DataModel const umlaut = Record("u", nine, QString::fromUtf8("/photos/\xc3\xa4"), "0");
    EXPECT_TRUE(DefaultInnerComparer(&shortPath, &longPath));
    EXPECT_TRUE(DefaultInnerComparer(&longPath, &umlaut));
    DataModel const id1 = Record("x", nine, "/p", "1");
    DataModel const id2 = Record("y", nine, "/p", "2");
    EXPECT_TRUE(DefaultInnerComparer(&id1, &id2));
}

TEST(SortingHelperTest, NameOrdersOfAlbumsAndPhotos)
{
    std::vector<DataModel> const albums = {Record("banana"), Record("Banana"), Record("apple")};
    auto const lower = [](SortEntry& e) { e.lowerName = e.record->name.toLower(); };
    // Both spellings of banana have the same lowered key; the raw name then puts "Banana" first,
    // although the input has it second.
    EXPECT_EQ(Ordered(albums, &NewFirstNameLess<std::less<void>>, lower),
              (std::vector<QString>{"apple", "Banana", "banana"}));
    EXPECT_EQ(Ordered(albums, &NewFirstNameLess<std::greater<void>>, lower),
              (std::vector<QString>{"banana", "Banana", "apple"}));

    // Digits count as numbers: 2 goes before 10, where a comparison by character would put
    // "photo10" before "photo2".
    std::vector<DataModel> const photos = {Record("photo10"), Record("photo2"), Record("Photo1")};
    auto const natural = [](SortEntry& e) { e.naturalName.emplace(e.record->name); };
    EXPECT_EQ(Ordered(photos, &NameLess<std::less<void>>, natural),
              (std::vector<QString>{"Photo1", "photo2", "photo10"}));
    EXPECT_EQ(Ordered(photos, &NameLess<std::greater<void>>, natural),
              (std::vector<QString>{"photo10", "photo2", "Photo1"}));

    QDateTime const day(QDate(2021, 1, 1), QTime(0, 0));
    std::vector<DataModel> const dated = {Record("b", day), Record("B", day), Record("old", day.addDays(-1)),
                                          Record("a", day)};
    auto const taken = [](SortEntry& e) { e.FillTaken(); };
    EXPECT_EQ(Ordered(dated, &NewFirstDateLess<std::greater<void>>, taken),
              (std::vector<QString>{"a", "B", "b", "old"}));
    // Only the date order turns round. Within the same day the names still run a, B, b, as they do
    // with the newest first.
    EXPECT_EQ(Ordered(dated, &NewFirstDateLess<std::less<void>>, taken), (std::vector<QString>{"old", "a", "B", "b"}));
}

TEST(SortingHelperTest, SimilarPhotosOrderStrictlyWithUnmarkedPhotosLast)
{
    // Marks sort upwards, and the three photos at 0.2 are ordered by name. "none" and "Alone" get
    // no mark from fill and so end up last, by name.
    std::map<QString, double> const marks = {{"p7", 0.7}, {"p2", 0.2}, {"q2", 0.2}, {"Q2", 0.2}};
    auto const fill = [&marks](SortEntry& e) {
        auto const found = marks.find(e.record->name);
        if (found != marks.end())
            e.mark = found->second;
    };
    std::vector<DataModel> const photos = {Record("p7"),    Record("none"), Record("q2"),
                                           Record("Alone"), Record("p2"),   Record("Q2")};
    EXPECT_EQ(Ordered(photos, &SimilarLess, fill), (std::vector<QString>{"p2", "Q2", "q2", "p7", "Alone", "none"}));

    // A strict weak ordering: irreflexive and asymmetric over every pair.
    std::vector<DataModel> records = photos;
    std::vector<SortEntry> entries;
    for (auto& record : records) {
        entries.emplace_back(&record);
        fill(entries.back());
    }
    for (auto const& a : entries) {
        EXPECT_FALSE(SimilarLess(a, a));
        // The pairs cover equal marks, a marked with an unmarked photo, and two unmarked ones; a
        // sort has undefined behaviour if both directions hold.
        for (auto const& b : entries)
            EXPECT_FALSE(SimilarLess(a, b) && SimilarLess(b, a));
    }
}

TEST(SortingHelperTest, DayTitlesFollowTheInterfaceLanguage)
{
    App::Application::GetLookAndFeel()->SetLocale("en_US");
    EXPECT_EQ(GetLocalizedGroupTitle(QDate(2017, 3, 5)), "Sun, 05 March 2017");
    EXPECT_EQ(GetLocalizedGroupTitle(QDate()), "");
    App::Application::GetLookAndFeel()->SetLocale("de_DE");
    EXPECT_EQ(GetLocalizedGroupTitle(QDate(2017, 3, 5)), QString::fromUtf8("So., 05 M\xc3\xa4rz 2017"));
    // The locale is set on the application's shared look and feel, so English is put back for the
    // tests that run after this one.
    App::Application::GetLookAndFeel()->SetLocale("en_US");
}

} // namespace
} // namespace Kelvor::Brisken::Test
