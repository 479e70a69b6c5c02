/*
 * Tests single photo and album tiles outside any grid: badges, buttons, renaming and the photo
 * name shown over the picture. PhotoTile and AlbumTile build a tile with a fixed index, size it,
 * fill it and show it; the tests then set values or send input and read the labels or the recorded
 * signals. Tables of cases cover the limits of counts, days left and allowed names. A fresh
 * settings file and a reset connector surround each test, because both are reached through static
 * calls and would otherwise be shared.
 */
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Model/ItemRenameInfo.h"
#include "BriskenUI/UI/Tiles/TileAlbumButton.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QValidator>

#include "QuietShow.h"

#include "TestSupport/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int TIMEOUT_MS = 10000;
// Shorter than the wait for previews, as only the text or visibility of a label is awaited.
constexpr int NAME_TIMEOUT_MS = 2000;

class TileImageButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Receivers are registered by static calls, so the connector is reset before and after a
        // test; one registered by a test has to be created after this point.
        Util::ObjectsConnector::Reset();
        // The expected texts, such as "3 days" and "Expired", are English and depend on this
        // locale.
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        // Preferences a test writes go to a file in the temporary folder.
        App::Application::SetSettingsManager(App::SettingsManager::Create(dir.File("settings.ini")));
        photo = catalogue.AddPhoto("P", "one.jpg", QDateTime(QDate(2021, 3, 1), QTime(8, 0)));
        album = catalogue.AddAlbum("Sea", false);
    }
    void TearDown() override
    {
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, TIMEOUT_MS));
        // Detached before the fixture's members are destroyed, and with them the folder that holds
        // the settings file.
        App::Application::SetSettingsManager(nullptr);
        Util::ObjectsConnector::Reset();
    }

    std::unique_ptr<TilePhotoButton> PhotoTile(TileSettings settings = DEFAULT_PHOTO_SETTINGS)
    {
        // The index 3 is what the tile's signals are expected to report; album tiles use 2, so the
        // two cannot be mixed up.
        auto tile = std::make_unique<TilePhotoButton>(3, settings, nullptr);
        tile->resize(220, 180);
        tile->SetData(photo);
        QuietShow(*tile);
        return tile;
    }

    std::unique_ptr<TileAlbumButton> AlbumTile()
    {
        auto tile = std::make_unique<TileAlbumButton>(2, DEFAULT_ALBUM_SETTINGS, nullptr);
        tile->resize(220, 180);
        tile->SetData(album);
        QuietShow(*tile);
        return tile;
    }

    // The renames a tile reports, in order.
    static std::shared_ptr<std::vector<ItemRenameInfo>> Renames(TileButtonBase& tile)
    {
        // The list is owned by the caller and by the connected lambda together, so a tile that
        // outlives the caller's pointer still has a valid list to write to.
        auto renames = std::make_shared<std::vector<ItemRenameInfo>>();
        QObject::connect(&tile, &TileButtonBase::rename,
                         [renames](ItemRenameInfo const& info) { renames->push_back(info); });
        return renames;
    }

    static void PressReturn(TileImageButton& tile)
    {
        QTest::keyClick(tile.GetNameEdit(), Qt::Key_Return);
        // Lets work queued by the key press run, so callers can check the result at once.
        QApplication::processEvents();
    }

    // Declared first and so destroyed last, after the catalogue and the controller.
    Kelvor::TestSupport::TempDir dir;
    PhotoCatalogue catalogue;
    TestUIController controller;
    DataModel photo;
    DataModel album;
};

// The expected badge text and tooltip for a count; the tooltip carries the full number when the
// text is cut short.
struct CountCase {
    int count;
    char const* text;
    char const* tip;
};

class TileCountBadgeTest : public TileImageButtonTest, public testing::WithParamInterface<CountCase> {};

TEST_P(TileCountBadgeTest, CapsLargeCountsAndHidesNegativeOnes)
{
    auto tile = AlbumTile();
    tile->SetCount(GetParam().count);
    EXPECT_EQ(tile->GetCountLabel()->text(), GetParam().text);
    EXPECT_EQ(tile->GetCountLabel()->toolTip(), GetParam().tip);
}

