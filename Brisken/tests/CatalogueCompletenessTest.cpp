#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

// One message of a translation source: its wording (one text, or a numerus message's forms).
struct Message {
    bool numerus = false;
    bool finished = true;
    QStringList forms;
};

using Key = std::pair<QString, QString>;
using Catalogue = std::map<Key, Message>;

Catalogue Read(QString const& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context, source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            catalogue[{context, source}] = message;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = Message{xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), true, {}};
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!message.numerus)
                message.forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform"))
            message.forms << xml.readElementText();
    }
    return catalogue;
}

std::set<QString> Placeholders(QString const& text)
{
    std::set<QString> found;
    auto matches = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (matches.hasNext())
        found.insert(matches.next().captured());
    return found;
}

// Russian counts in three forms: one (1, 21), a few (2–4, 22–24) and many (0, 5–20).
int const RUSSIAN_FORMS = 3;

// What a Russian catalogue lacks against the English one of its library: a message it does not
// word (missing, unfinished or empty), a count message without its three forms, or a form that
// drops or adds a placeholder. lrelease leaves unfinished messages out, so they show in English.
QStringList Gaps(QString const& englishPath, QString const& russianPath)
{
    Catalogue const english = Read(englishPath);
    Catalogue const russian = Read(russianPath);
    QStringList gaps;
    if (english.empty())
        gaps << "no messages in " + englishPath;
    for (auto const& [key, wording] : english) {
        QString const name = key.first + " | " + key.second;
        auto const found = russian.find(key);
        if (found == russian.end()) {
            gaps << "missing: " + name;
            continue;
        }
        Message const& translated = found->second;
        if (!translated.finished || translated.forms.isEmpty() || translated.forms.contains(QString())) {
            gaps << "not worded: " + name;
            continue;
        }
        if (wording.numerus && (!translated.numerus || translated.forms.size() != RUSSIAN_FORMS)) {
            gaps << "needs the three count forms: " + name;
            continue;
        }
        auto const expected = Placeholders(wording.forms.join(' '));
        for (QString const& form : translated.forms)
            if (Placeholders(form) != expected)
                gaps << "placeholders differ: " + name + " -> " + form;
    }
    return gaps;
}

// Every library's English catalogue, <library>/translations/<library>_en_US.ts.
QStringList EnglishCatalogues()
{
    QDir const source(QStringLiteral(BRISKEN_SOURCE_DIR));
    QStringList found;
    for (QString const& library : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString const path = source.filePath(library + "/translations/" + library + "_en_US.ts");
        if (QFileInfo::exists(path))
            found << path;
    }
    return found;
}

// Every message the English catalogue of a library words has its Russian wording in that library's
// Russian catalogue, so that no text stays English after the switch to Russian.
TEST(CatalogueCompletenessTest, EachRussianCatalogueWordsEveryMessageOfItsLibrarysEnglishOne)
{
    QStringList const english = EnglishCatalogues();
    ASSERT_FALSE(english.isEmpty()) << "no English catalogue under " << BRISKEN_SOURCE_DIR;
    for (QString const& path : english) {
        QString russian = path;
        russian.replace(QStringLiteral("_en_US.ts"), QStringLiteral("_ru_RU.ts"));
        ASSERT_TRUE(QFileInfo::exists(russian)) << "no Russian catalogue beside " << path.toStdString();
        QStringList const gaps = Gaps(path, russian);
        EXPECT_TRUE(gaps.isEmpty()) << russian.toStdString() << " lacks " << gaps.size() << ":\n"
                                    << gaps.join('\n').toStdString();
    }
}

struct GapCase {
    char const* name;
    char const* russianMessage;
    char const* gap;
};

std::ostream& operator<<(std::ostream& out, GapCase const& c)
{
    return out << c.name;
}

class CatalogueGapTest : public ::testing::TestWithParam<GapCase> {};

void Write(QString const& path, QString const& language, QString const& messages)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"%1\">\n<context>\n<name>Tips</name>\n%2"
                              "</context>\n</TS>\n")
                   .arg(language, messages)
                   .toUtf8());
}

// The check itself, on catalogues written for the case: the English one words a plain text and a
// count text; the Russian one words the plain text and the case's count message.
TEST_P(CatalogueGapTest, TheCheckNamesWhatTheRussianCatalogueLacks)
{
    Kelvor::TestSupport::TempDir folder;
    QString const english = folder.File("Library_en_US.ts");
    QString const russian = folder.File("Library_ru_RU.ts");
    QString const plain = "<message><source>Tip_1</source><translation>Look at %1</translation></message>\n";
    Write(english, "en_US",
          plain + "<message numerus=\"yes\"><source>%1 photos</source><translation>"
                  "<numerusform>%1 photo</numerusform><numerusform>%1 photos</numerusform>"
                  "</translation></message>\n");
    Write(russian, "ru_RU",
          "<message><source>Tip_1</source><translation>Смотрите %1</translation></message>\n" +
              QString::fromUtf8(GetParam().russianMessage));
    QStringList const gaps = Gaps(english, russian);
    if (*GetParam().gap == '\0')
        EXPECT_TRUE(gaps.isEmpty()) << gaps.join('\n').toStdString();
    else
        EXPECT_EQ(gaps, QStringList{QString::fromUtf8(GetParam().gap)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueGapTest,
    ::testing::Values(
        GapCase{"complete",
                "<message numerus=\"yes\"><source>%1 photos</source><translation><numerusform>%1 фотография"
                "</numerusform><numerusform>%1 фотографии</numerusform><numerusform>%1 фотографий</numerusform>"
                "</translation></message>",
                ""},
        GapCase{"missing", "", "missing: Tips | %1 photos"},
        GapCase{"unfinished",
                "<message numerus=\"yes\"><source>%1 photos</source><translation type=\"unfinished\">"
                "<numerusform>%1 фотография</numerusform><numerusform>%1 фотографии</numerusform>"
                "<numerusform>%1 фотографий</numerusform></translation></message>",
                "not worded: Tips | %1 photos"},
        GapCase{"empty form",
                "<message numerus=\"yes\"><source>%1 photos</source><translation><numerusform>%1 фотография"
                "</numerusform><numerusform></numerusform><numerusform>%1 фотографий</numerusform>"
                "</translation></message>",
                "not worded: Tips | %1 photos"},
        GapCase{"two forms",
                "<message numerus=\"yes\"><source>%1 photos</source><translation><numerusform>%1 фотография"
                "</numerusform><numerusform>%1 фотографии</numerusform></translation></message>",
                "needs the three count forms: Tips | %1 photos"},
        GapCase{"plain text for a count",
                "<message><source>%1 photos</source><translation>Фото: %1</translation></message>",
                "needs the three count forms: Tips | %1 photos"},
        GapCase{"lost placeholder",
                "<message numerus=\"yes\"><source>%1 photos</source><translation><numerusform>%1 фотография"
                "</numerusform><numerusform>%1 фотографии</numerusform><numerusform>много фотографий"
                "</numerusform></translation></message>",
                "placeholders differ: Tips | %1 photos -> много фотографий"}));

} // namespace
