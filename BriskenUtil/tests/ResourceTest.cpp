/*
 * Checks the JSON vocabularies compiled into the program as Qt resources: system tags, icon names
 * and automatic tags. Each vocabulary test loads a file into a JSON object, checks the number of
 * entries, and has a shared helper check that every entry has a text for each expected locale and
 * no further ones. Selected translations are then compared literally. The automatic tags are also
 * searched as raw text, because the order of their keys in the file matters.
 */
#include "BriskenUtil/Util/Resource.h"

#include "TestSupport/FileBytes.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Tests {
namespace {

// The order counts as well as the content: the icon test pairs this list by index with its
// expected names.
QStringList const ALL_LOCALES{"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pt_BR", "ru_RU"};

using TestSupport::ReadAll;

// Broken JSON or a missing file fails the expectations here but still returns an empty object; the
// ASSERT on the size in the caller then ends the test.
QJsonObject Load(QString const& path)
{
    QJsonParseError error;
    QJsonDocument const document = QJsonDocument::fromJson(ReadAll(path), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString() << ": " << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

void ExpectEveryEntryHas(QJsonObject const& root, QStringList const& locales)
{
    for (auto it = root.begin(); it != root.end(); ++it) {
        QJsonObject const entry = it.value().toObject();
        // The exact size rules out extra locales, and the loop below rules out missing or empty
        // ones. A value that is not an object turns into an empty one and fails here with size 0.
        EXPECT_EQ(entry.size(), locales.size()) << it.key().toStdString();
        for (QString const& locale : locales)
            EXPECT_FALSE(entry.value(locale).toString().isEmpty())
                << it.key().toStdString() << " " << locale.toStdString();
    }
}

TEST(ResourceTest, NamesFollowThePattern)
{
    EXPECT_EQ(Util::Resource::GetName(Util::Resource::AutoTag), ":/BriskenUtil/configs/AutoTag.json");
    EXPECT_EQ(Util::Resource::GetName(Util::Resource::SysTagTr), ":/BriskenUtil/configs/SysTagTr.json");
    // GetName also accepts a name without a file behind it, so getting a path back does not prove
    // that the resource exists.
    EXPECT_FALSE(QFile::exists(Util::Resource::GetName("NoSuchVocabulary")));
}

TEST(ResourceTest, SystemTagNamesInEveryLanguage)
{
    QJsonObject const root = Load(Util::Resource::GetName(Util::Resource::SysTagTr));
    // Adding or removing a tag means changing this count; ASSERT stops here, before the lookups by
    // key.
    ASSERT_EQ(root.size(), 4);
    ExpectEveryEntryHas(root, ALL_LOCALES);
    EXPECT_EQ(root["Landscapes"]["en_US"].toString(), "Landscape");
    EXPECT_EQ(root["Landscapes"]["pt_BR"].toString(), "Panorama");
    EXPECT_EQ(root["Hobby"]["fr_FR"].toString(), "Loisir");
    EXPECT_EQ(root["Travel"]["ja_JP"].toString(), QString::fromUtf8("旅行"));
    EXPECT_EQ(root["Family"]["ru_RU"].toString(), QString::fromUtf8("Семья"));
    EXPECT_EQ(root["Family"]["pt_BR"].toString(), QString::fromUtf8("Família"));
}

TEST(ResourceTest, IconNamesInEveryLanguage)
{
    QJsonObject const root = Load(":/BriskenUtil/configs/IconTag.json");
    ASSERT_EQ(root.size(), 21);
    ExpectEveryEntryHas(root, ALL_LOCALES);
    EXPECT_EQ(root["palm"]["en_US"].toString(), "Palm tree");
    EXPECT_EQ(root["wear"]["en_US"].toString(), "Clothing");
    EXPECT_EQ(root["snow"]["en_US"].toString(), "Snowflake");
    QJsonObject const camera = root["camera"].toObject();
    // One name per locale in the order of ALL_LOCALES: index 1 is de_DE with "Kamera", index 3 is
    // fr_FR with "Appareil photo".
    QStringList const expected{"Camera", "Kamera", "Cámara", "Appareil photo", "Fotocamera",
                               "カメラ", "Camera", "Câmera", "Фотоаппарат"};
    for (int i = 0; i < ALL_LOCALES.size(); ++i)
        EXPECT_EQ(camera[ALL_LOCALES[i]].toString(), expected[i]) << ALL_LOCALES[i].toStdString();
}

TEST(ResourceTest, AutoTagsListTheClassesInTaggerOrder)
{
    QString const path = Util::Resource::GetName(Util::Resource::AutoTag);
    QJsonObject const root = Load(path);
    ASSERT_EQ(root.size(), 80);
    // Unlike the other two vocabularies, this one has just two languages, and a third in any entry
    // would fail the size check.
    ExpectEveryEntryHas(root, {"en_US", "ru_RU"});

    // The sequence is part of the check: these 80 keys must appear in the file in exactly this
    // order, so a new class belongs at the same place in both.
    QStringList const classes{"Person",        "Bicycle",      "Car",
                              "Motorcycle",    "Airplane",     "Bus",
                              "Train",         "Truck",        "Boat",
                              "Traffic light", "Fire hydrant", "Stop sign",
                              "Parking meter", "Bench",        "Bird",
                              "Cat",           "Dog",          "Horse",
                              "Sheep",         "Cow",          "Elephant",
                              "Bear",          "Zebra",        "Giraffe",
                              "Backpack",      "Umbrella",     "Handbag",
                              "Tie",           "Suitcase",     "Frisbee",
                              "Skis",          "Snowboard",    "Sports ball",
                              "Kite",          "Baseball bat", "Baseball glove",
                              "Skateboard",    "Surfboard",    "Tennis racket",
                              "Bottle",        "Wine glass",   "Cup",
                              "Fork",          "Knife",        "Spoon",
                              "Bowl",          "Banana",       "Apple",
                              "Sandwich",      "Orange",       "Broccoli",
                              "Carrot",        "Hot dog",      "Pizza",
                              "Donut",         "Cake",         "Chair",
                              "Couch",         "Potted plant", "Bed",
                              "Dining table",  "Toilet",       "TV",
                              "Laptop",        "Mouse",        "Remote",
                              "Keyboard",      "Cell phone",   "Microwave",
                              "Oven",          "Toaster",      "Sink",
                              "Refrigerator",  "Book",         "Clock",
                              "Vase",          "Scissors",     "Teddy bear",
                              "Hair drier",    "Toothbrush"};
    // QJsonObject sorts its keys, so the order in the file can be seen only in the raw bytes.
    QByteArray const text = ReadAll(path);
    // Starting at -1 makes a missing first key fail too, since indexOf also returns -1 and -1 is
    // not greater than -1.
    int previous = -1;
    for (QString const& key : classes) {
        // The quotes and the colon restrict the match to whole keys: "Car": does not match inside
        // "Carrot":, nor a text in a value. The colon must follow the quote directly, so a space
        // before it in the file would break the search.
        int const at = text.indexOf(QByteArray("\"") + key.toUtf8() + "\":");
        EXPECT_GT(at, previous) << key.toStdString();
        previous = at;
    }

    for (auto it = root.begin(); it != root.end(); ++it) {
        QString const en = it.value()["en_US"].toString();
        // The English text is a list separated by commas whose first word is the key:
        // "Person,Persons,Human" starts with "Person". A text without a comma, such as "TV", is
        // its own first word.
        EXPECT_EQ(en.split(',').first(), it.key());
        // Splitting at the comma alone would leave a space at the front of the next word, so no
        // space may follow a comma in either language.
        EXPECT_FALSE(en.contains(", ")) << en.toStdString();
        EXPECT_FALSE(it.value()["ru_RU"].toString().contains(", ")) << it.key().toStdString();
    }
    EXPECT_EQ(root["Person"]["en_US"].toString(), "Person,Persons,Human,People,Face,Faces");
    EXPECT_EQ(root["Person"]["ru_RU"].toString(), QString::fromUtf8("Человек,Персона,Персоны,Люди,Лицо,Лица"));
    EXPECT_EQ(root["TV"]["en_US"].toString(), "TV");
    EXPECT_EQ(root["TV"]["ru_RU"].toString(), QString::fromUtf8("Телевидение,Телевизор,Телевизоры"));
    EXPECT_EQ(root["Cell phone"]["en_US"].toString(), "Cell phone,Cell phones,Phones");
    EXPECT_EQ(root["Cell phone"]["ru_RU"].toString(),
              QString::fromUtf8(
                  "Сотовый телефон,Телефон,Телефоны,Мобильный телефон,Мобильные телефоны,Сотовые телефоны"));
}

} // namespace
} // namespace Kelvor::Brisken::Tests