// 9999 is the last count written out; 10000 becomes "9999+" with the exact number in the tooltip.
// Zero is a real count and is shown, while -1 leaves the label empty.
INSTANTIATE_TEST_SUITE_P(Counts, TileCountBadgeTest,
                         testing::Values(CountCase{0, "0", ""}, CountCase{9999, "9999", ""},
                                         CountCase{10000, "9999+", "10000"}, CountCase{-1, "", ""}));

TEST_F(TileImageButtonTest, TheCountBadgeShowsOnlyWithACountOnIt)
{
    auto tile = AlbumTile();
    // Without this flag the badge could be hidden for another reason and the check below would
    // prove nothing.
    ASSERT_TRUE(tile->GetTileControlFlags() & TileControlFlags::CountBadge);
    tile->SetCount(-1);
    // isVisibleTo asks about the label relative to the tile, so the answer does not depend on
    // whether the tile itself is on screen.
    EXPECT_FALSE(tile->GetCountLabel()->isVisibleTo(tile.get())) << "an empty badge would show its ground alone";

    tile->SetCount(3);
    EXPECT_TRUE(tile->GetCountLabel()->isVisibleTo(tile.get()));
}

// The mark is compared as text, since the dynamic property is read through toString and a flag
// becomes "true" or "false".
struct DaysCase {
    int days;
    char const* text;
    char const* few;
};

class TileDaysLeftTest : public TileImageButtonTest, public testing::WithParamInterface<DaysCase> {};

TEST_P(TileDaysLeftTest, MarksFewDaysLeft)
{
    // Adds the label to the default controls of the normal state; the two zeros leave the other
    // states without controls.
    auto tile = PhotoTile({DEFAULT_PHOTO_SETTINGS.normal | TileControlFlags::DaysLeft, 0, 0});
    tile->SetDaysLeft(GetParam().days);
    EXPECT_TRUE(tile->GetDaysLeftLabel()->isVisible());
    EXPECT_EQ(tile->GetDaysLeftLabel()->text(), GetParam().text);
    EXPECT_EQ(tile->GetDaysLeftLabel()->property("fewDaysLeft").toString(), GetParam().few);
}

// The limit lies between 3 and 4 days. Zero and negative values both read "Expired" and keep the
// mark for few days.
INSTANTIATE_TEST_SUITE_P(Days, TileDaysLeftTest,
                         testing::Values(DaysCase{3, "3 days", "true"}, DaysCase{4, "4 days", "false"},
                                         DaysCase{0, "Expired", "true"}, DaysCase{-2, "Expired", "true"}));

TEST_F(TileImageButtonTest, TheButtonsReportTheirTileAndTheAnswerChangesNothing)
{
    auto tile = PhotoTile({TileControlFlags::DeleteButton | TileControlFlags::FavoriteButton, 0, 0});
    std::vector<std::tuple<LaunchMode, int, bool>> favorites;
    std::vector<std::pair<LaunchMode, int>> deletes;
    QObject::connect(tile.get(), &TileButtonBase::favoriteChanged,
                     [&](LaunchMode mode, int index, bool on) { favorites.emplace_back(mode, index, on); });
    QObject::connect(tile.get(), &TileButtonBase::deleteClicked,
                     [&](LaunchMode mode, int index) { deletes.emplace_back(mode, index); });

    // Setting the state from code must stay silent: if it emitted the signal, a model updating its
    // tiles would be told of a change it had made itself.
    tile->SetFavorite(false);
    tile->SetFavorite(true);
    EXPECT_TRUE(tile->CheckFavotite());
    EXPECT_TRUE(favorites.empty());

    QTest::mouseClick(tile->GetFavoriteButton(), Qt::LeftButton);
    QTest::mouseClick(tile->GetDeleteButton(), Qt::LeftButton);
    ASSERT_EQ(favorites.size(), 1u);
    // The tile is a favourite at this point, so the click asks for the opposite and reports false,
    // along with the tile's index 3.
    EXPECT_EQ(favorites[0], std::make_tuple(LaunchMode::TileButton, 3, false));
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0], std::make_pair(LaunchMode::TileButton, 3));
    EXPECT_TRUE(TestSupport::SaveScreenshot(tile->grab(), "image-tile-buttons"));
}

