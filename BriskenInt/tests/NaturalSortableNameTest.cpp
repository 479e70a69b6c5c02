/*
 * Checks the natural sort key in three ways: its parts against fixed values, its parts against a
 * regular expression that serves as a second implementation, and its byte form against the key's
 * own comparisons. A change to how names are split, lower-cased or limited in number has to keep
 * all three in agreement. The last test covers small rules of other value types.
 */
#include "BriskenInt/NaturalSortableName.h"
#include "BriskenInt/Cluster.h"
#include "BriskenInt/FaceDataModel.h"
#include "BriskenInt/SearchInfoRecord.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Kelvor::Brisken;

namespace {

NaturalSortableName Key(char const* text)
{
    return NaturalSortableName(QString::fromUtf8(text));
}

// The parts as the expression "(\\D*)(\\d+)" gives them, the number parsed as a signed 64-bit one
// (0 when it does not fit).
std::vector<NaturalSortableName::Part> ExpressionParts(QString const& name)
{
    // Without the Unicode option \d takes only the ASCII digits, as the key does, so the
    // full-width digits in "日本２３.jpg" stay text.
    static QRegularExpression const pattern(QStringLiteral("(\\D*)(\\d+)"));
    std::vector<NaturalSortableName::Part> parts;
    int position = 0;
    // Each search starts where the last match ended. The text group may be empty, so every match
    // begins exactly there and no character is skipped: "a1b2c3" gives a/1, b/2 and c/3.
    for (auto match = pattern.match(name); match.hasMatch(); match = pattern.match(name, position)) {
        bool ok = false;
        auto const number = match.captured(2).toLongLong(&ok);
        // toLongLong reports failure above 9223372036854775807, and the part then gets 0.
        parts.emplace_back(match.captured(1).toLower(), ok ? static_cast<unsigned long long>(number) : 0);
        position = match.capturedEnd(0);
    }
    // Text after the last digits becomes a part with number 0; a name ending in digits has no such
    // part.
    if (position < name.size())
        parts.emplace_back(name.mid(position).toLower(), 0);
    return parts;
}

} // namespace

TEST(NaturalSortableNameTest, Splitting)
{
    using Parts = std::vector<NaturalSortableName::Part>;
    // Leading zeros vanish in the number, and the text is lower-cased.
    EXPECT_EQ(Key("IMG_0012.jpg").GetParts(), (Parts{{"img_", 12}, {".jpg", 0}}));
    // A name that starts with digits has a first part with empty text.
    EXPECT_EQ(Key("123abc").GetParts(), (Parts{{"", 123}, {"abc", 0}}));
    EXPECT_TRUE(Key("").GetParts().empty());
    // Twenty nines do not fit a signed 64-bit number, so the part has 0 instead of a clipped
    // value.
    EXPECT_EQ(Key("x99999999999999999999").GetParts(), (Parts{{"x", 0}}));
}

TEST(NaturalSortableNameTest, SplitsAsTheExpression)
{
    // The names cover both sides of the number limit, digits outside ASCII, and letters whose
    // lower case is special, such as "İ" and the final sigma. Both sides cut the name first and
    // lower-case each piece afterwards, so they must agree there too. The last name is written as
    // two literals because "\x7f1" would be read as one longer escape.
    char const* const names[] = {"",
                                 "IMG_0012.jpg",
                                 "123abc",
                                 "abc",
                                 "7",
                                 "a1b2c3",
                                 "a12b",
                                 "..5..",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "x99999999999999999999y1",
                                 "x00000000000000000000000000001",
                                 "IMG 2 (1).JPG",
                                 "Ärger10",
                                 "ÄRGER 2",
                                 "фото_0042.jpg",
                                 "ΣΑΣ3",
                                 "İstanbul7",
                                 "straße1",
                                 "日本２３.jpg",
                                 "١٢٣4",
                                 "\xF0\x9F\x93\xB7 12 \xF0\x9F\x93\xB7",
                                 "tab\t9\n",
                                 "a\x7f"
                                 "1"};
    for (char const* text : names) {
        QString const name = QString::fromUtf8(text);
        EXPECT_EQ(NaturalSortableName(name).GetParts(), ExpressionParts(name)) << text;
    }
}

