/*
 * Drives the creation of an album through the workspace widgets and checks the catalogue
 * afterwards. Each test begins with one catalogued photo and no album, opens the flow with a name
 * and freshly loaded photos, then leaves it by cancelling, finishing or clicking in the tree. What
 * is compared is the set of photo names left, the rows Marks counts, and the state the user lands
 * in. Helpers must run in the order of the flow, since StartFlow leaves the chooser open and Press
 * acts on its buttons.
 */
#include "WorkspaceFixture.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Navigation/IBackStack.h"
#include "BriskenUI/UI/Panels/AddAlbumWidget.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Kelvor::Brisken::Test {
namespace {

using S = BriskenState;

class AlbumCreationFlowTest : public WorkspaceFixture {
protected:
    // Loads kept.png outside any flow, as the photo that no later cancel or finish may remove.
    // With no album yet, opening the albums node gives EmptyState, which is where the first flow
    // starts.
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        chosen = {Photo("kept.png")};
        ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
        ASSERT_TRUE(WaitForPhotos(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewUnorderedPhoto; }, 5000));
        ClickTree(SystemID::AllAlbums);
        ASSERT_EQ(ui->GetCurrentState(), S::EmptyState);
    }

    // Names the album and loads photos in its chooser, as the user does.
    void StartFlow(QString const& name, QStringList const& loaded)
    {
        ui->OnAddAlbumButtonClicked();
        ASSERT_EQ(ui->GetCurrentState(), S::AddNewAlbum);
        // Read after the name screen is open, so that only the step from there to the chooser is
        // compared.
        int const asked = vetoer->asked;
        auto* form = workspace->findChild<AddAlbumWidget*>();
        ASSERT_NE(form, nullptr);
        form->findChild<QLineEdit*>("inputNameLineEdit")->setText(name);
        form->findChild<QAbstractButton*>("okButton")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ChoosePhotoOrAlbum; }, 5000));
        EXPECT_EQ(vetoer->asked, asked) << "the chooser is built on top of the name screen";
        EXPECT_EQ(GridId(), SystemID::AllPhotos);
        // The wait below is for a total, not for the new photos alone: with kept.png present and
        // two files loaded it waits for 1 + 2 = 3 rows.
        std::size_t const before = PhotoRows();
        // The list still holds the files of the previous load, which would otherwise be offered
        // again.
        chosen.clear();
        for (auto const& file : loaded)
            chosen.append(Photo(file));
        ui->OnAddPhotoButtonClicked(LaunchMode::TopPanelButton, true);
        ASSERT_TRUE(WaitForPhotos(before + static_cast<std::size_t>(loaded.size())));
        EXPECT_TRUE(ui->WasNewPhotoAddedForAlbum());
    }

    void Press(QString const& button)
    {
        auto* bottom = workspace->findChild<QStackedWidget*>("bottomStackedWidget");
        ASSERT_NE(bottom, nullptr);
        auto* pressed = bottom->findChild<QAbstractButton*>(button);
        ASSERT_NE(pressed, nullptr) << button.toStdString();
        pressed->click();
    }

    // Gives -1 when no row comes back, so that a failed read cannot pass for the expected 0.
    long long Marks()
    {
        auto connection = OpenCatalogueConnection(DataFolder(), "AlbumFlowMarks");
        auto reader = connection->Read("SELECT count(*) FROM data_attr WHERE id_attr = 5", false);
        reader->Exec({});
        return reader->Next() ? reader->Integer(0) : -1;
    }

    // Sorted, so that comparisons do not depend on the catalogue's order. Names come without
    // extension: kept.png is "kept".
    QStringList PhotoNames()
    {
        QStringList names;
        for (auto const& photo : Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false))
            names.append(photo.name);
        names.sort();
        return names;
    }

    // Gives an empty string when no photo has the name.
    QString IdOf(QString const& name)
    {
        for (auto const& photo : Catalogue()->GetChildDataSimple(SystemID::AllPhotos, false)) {
            if (photo.name == name)
                return photo.id;
        }
        return {};
    }
};