TEST_F(TileImageButtonTest, AFavouriteOnlyButtonShowsOnceTheItemIsAFavourite)
{
    // With this flag the button serves as a mark: hidden while the item is no favourite, visible
    // from the moment it becomes one.
    auto tile = PhotoTile({TileControlFlags::FavoriteButtonIfSet, 0, 0});
    EXPECT_FALSE(tile->GetFavoriteButton()->isVisible());
    tile->SetFavorite(true);
    EXPECT_TRUE(tile->GetFavoriteButton()->isVisible());
}

struct NameRuleCase {
    char const* name;
    bool accepted;
};

class TileNameRuleTest : public TileImageButtonTest, public testing::WithParamInterface<NameRuleCase> {};

TEST_P(TileNameRuleTest, TheEditorTakesOnlyNamesAFileCouldCarry)
{
    auto tile = AlbumTile();
    // validate takes its text and position by reference, so both need variables of their own.
    QString name = QString::fromUtf8(GetParam().name);
    int pos = 0;
    QValidator::State const state = tile->GetNameEdit()->validator()->validate(name, pos);
    // Intermediate counts as refused too: a name that is merely unfinished, such as an empty one,
    // is not one the editor may hand on.
    EXPECT_EQ(state == QValidator::Acceptable, GetParam().accepted) << GetParam().name;
}

// Accented letters, given as UTF-8 bytes, are allowed. Refused are a leading space or tab, a line
// break, the empty name and the characters Windows bars from file names.
INSTANTIATE_TEST_SUITE_P(
    Names, TileNameRuleTest,
    testing::Values(NameRuleCase{"Summer 2021", true}, NameRuleCase{"\xc3\xa9t\xc3\xa9 \xc3\xa0 Nice", true},
                    NameRuleCase{" lead", false}, NameRuleCase{"\ttab", false}, NameRuleCase{"a\\b", false},
                    NameRuleCase{"a/b", false}, NameRuleCase{"a|b", false}, NameRuleCase{"a:b", false},
                    NameRuleCase{"a<b", false}, NameRuleCase{"a\"b", false}, NameRuleCase{"a>b", false},
                    NameRuleCase{"a*b", false}, NameRuleCase{"a?b", false}, NameRuleCase{"a\nb", false},
                    NameRuleCase{"", false}));

TEST_F(TileImageButtonTest, ReturnWithTheSameNameLeavesTheEditorAndReportsIt)
{
    auto tile = AlbumTile();
    auto renames = Renames(*tile);
    // The editor opens with the current name, so Return without typing submits "Sea" again; it is
    // still reported, as a rename from the context menu.
    tile->OnRenameModeActivated();
    ASSERT_TRUE(tile->IsRenameMode());
    PressReturn(*tile);
    EXPECT_FALSE(tile->IsRenameMode());
    ASSERT_EQ(renames->size(), 1u);
    auto const info = renames->front();
    EXPECT_EQ(info.launchMode, LaunchMode::ContextMenu);
    EXPECT_EQ(info.index, 2);
    EXPECT_EQ(info.name, "Sea");
}

// The controller's side of the album-name check.
class TakenNames : public QObject {
    Q_OBJECT
public:
    explicit TakenNames(QStringList names) : m_names(std::move(names))
    {
        // The slot is matched by its text at run time, so a change to the parameters of OnCheck
        // has to be repeated in this string or the compiler will not notice the difference.
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES, this,
                                                 SLOT(OnCheck(bool&, const std::vector<QString>&, const QPoint&)),
                                                 false);
    }
