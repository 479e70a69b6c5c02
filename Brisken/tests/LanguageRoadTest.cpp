#include "DriverRun.h"

#include "TestSupport/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace Kelvor;

namespace {

using Brisken::Testing::DriverRun;

QStringList All(DriverRun const& run, QString const& key)
{
    QStringList values;
    auto const range = run.said.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        values << it->second;
    return values;
}

// The real program switched to Russian from Settings › Language with a photo selected and a tour's
// balloon on screen: no screen
// shows an English text that a Russian catalogue words otherwise, and the texts a person first
// meets (the side list, the selection bar, the sort control, the count, a photo's tile menu) read in
// Russian.
TEST(LanguageRoadTest, AfterTheSwitchToRussianNoShownTextIsEnglishThatHasATranslation)
{
    TestSupport::TempDir data, config, runtime, photos;

    DriverRun const run = DriverRun::Of({"language", photos.Path()}, data.Path(), config.Path(), runtime.Path());

    ASSERT_EQ(run.exitCode, 0) << "the program ended early: " << run.output;
    ASSERT_EQ(run.Last("IMPORTED"), "yes") << run.output;
    EXPECT_EQ(run.First("MENU_FILE"), QString::fromUtf8("Файл")) << run.output;
    EXPECT_GT(run.First("TRANSLATED_TEXTS").toInt(), 100) << "the walk knows the translated texts";
    // The balloon on screen at the switch: the first tip of the tour shown again, or the tip of similar
    // photos when they were found first.
    EXPECT_TRUE(
        QStringList({QString::fromUtf8("Ваш каталог"), QString::fromUtf8("Похожие фото")}).contains(run.First("TOUR")))
        << run.First("TOUR").toStdString() << "\n"
        << run.output;
    EXPECT_EQ(All(run, "TEXTS_LOOKED_AT").size(), 11) << run.output;
    EXPECT_EQ(All(run, "ENGLISH"), QStringList()) << run.output;
    // The place database names neither place in Russian: the day headings keep their names.
    EXPECT_EQ(run.First("DAY_PLACES_BEFORE"), "Mitte | Paris") << run.output;
    EXPECT_EQ(run.First("DAY_PLACES_AFTER"), "Mitte | Paris") << run.output;
    // The tile menu of a photo, opened after the switch: every entry, its sub-menu's too, reads in
    // Russian, whether or not an English text of it shows elsewhere.
    QStringList const menu = All(run, "TILE_MENU");
    EXPECT_GE(menu.size(), 10) << run.output;
    EXPECT_TRUE(menu.contains(QString::fromUtf8("Открыть фото"))) << menu.join(" | ").toStdString();
    QRegularExpression const russian(QString::fromUtf8("[А-Яа-яЁё]"));
    for (QString const& entry : menu)
        EXPECT_TRUE(entry.contains(russian)) << entry.toStdString() << " in the tile menu";
    std::set<QString> shown;
    for (QString const& line : All(run, "SHOWN"))
        shown.insert(line.section(' ', 2));
    for (char const* russian :
         {"Все фото", "Места", "Выбрать все", "Снять выбор", "Сортировка", "Дата съёмки", "Выбрано: 1 фото", "Поиск"})
        EXPECT_EQ(shown.count(QString::fromUtf8(russian)), 1u) << russian << "\n" << run.output;
}

} // namespace
