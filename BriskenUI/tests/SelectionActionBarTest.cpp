/*
 * Checks, in a workspace with two imported photos, that the selection bar acts on both selected
 * tiles and that the grid follows a change of language. TwoPhotosFixture does the import and opens
 * the all-photos screen for both suites. The bar test presses one button and waits for a catalogue
 * list to reach the expected size; the language test compares the first group header before and
 * after the switch.
 */
#include "WorkspaceFixture.h"

#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Batch/BatchManipulationWidget.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"

#include "Quolm/ILookAndFeelManager.h"

#include <QToolButton>

namespace Kelvor::Brisken::Test {
namespace {

using S = BriskenState;

// The all-photos screen of a catalogue with two photos.
class TwoPhotosFixture : public WorkspaceFixture {
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        chosen = {Photo("a.png"), Photo("b.png")};
        ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
        // The import has to be complete before the screen is opened and the ids are read. A fatal
        // failure here also keeps the test body from running.
        ASSERT_TRUE(WaitForPhotos(2));
        ClickTree(SystemID::AllPhotos);
        ASSERT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
        for (auto const& photo : Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false))
            ids.push_back(photo.id);
    }

    std::vector<QString> ids;
};

// A button of the bar and the catalogue list that shows it acted on both photos.
struct BarAction {
    char const* name;
    QString button;
    QString list;
    std::size_t countAfter;
};

// GoogleTest finds this by argument type and prints the name where it would otherwise dump the
// struct's bytes.
void PrintTo(BarAction const& action, std::ostream* out)
{
    *out << action.name;
}

class SelectionActionBarTest : public TwoPhotosFixture, public ::testing::WithParamInterface<BarAction> {};

TEST_P(SelectionActionBarTest, TwoSelectedTilesShowTheBarAndItsButtonActsOnBoth)
{
    controller->SelectItems(ids, false);
    ASSERT_EQ(CurrentTopPanelName(), "selectedTopPanelWidget");
    auto* bar = CurrentTopPanel()->findChild<BatchManipulationWidget*>();
    ASSERT_NE(bar, nullptr) << "the selection panel holds the action bar";
    EXPECT_TRUE(bar->isVisibleTo(workspace.get()));
    auto* button = bar->findChild<QToolButton*>(GetParam().button);
    ASSERT_NE(button, nullptr);

    QTest::mouseClick(button, Qt::LeftButton);

    // The list may change some time after the click, so it is read again while events are
    // processed, for up to 5 seconds. Favourites must reach 2, and all photos must fall to 0 after
    // the deletion.
    auto const listed = [&] { return Catalogue()->GetChildDataSimple(GetParam().list, false).size(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == GetParam().countAfter; }, 5000)) << listed();
}

INSTANTIATE_TEST_SUITE_P(Buttons, SelectionActionBarTest,
                         ::testing::Values(BarAction{"favourite", Retranslatable::BUTTON_FAVOURITE, SystemID::Favorites,
                                                     2},
                                           BarAction{"delete", Retranslatable::BUTTON_DELETE, SystemID::AllPhotos, 0}));

// Restores the interface language that every other test expects.
class LanguageChangeTest : public TwoPhotosFixture {
protected:
    void TearDown() override
    {
        // The locale is application-wide, and TearDown runs even when an assertion has ended the
        // test early.
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        TwoPhotosFixture::TearDown();
    }

    QString FirstGroupName() const
    {
        QAbstractItemModel* grid = ui->GetPreviewPage()->GetPreviewModel();
        // A missing model gives an empty name, which the test rejects before it switches the
        // language.
        return grid ? grid->index(0, 0).data(RoleGroupName).toString() : QString();
    }
};

TEST_F(LanguageChangeTest, AnotherLanguageReadsTheGridAgainInIt)
{
    QString const english = FirstGroupName();
    ASSERT_FALSE(english.isEmpty());

    App::Application::GetLookAndFeel()->SetLocale("ru_RU");

    EXPECT_NE(FirstGroupName(), english) << "the day headers follow the language";
    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_EQ(GridCount(), 2);
}

} // namespace
} // namespace Kelvor::Brisken::Test