public slots:
    void OnCheck(bool& isContains, std::vector<QString> const& names, QPoint const&)
    {
        // The answer goes back through the reference, so the sender sees it when the call returns.
        // The list must hold at least one name, as the first is read unchecked.
        isContains = m_names.contains(names.front());
    }

private:
    QStringList m_names;
};

TEST_F(TileImageButtonTest, ATakenAlbumNameKeepsTheEditorOpen)
{
    TakenNames taken({"Alps"});
    auto tile = AlbumTile();
    auto renames = Renames(*tile);
    tile->OnRenameModeActivated();
    // The refused name must leave the tile in rename mode with nothing reported; the second try
    // with a free name then goes through the same editor.
    tile->GetNameEdit()->setText("Alps");
    PressReturn(*tile);
    EXPECT_TRUE(tile->IsRenameMode());
    EXPECT_TRUE(renames->empty());

    tile->GetNameEdit()->setText("Lakes");
    PressReturn(*tile);
    EXPECT_FALSE(tile->IsRenameMode());
    ASSERT_EQ(renames->size(), 1u);
    EXPECT_EQ(renames->front().name, "Lakes");
}

TEST_F(TileImageButtonTest, ARenameFromTheAlbumPropertiesIsReportedAsADialogRename)
{
    auto tile = AlbumTile();
    auto renames = Renames(*tile);
    // Goes past the editor, so no Return is involved: the shown name changes at once and the
    // report says Dialog where the editor's says ContextMenu.
    static_cast<ITileRenamable&>(*tile).Rename("Coast");
    EXPECT_EQ(tile->GetNameView()->text(), "Coast");
    ASSERT_EQ(renames->size(), 1u);
    EXPECT_EQ(renames->front().launchMode, LaunchMode::Dialog);
}

TEST_F(TileImageButtonTest, WithThePreferenceOffHoveringShowsNoPhotoName)
{
    // Written before the tile is made, so the tile sees the preference from its start.
    App::Application::GetSettingsManager()->Write(SystemID::ShowPhotoName, false);
    auto tile = PhotoTile();
    // Raises the hover signal directly, which spares the test from moving a real pointer.
    emit tile->GetImageButton()->hoverEnter();
    EXPECT_FALSE(tile->IsPhotoNameShown());
    EXPECT_EQ(tile->GetImageButton()->property("stateHovered").toString(), "false");
}

// A tile first laid out too narrow for any name (as while the window opens) shows the name once it is
// wide enough, and shortens it to its own width, not to the width of what it showed before.
TEST_F(TileImageButtonTest, TheShownNameFollowsTheTilesWidthNotTheNameShownBefore)
{
    auto tile = PhotoTile();
    auto* label = tile->findChild<QLabel*>(QStringLiteral("photoNameLabel"));
    ASSERT_NE(label, nullptr);
    // A fixed padding makes the text width predictable: 6 pixels on each side are the 12 added in
    // the last check.
    label->setStyleSheet(QStringLiteral("padding: 2px 6px;"));
    // At 80 pixels the name is first laid out with too little room; selecting the tile brings the
    // name up, and the posted events carry out the layout.
    tile->resize(80, 180);
    tile->SetSelected(true);
    QApplication::sendPostedEvents();

    tile->resize(320, 180);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "one.jpg"; }, NAME_TIMEOUT_MS))
        << label->text().toStdString();

    // A longer name on the same tile: if the room were taken from the label's earlier text, it
    // would be cut to about the width of "one.jpg".
    tile->SetData(catalogue.AddPhoto("P", "harbour_at_dawn.jpg", QDateTime(QDate(2021, 3, 2), QTime(8, 0))));
    tile->SetPhotoName();
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == "harbour_at_dawn.jpg"; }, NAME_TIMEOUT_MS))
        << label->text().toStdString();

    // The text is read straight after the resize without a wait, so the tile must shorten the name
    // while handling it. The character looked for is the ellipsis, placed in the middle to keep
    // the start and the extension readable.
    tile->resize(190, 180);
    QString const narrow = label->text();
    EXPECT_TRUE(narrow.contains(QChar(0x2026)) && narrow.startsWith("har") && narrow.endsWith("awn.jpg"))
        << "cut in its middle: " << narrow.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(narrow) + 12, label->maximumWidth());
}

