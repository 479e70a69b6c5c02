#include "TileGridFixture.h"

#include <QTest>

namespace Kelvor::Brisken::Test {
namespace {

QString const BERLIN_RU = QString::fromUtf8("Берлин");

class TileGridLanguageTest : public TileGridFixture {
protected:
    void SetUp() override
    {
        TileGridFixture::SetUp();
        catalogue.Sql("INSERT INTO geo.Translation(placeId, localeId, description, description_lower) "
                      "VALUES(2, 9, 'Берлин', 'берлин')");
    }

    void TearDown() override
    {
        ModelPreview::SetPageSizes(300, 1000);
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        TileGridFixture::TearDown();
    }

    // The places beside the day headings on screen, top first.
    QStringList ShownPlaces() const
    {
        QStringList places;
        for (int row = 0; row < View()->model()->rowCount(); ++row)
            if (auto* header = qobject_cast<ItemRowWidget*>(EditorOf(row)); header && OnScreen(row))
                places << header->GeoText();
        return places;
    }

    // The places once the headings show them, or what they show after the deadline.
    QStringList PlacesWhenShown(QStringList const& expected) const
    {
        if (!QTest::qWaitFor([&] { return ShownPlaces() == expected; }, 5000))
            ADD_FAILURE() << "the headings did not settle on their places";
        return ShownPlaces();
    }

    // What the controller does on a change of language: the catalogue answers in the new one and
    // the grid reads its section again.
    void SwitchTo(char const* locale)
    {
        App::Application::GetLookAndFeel()->SetLocale(locale);
        catalogue.source->SetLocale(locale);
        model->setData(QModelIndex(), false, RoleRefresh);
        Settle();
    }
};

TEST_F(TileGridLanguageTest, DayHeadingsShowTheirPlacesInTheNewLanguageAfterTheSwitch)
{
    AddPhotos(2, 3);
    MakeModel(SystemID::AllPhotos, 4);
    ShowPage(model.get(), QSize(900, 700));
    ASSERT_EQ(PlacesWhenShown({"Berlin", ""}), QStringList({"Berlin", ""}));

    SwitchTo("ru_RU");
    EXPECT_EQ(PlacesWhenShown({BERLIN_RU, ""}), QStringList({BERLIN_RU, ""}));
}

// A section read in pages: the reload after the switch shows the first page before the rest.
TEST_F(TileGridLanguageTest, DayHeadingsOfASectionReadInPagesShowTheirPlacesAfterTheSwitch)
{
    ModelPreview::SetPageSizes(2, 2);
    AddPhotos(4, 3);
    MakeModel(SystemID::AllPhotos, 4);
    model->setData(QModelIndex(), false, RoleRefresh);
    ShowPage(model.get(), QSize(900, 1400));
    QStringList const before{"Berlin", "", "Berlin", ""};
    ASSERT_EQ(PlacesWhenShown(before), before);

    SwitchTo("ru_RU");
    QStringList const after{BERLIN_RU, "", BERLIN_RU, ""};
    EXPECT_EQ(PlacesWhenShown(after), after);
}

} // namespace
} // namespace Kelvor::Brisken::Test
