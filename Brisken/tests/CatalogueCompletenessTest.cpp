#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QDirIterator>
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

// The libraries whose interface texts the Russian catalogues word, and which load together.
QStringList const INTERFACE_LIBRARIES = {"BriskenUI", "Brisken", "BriskenUtil", "BriskenUndo", "BriskenResize"};

// Texts a form or the code holds that no person reads: designer titles of embedded forms and of
// frameless dialogs, designer texts the code always replaces before the widget shows, icon-only
// buttons, and the parts of count keys that are looked up only joined with their word.
struct Placeholder {
    char const* context; // nullptr: in every context
    char const* source;
};
Placeholder const PLACEHOLDERS[] = {
    {nullptr, "Form"},
    {nullptr, "Dialog"},
    {nullptr, "Frame"},
    {nullptr, "TextLabel"},
    {"AlbumInfoDialog", "PhotosQuantity"},
    {"AlbumInfoDialog", "CreationDate"},
    {"SearchPanel", "X"},
    {"SearchPanel", "C"},
    {"Kelvor::Brisken::Utils", "One"},
    {"Kelvor::Brisken::Utils", "Nominative"},
    {"Kelvor::Brisken::Utils", "Genetive"},
    {"Kelvor::Brisken::Utils", "Plural"},
};

bool IsPlaceholder(Key const& key)
{
    for (Placeholder const& p : PLACEHOLDERS)
        if ((!p.context || key.first == QLatin1String(p.context)) && key.second == QLatin1String(p.source))
            return true;
    return false;
}

// Where a text was found, to name it in a failure.
using Found = std::map<Key, QString>;

// The texts of a form, under the form's class as uic words them: every string property but the
// untranslated ones, the style tags, and the texts that only repeat their widget's object name.
void ReadForm(QString const& path, Found& found)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context, widget, property;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("class") && context.isEmpty())
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("widget") || xml.name() == QLatin1String("action"))
            widget = xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.name() == QLatin1String("property"))
            property = xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.name() == QLatin1String("string")) {
            bool const untranslated = xml.attributes().value(QLatin1String("notr")) == QLatin1String("true");
            QString const text = xml.readElementText();
            if (!untranslated && !text.isEmpty() && property != QLatin1String("styleTag") && text != widget)
                found.emplace(Key{context, text}, path);
        }
    }
}