TEST(NaturalSortableNameTest, Ordering)
{
    struct Case {
        char const* less;
        char const* greater;
    };
    // "a" is the part (a, 0) and so comes before (a, 1). "123abc" begins with empty text, which
    // sorts before "img" whatever its number is. In the fourth pair the texts are equal once
    // lower-cased, and 9 < 10 decides.
    for (auto const& c : {Case{"file2", "file10"}, Case{"a", "a1"}, Case{"123abc", "img12"},
                          Case{"IMG_9.jpg", "img_10.JPG"}, Case{"Ärger1", "Ärger2"}}) {
        EXPECT_LT(Key(c.less), Key(c.greater)) << c.less << " < " << c.greater;
        EXPECT_GT(Key(c.greater), Key(c.less));
        EXPECT_FALSE(Key(c.greater) < Key(c.less));
    }
    EXPECT_EQ(Key("File2"), Key("file2"));
    // Names that differ only in leading zeros or case have equal keys, so a caller that needs a
    // fixed order among them needs a second criterion.
    EXPECT_EQ(Key("IMG_0012.jpg"), Key("IMG_12.jpg"));
    // A key must not be less than itself, or sorting with it would be undefined.
    EXPECT_FALSE(Key("x1") < Key("x1"));
}

TEST(NaturalSortableNameTest, ByteKeysOrderAsTheKeys)
{
    // Several names share a key on purpose: "a" and "a0" are both (a, 0), and so are "x0" and
    // "x99999999999999999999" with x. "IMG" against "IMG_" tests the NUL that ends a text, which
    // has to sort below the underscore.
    char const* const names[] = {"",
                                 "IMG_2",
                                 "IMG_10",
                                 "img_2",
                                 "IMG_0002",
                                 "IMG_2.jpg",
                                 "IMG_2a",
                                 "IMG_2 ",
                                 "IMG_",
                                 "IMG",
                                 "IMG_1_2",
                                 "IMG_1_10",
                                 "123",
                                 "123abc",
                                 "0",
                                 "a",
                                 "a0",
                                 "a1",
                                 "A1",
                                 "a 1",
                                 "a_1",
                                 "~",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "x99999999999999999999",
                                 "x0",
                                 "x00000000000000000000000000001",
                                 "x1"};
    for (char const* a : names) {
        std::string keyA;
        ASSERT_TRUE(NaturalSortableName::AppendAsciiKey(a, keyA)) << a;
        // Every name meets every other in both orders, and itself too.
        for (char const* b : names) {
            std::string keyB;
            ASSERT_TRUE(NaturalSortableName::AppendAsciiKey(b, keyB)) << b;
            // "IMG_2" and "IMG_10" share the bytes of "img_" and the NUL, and differ in the last
            // of the eight number bytes, 2 against 10. "IMG_2.jpg" begins with all the bytes of
            // "IMG_2" and so sorts after it. std::string compares bytes as unsigned, which number
            // bytes of 128 and more depend on.
            EXPECT_EQ(keyA < keyB, Key(a) < Key(b)) << '"' << a << "\" < \"" << b << '"';
            EXPECT_EQ(keyA == keyB, Key(a) == Key(b)) << '"' << a << "\" == \"" << b << '"';
        }
    }
    // Any other name is left to the keys themselves, and the key it was to go after stays whole.
    std::string key = "kept";
    // Refused at its first byte, which is above the ASCII range.
    EXPECT_FALSE(NaturalSortableName::AppendAsciiKey("\xc3\x84rger", key));
    // The length is given because a plain literal would end at the NUL. Here "a" has already been
    // appended when the NUL is met, so the key must be cut back.
    EXPECT_FALSE(NaturalSortableName::AppendAsciiKey(std::string_view("a\0b", 3), key));
    EXPECT_EQ(key, "kept");
}

// Moving takes the parts list away and leaves a null pointer. Such a key can be assigned, copied
// or destroyed, but comparing it or reading its parts would dereference null.
TEST(NaturalSortableNameTest, MovedFromKeyCanBeAssigned)
{
    NaturalSortableName a = Key("abc");
    NaturalSortableName b(std::move(a));
    a = Key("z");
    EXPECT_LT(b, a);
}

TEST(SharedValueTypesTest, SmallContracts)
{
    EXPECT_EQ(Cluster({1.f, 2.f}, 3).id, 0);
    // Only the last argument differs between these two: -1 makes the face data incorrect, while 0
    // is accepted.
    EXPECT_FALSE(FaceDataModel("d", {}, {}, 1, -1).IsCorrect());
    EXPECT_TRUE(FaceDataModel("d", {}, {}, 1, 0).IsCorrect());

    QDate const day(2020, 1, 5);
    // The second date is null, so the range is incomplete.
    SearchInfoRecord const half("x", SearchInfoRecord::Photo, 1, "id", 0, {day, QDate()});
    EXPECT_FALSE(half.SearchByDates());
    SearchInfoRecord const full("x", SearchInfoRecord::Place, 0, "id", 7, {day, day});
    EXPECT_TRUE(full.SearchByDates());
    // Emptiness looks at the count alone; the valid dates and the geo id do not matter.
    EXPECT_TRUE(full.IsEmpty());
    EXPECT_EQ(full.TypeToString(), QStringLiteral("Places"));
    EXPECT_EQ(RecordTypeToFolderString(SearchInfoRecord::Tag), QStringLiteral("IconTag/tag"));
    EXPECT_NE(half, full);
}