// A tile as narrow as the default size makes them in a 1280 px window (152 px): the name takes the whole
// row beside the favourite button, so that a name and a longer one that starts alike read apart.
TEST_F(TileImageButtonTest, ANarrowTilesNameTakesTheRowLessTheFavouriteButton)
{
    auto tile = PhotoTile();
    auto* label = tile->findChild<QLabel*>(QStringLiteral("photoNameLabel"));
    auto* favourite = tile->findChild<QToolButton*>(QStringLiteral("addFavoriteButton"));
    ASSERT_TRUE(label && favourite);
    // As the theme shows it: its icon alone.
    favourite->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Style and icon size are set before the tile is resized, because the button's size hint is
    // subtracted from the room for the name.
    favourite->setIconSize(QSize(20, 20));
    tile->resize(152, 130);
    tile->SetSelected(true);
    QApplication::sendPostedEvents();
    QMargins const margins = tile->GetImageButton()->layout()->contentsMargins();
    // With margins of 4 on each side and a button 28 wide, for example, the label would get 152 -
    // 8 - 28 = 116 pixels.
    EXPECT_EQ(label->maximumWidth(), 152 - margins.left() - margins.right() - favourite->sizeHint().width());
    QStringList shown;
    // The names share their start and their extension and differ only in between, which is where
    // shortening cuts; too narrow a label would make them look the same.
    for (char const* name : {"astronaut.jpg", "astronaut-half.jpg"}) {
        tile->SetData(catalogue.AddPhoto("P", name, QDateTime(QDate(2021, 3, 2), QTime(8, 0))));
        tile->SetPhotoName();
        shown << label->text();
    }
    EXPECT_NE(shown.back(), shown.front()) << shown.join(" / ").toStdString();
    for (QString const& name : shown)
        EXPECT_TRUE(name.startsWith("as") && name.endsWith(".jpg")) << name.toStdString();
}

TEST_F(TileImageButtonTest, TheShownNameSitsInTheBottomRowBesideTheFavouriteButton)
{
    auto tile = PhotoTile();
    tile->SetSelected(true);
    QApplication::sendPostedEvents();
    auto* label = tile->findChild<QLabel*>(QStringLiteral("photoNameLabel"));
    auto* favourite = tile->findChild<QToolButton*>(QStringLiteral("addFavoriteButton"));
    ASSERT_TRUE(label && favourite);
    // The geometry means something only once the label is visible and has text, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->isVisible() && !label->text().isEmpty(); }, NAME_TIMEOUT_MS));
    QRect const name = label->geometry();
    QRect const button = favourite->geometry();
    // Both rectangles are relative to the parent widget, so the comparison relies on label and
    // button having the same one.
    EXPECT_FALSE(name.intersects(button));
    EXPECT_GT(name.left(), button.right());
    // In the favourite button's row, below the middle of the photo.
    EXPECT_LE(std::abs(name.center().y() - button.center().y()), 2);
    EXPECT_GT(name.top(), tile->GetImageButton()->height() / 2);
}

TEST_F(TileImageButtonTest, HoveringReusesTheLastExistenceAnswer)
{
    auto tile = PhotoTile();
    // The file goes after the tile was filled, so the tile still holds the answer from that time.
    // Hovering must not ask the disk again: the photo does not count as lost and its name appears.
    ASSERT_TRUE(QFile::remove(photo.path.toQString()));
    emit tile->GetImageButton()->hoverEnter();
    EXPECT_FALSE(tile->IsDataLost());
    EXPECT_TRUE(tile->IsPhotoNameShown());
    // Filling the tile again, even with the same record, renews the answer; from then on hovering
    // shows no name.
    tile->SetData(photo);
    EXPECT_TRUE(tile->IsDataLost());
    emit tile->GetImageButton()->hoverEnter();
    EXPECT_FALSE(tile->IsPhotoNameShown());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TileImageButtonTest.moc"
