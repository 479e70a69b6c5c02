/*
 * Follows the icon list from its JSON file to the item model: TrConfigParse turns the file into
 * named entries with translations, StrWithTr picks the text for the current locale, and
 * ModelResourceIcon serves both through item roles. The shipped resource is used where exact
 * contents matter, temporary files where order or failure does. The locale is shared by the whole
 * application, so tests change it only through a guard.
 */
#include "BriskenUI/Model/ModelResourceIcon.h"
#include "BriskenUI/Model/TrConfigParser.h"

#include "Quolm/Application.h"

#include "TestSupport/TempDir.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QIcon>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

QString const ICON_FILE = QStringLiteral(":/BriskenUtil/configs/IconTag.json");

// Switches the application locale for one scope and restores the previous one on exit, also when a
// failed ASSERT leaves the test early. The old value is read in the initialiser list, before the
// constructor body overwrites it.
class LocaleGuard {
public:
    explicit LocaleGuard(std::string const& locale) : m_old(App::Application::GetLookAndFeel()->locale())
    {
        App::Application::GetLookAndFeel()->SetLocale(locale);
    }
    ~LocaleGuard() { App::Application::GetLookAndFeel()->SetLocale(m_old); }

private:
    std::string m_old;
};

std::unique_ptr<ModelResourceIcon> ShippedModel()
{
    // The model puts the entry name into %1 and appends /%1.png, so the entry car answers with
    // :/BriskenUI/IconTag/car/%1.png.
    return std::make_unique<ModelResourceIcon>(TrConfigParse(ICON_FILE), ":/BriskenUI/IconTag/%1", QSize(18, 18),
                                               QSize(32, 32), 12, nullptr);
}

TEST(TrConfigParseTest, ReadsTheShippedIconListInFileOrderWithEveryLocale)
{
    auto const names = TrConfigParse(ICON_FILE);
    std::vector<std::string> read;
    for (auto const& item : names)
        read.push_back(item.name);
    std::vector<std::string> const expected{"tag",    "art",   "camera", "car",      "coffee", "flower", "food",
                                            "forest", "gift",  "home",   "location", "office", "palm",   "people",
                                            "pet",    "phone", "photo",  "plane",    "snow",   "sport",  "wear"};
    EXPECT_EQ(read, expected);
    std::vector<std::string> const locales{"en_US", "de_DE", "es_ES", "fr_FR", "it_IT",
                                           "ja_JP", "nl_NL", "pt_BR", "ru_RU"};
    for (auto const& item : names) {
        std::vector<std::string> codes;
        for (auto const& translation : item.translations)
            codes.push_back(translation.first);
        EXPECT_EQ(codes, locales) << item.name;
    }
}

TEST(TrConfigParseTest, KeepsFileOrderThatIsNotAlphabeticalAndEntriesWithoutTexts)
{
    TestSupport::TempDir dir;
    QFile file(dir.File("list.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both orders are the reverse of alphabetical, zebra before apple and ru_RU before en_US, so a
    // parser that went through a sorted JSON object would fail here.
    file.write(R"({"zebra": {"ru_RU": "Зебра", "en_US": "Zebra"}, "apple": {}})");
    file.close();
    auto const names = TrConfigParse(dir.File("list.json"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, "zebra");
    ASSERT_EQ(names[0].translations.size(), 2u);
    EXPECT_EQ(names[0].translations[0], std::make_pair(std::string("ru_RU"), std::string("Зебра")));
    EXPECT_EQ(names[1].name, "apple");
    EXPECT_TRUE(names[1].translations.empty());
}

TEST(TrConfigParseTest, MissingOrBrokenFileGivesAnEmptyList)
{
    TestSupport::TempDir dir;
    EXPECT_TRUE(TrConfigParse(dir.File("none.json")).empty());
    QFile file(dir.File("broken.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"tag\": ");
    file.close();
    EXPECT_TRUE(TrConfigParse(dir.File("broken.json")).empty());
}

TEST(StrWithTrTest, LocalizedNameMatchesTheLocaleExactly)
{
    StrWithTr const item{"tag", {{"en_US", "Tag"}, {"de_DE", "Schlagwort"}}};
    {
        LocaleGuard guard("de_DE");
        EXPECT_EQ(StrWithTr::GetLocalizedName(item), "Schlagwort");
    }
    // A language code alone is not enough: de does not find de_DE, and there is no fallback to
    // en_US, so the result is empty.
    LocaleGuard guard("de");
    EXPECT_EQ(StrWithTr::GetLocalizedName(item), "");
}

TEST(ModelResourceIconTest, ShippedListAnswersRolesInFileOrder)
{
    auto model = ShippedModel();
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 21);
    EXPECT_EQ(model->index(3).data(ModelResourceIcon::RoleIconPathPattern).toString(),
              ":/BriskenUI/IconTag/car/%1.png");
    // An invalid index asks for values of the whole list. The same size role on a real row gives
    // an invalid variant, and so does the decoration role without a row.
    EXPECT_EQ(model->data(QModelIndex(), ModelResourceIcon::RoleIconSize).toSize(), QSize(18, 18));
    EXPECT_EQ(model->data(QModelIndex(), ModelResourceIcon::RoleItemSize).toSize(), QSize(32, 32));
    EXPECT_EQ(model->data(QModelIndex(), ModelResourceIcon::RoleSpacing).toInt(), 12);
    EXPECT_FALSE(model->data(QModelIndex(), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->index(0).data(ModelResourceIcon::RoleIconSize).isValid());
    EXPECT_FALSE(model->index(0).data(Qt::DisplayRole).isValid());
    EXPECT_TRUE(model->index(0).data(Qt::DecorationRole).canConvert<QIcon>());
}

TEST(ModelResourceIconTest, ToolTipFollowsTheInterfaceLanguage)
{
    // One model serves both languages, so the tooltip has to be looked up at each query and not
    // fixed when the model is built.
    auto model = ShippedModel();
    {
        LocaleGuard guard("de_DE");
        EXPECT_EQ(model->index(0).data(Qt::ToolTipRole).toString(), "Schlagwort");
    }
    LocaleGuard guard("en_US");
    EXPECT_EQ(model->index(0).data(Qt::ToolTipRole).toString(), "Tag");
}

} // namespace
} // namespace Kelvor::Brisken::Test