// The text of one or more adjacent C++ string literals, escapes resolved.
QString Literal(QString const& literals)
{
    QString text;
    auto parts = QRegularExpression(R"re("((?:[^"\\]|\\.)*)")re").globalMatch(literals);
    while (parts.hasNext()) {
        QString const part = parts.next().captured(1);
        for (int i = 0; i < part.size(); ++i) {
            if (part[i] != '\\' || i + 1 == part.size()) {
                text += part[i];
                continue;
            }
            QChar const escaped = part[++i];
            if (escaped == 'u' && i + 4 < part.size()) {
                text += QChar(part.mid(i + 1, 4).toUShort(nullptr, 16));
                i += 4;
                continue;
            }
            text += escaped == 'n' ? QChar('\n') : escaped == 't' ? QChar('\t') : escaped;
        }
    }
    return text;
}

QString const LITERALS = R"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re";

// The namespace a position of a source lies in, as moc names its classes ("Kelvor::Brisken::").
QString NamespaceAt(QString const& text, int at)
{
    QString name;
    auto opened = QRegularExpression(R"re(^namespace ([\w:]+) \{)re", QRegularExpression::MultilineOption)
                      .globalMatch(text.left(at));
    while (opened.hasNext())
        name = opened.next().captured(1) + "::";
    return name;
}

// The class whose tr() a bare tr() or QT_TR_NOOP at this position means: the class of the member
// defined last before it, else the class the file is named after; a form class that borrows the tr
// of a widget (Q_DECLARE_TR_FUNCTIONS) words under that widget's name.
QString ClassContextAt(QString const& text, int at, QString const& fileClass,
                       std::map<QString, QString> const& borrowed)
{
    static QRegularExpression const member(R"re(^(?:[A-Za-z][^;\n]*?[\s*&])?(\w+)::~?\w+\s*[(=])re",
                                           QRegularExpression::MultilineOption);
    QString name = fileClass;
    auto defined = member.globalMatch(text.left(at));
    while (defined.hasNext())
        name = defined.next().captured(1);
    auto const form = borrowed.find(name);
    return form != borrowed.end() ? form->second : NamespaceAt(text, at) + name;
}

// The texts a C++ source marks for translation, each under the context it is looked up in.
void ReadSource(QString const& path, std::map<QString, QString> const& borrowed, Found& found)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString const text = QString::fromUtf8(file.readAll());
    QString const fileClass = QFileInfo(path).completeBaseName();
    static QRegularExpression const explicitContext(R"re(\b(?:QT_TRANSLATE_NOOP|translate)\(\s*"([^"]+)"\s*,\s*)re" +
                                                    LITERALS);
    auto explicitMatches = explicitContext.globalMatch(text);
    while (explicitMatches.hasNext()) {
        auto const m = explicitMatches.next();
        found.emplace(Key{m.captured(1), Literal(m.captured(2))}, path);
    }
    static QRegularExpression const classTr(R"re(\b([\w:]*\w)::tr\(\s*)re" + LITERALS);
    auto classMatches = classTr.globalMatch(text);
    while (classMatches.hasNext()) {
        auto const m = classMatches.next();
        QString const name = m.captured(1);
        QString const context = name == QLatin1String("QObject") || name.contains("::")
                                    ? name
                                    : NamespaceAt(text, m.capturedStart()) + name;
        found.emplace(Key{context, Literal(m.captured(2))}, path);
    }
    // A local lambda named tr that translates under a fixed context words the bare tr() after it.
    static QRegularExpression const localTr(
        R"re(auto tr = \[[^\]]*\]\([^)]*\) \{ return QCoreApplication::translate\("([^"]+)")re");
    auto const local = localTr.match(text);
    static QRegularExpression const bareTr(R"re((?<![\w:.>])(?:tr|QT_TR_NOOP)\(\s*)re" + LITERALS);
    auto bareMatches = bareTr.globalMatch(text);
    while (bareMatches.hasNext()) {
        auto const m = bareMatches.next();
        QString const context = local.hasMatch() && m.capturedStart() > local.capturedEnd()
                                    ? local.captured(1)
                                    : ClassContextAt(text, m.capturedStart(), fileClass, borrowed);
        found.emplace(Key{context, Literal(m.captured(1))}, path);
    }
}

// The form classes that borrow a widget's tr: "Ui_MainWindow" -> "MainWindow".
std::map<QString, QString> BorrowedTranslations(QStringList const& headers)
{
    std::map<QString, QString> borrowed;
    static QRegularExpression const declared(R"re(class (\w+)[^;{]*\{[^}]*Q_DECLARE_TR_FUNCTIONS\((\w+)\))re");
    for (QString const& path : headers) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        auto const m = declared.match(QString::fromUtf8(file.readAll()));
        if (m.hasMatch())
            borrowed[m.captured(1)] = m.captured(2);
    }
    return borrowed;
}

// Every text the interface libraries' forms and code mark for translation, but their tests'.
Found InterfaceTexts()
{
    QStringList forms, sources, headers;
    for (QString const& library : INTERFACE_LIBRARIES) {
        QDirIterator files(QStringLiteral(BRISKEN_SOURCE_DIR "/") + library, {"*.ui", "*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QString const path = files.next();
            if (path.contains("/tests/"))
                continue;
            (path.endsWith(".ui") ? forms : sources) << path;
            if (path.endsWith(".h"))
                headers << path;
        }
    }
    auto const borrowed = BorrowedTranslations(headers);
    Found found;
    for (QString const& path : forms)
        ReadForm(path, found);
    for (QString const& path : sources)
        ReadSource(path, borrowed, found);
    return found;
}

// A person who chooses Russian meets no English text the interface marks for translation: every
// text of its forms and code, the tile menu's and the dialogs' among them, has a finished Russian
// wording under the context the code looks it up in (the catalogues load together, so any of them).
TEST(CatalogueCompletenessTest, EveryTextTheInterfaceMarksHasAFinishedRussianWording)
{
    Catalogue russian;
    for (QString const& library : INTERFACE_LIBRARIES)
        for (auto const& entry : Read(QStringLiteral(BRISKEN_SOURCE_DIR "/%1/translations/%1_ru_RU.ts").arg(library)))
            russian.insert(entry);
    Found const texts = InterfaceTexts();
    ASSERT_GT(texts.size(), 300u) << "the sources' texts were not found under " << BRISKEN_SOURCE_DIR;
    ASSERT_TRUE(texts.count({"Kelvor::Brisken::TileButtonBase", "View Photo"})) << "the tile menu's texts";
    QStringList lacking;
    for (auto const& [key, where] : texts) {
        if (IsPlaceholder(key))
            continue;
        auto const worded = russian.find(key);
        if (worded == russian.end() || !worded->second.finished || worded->second.forms.isEmpty() ||
            worded->second.forms.contains(QString()))
            lacking << key.first + " | " + key.second + "  (" + QFileInfo(where).fileName() + ")";
    }
    EXPECT_TRUE(lacking.isEmpty()) << lacking.size() << " texts have no Russian wording:\n"
                                   << lacking.join('\n').toStdString();
}

// The screens the language walk looks at in Russian: the main ones, the viewer, and those whose texts
// once went past every catalogue (the save question, the empty archive, the resize dialog, the undo and
// redo notices, the groups of similar photos).
QStringList const RUSSIAN_SCREENS = {"selection",   "all-photos",    "places",        "albums",
                                     "viewer",      "save-question", "archive",       "resize",
                                     "undo-notice", "redo-notice",   "similar-photos"};

// Words that read the same in both languages: the program's name, the names of the walk's photos, and
// of the places where they were taken, which the place database gives in Latin letters only.
QStringList const SAME_IN_BOTH = {"Brisken", "morning", "noon", "summer", "drawing", "broken", "Mitte", "Paris"};

// The words of a shown text that read as English: every word of two or more Latin letters left once
// the file names and paths ("morning-copy.jpg", ".png" beside a cut name) are taken out, but the words
// that read the same in both (in any case: the title bar spells the program's name in capitals).
QStringList EnglishWords(QString const& text)
{
    static QRegularExpression const fileName(QStringLiteral(R"re(\S*\.(?:jpe?g|png)\b)re"),
                                             QRegularExpression::CaseInsensitiveOption);
    static QRegularExpression const word(QStringLiteral("[A-Za-z]{2,}"));
    QString const rest = QString(text).remove(fileName);
    QStringList words;
    auto found = word.globalMatch(rest);
    while (found.hasNext()) {
        QString const w = found.next().captured();
        if (!SAME_IN_BOTH.contains(w, Qt::CaseInsensitive))
            words << w;
    }
    return words;
}

// A person who chooses Russian reads Russian on every screen the walk opens: the check starts from
// the texts the running window shows, not from a catalogue, so a text that goes past every catalogue
// (a plain string, a helper that lupdate does not know, a library without a catalogue) is found too.
TEST(CatalogueCompletenessTest, EveryTextTheRussianWindowShowsReadsInRussian)
{
    Kelvor::TestSupport::TempDir data, config, runtime, photos;
    auto const run = Kelvor::Brisken::Testing::DriverRun::Of({"language", photos.Path()}, data.Path(), config.Path(),
                                                             runtime.Path());
    ASSERT_EQ(run.exitCode, 0) << "the program ended early: " << run.output;
    std::set<QString> looked;
    for (auto const& [key, value] : run.said)
        if (key == QLatin1String("TEXTS_LOOKED_AT"))
            looked.insert(value.section(' ', 0, 0));
    for (QString const& screen : RUSSIAN_SCREENS)
        EXPECT_EQ(looked.count(screen), 1u) << screen.toStdString() << " was not looked at\n" << run.output;
    EXPECT_EQ(run.First("SCREEN_MISSING"), QString()) << run.output;
    QStringList english;
    int shown = 0;
    for (auto const& [key, value] : run.said) {
        if (key != QLatin1String("SHOWN"))
            continue;
        ++shown;
        QString const text = value.section(' ', 2);
        QStringList const words = EnglishWords(text);
        if (!words.isEmpty())
            english << value + "   <- " + words.join(' ');
    }
    EXPECT_GT(shown, 150) << run.output;
    EXPECT_TRUE(english.isEmpty()) << english.size() << " shown texts read as English:\n"
                                   << english.join('\n').toStdString();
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