TEST_F(AlbumCreationFlowTest, CancelRemovesExactlyTheLoadedPhotosKeepsTheirFilesAndReturnsWhereItStarted)
{
    StartFlow("Trip", {"one.png", "two.png"});

    Press("cancelButton");

    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() != S::ChoosePhotoOrAlbum; }, 5000));
    EXPECT_EQ(ui->GetCurrentState(), S::EmptyState);
    EXPECT_EQ(ui->GetEmptyTargetState(), S::ViewAllAlbums);
    EXPECT_EQ(PhotoNames(), QStringList{"kept"});
    EXPECT_TRUE(QFileInfo::exists(m_dir.File("photos/one.png")));
    EXPECT_TRUE(QFileInfo::exists(m_dir.File("photos/two.png")));
    EXPECT_EQ(Marks(), 0);
    EXPECT_FALSE(ui->WasNewPhotoAddedForAlbum());
    EXPECT_TRUE(Catalogue()->GetChildDataSimple(SystemID::AllAlbums, false).empty());
}

TEST_F(AlbumCreationFlowTest, AFinishedFlowKeepsWhatWentIntoTheAlbumAndALaterFlowLeavesItAlone)
{
    StartFlow("Trip", {"in.png", "out.png"});
    // Clears the selection first so that exactly "in" and "kept" go into the album. "out" is
    // loaded but unselected, so finishing drops it from the catalogue while its file stays.
    controller->UnselectAll({});
    controller->SelectItems({IdOf("in"), IdOf("kept")}, false);

    Press("addButton");

    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() == S::ViewAlbum; }, 5000));
    auto const albums = Catalogue()->GetChildDataSimple(SystemID::AllAlbums, false);
    ASSERT_EQ(albums.size(), 1u);
    EXPECT_EQ(albums.front().name, "Trip");
    EXPECT_EQ(Catalogue()->GetChildDataSimple(albums.front().id, false).size(), 2u);
    EXPECT_EQ(PhotoNames(), (QStringList{"in", "kept"}));
    EXPECT_TRUE(QFileInfo::exists(m_dir.File("photos/out.png")));
    EXPECT_EQ(Marks(), 0);
    EXPECT_TRUE(ui->GetBackStack().IsEmpty() || ui->GetPreviousState() == S::ViewAllAlbums);

    ClickTree(SystemID::AllAlbums);
    StartFlow("Later", {"late.png"});
    Press("cancelButton");

    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() != S::ChoosePhotoOrAlbum; }, 5000));
    // An album exists now, so the cancelled flow returns to the album list and not to EmptyState.
    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllAlbums);
    EXPECT_EQ(PhotoNames(), (QStringList{"in", "kept"}));
    EXPECT_EQ(Marks(), 0);
}

TEST_F(AlbumCreationFlowTest, APhotoOfAFlowLeftThroughTheTreeSurvivesALaterFlowThatFinishes)
{
    StartFlow("Trip", {"one.png"});

    ClickTree(SystemID::AllPhotos);

    EXPECT_EQ(ui->GetCurrentState(), S::ViewAllPhoto);
    EXPECT_FALSE(alerts.isEmpty());
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(PhotoNames(), (QStringList{"kept", "one"}));

    ClickTree(SystemID::AllAlbums);
    StartFlow("Later", {"late.png"});
    // With nothing selected, "late" is dropped on finishing, while "one", left over from the
    // abandoned flow, must stay.
    controller->UnselectAll({});
    Press("addButton");

    ASSERT_TRUE(QTest::qWaitFor([&] { return ui->GetCurrentState() != S::ChoosePhotoOrAlbum; }, 5000));
    EXPECT_EQ(PhotoNames(), (QStringList{"kept", "one"}));
    EXPECT_EQ(Marks(), 0);
}

} // namespace
} // namespace Kelvor::Brisken::Test
