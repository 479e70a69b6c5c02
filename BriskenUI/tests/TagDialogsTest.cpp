/*
 * Drives the tag dialogs the way a user does and checks what reaches the catalogue. A test first
 * hands WhenShown the steps to take in a dialog, then emits the request on m_bus; the emit comes
 * back once the dialog has been answered, so the result can be read on the next lines from the
 * parameters or from source. The steps have to be in place before the emit, and they must end by
 * closing the dialog. Tags needed beforehand are made through m_commands, without a dialog.
 */
#include "CatalogueDialogsFixture.h"

#include "BriskenUI/Model/INameValidator.h"
#include "BriskenUI/UI/Dialogs/AddTagDialog.h"
#include "BriskenUI/UI/Dialogs/CreateTagDialog.h"
#include "BriskenUI/UI/Dialogs/EditTagDelegate.h"
#include "BriskenUI/UI/Dialogs/IconDialog.h"
#include "BriskenUI/UI/Dialogs/RemoveTagDialog.h"
#include "BriskenUI/UI/Widgets/CatalogueNameValidator.h"

#include "TestSupport/Screenshot.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// Stands in for the model that knows the names in use. The comparison is exact, so with "Family"
// taken, "family" still counts as free.
class NameSet : public INameValidator {
public:
    explicit NameSet(std::set<QString> taken) : m_taken(std::move(taken)) {}
    // True means that the name may be used, so a name found in the set gives false.
    bool Validate(QString const& name) const override { return !m_taken.count(name); }

private:
    std::set<QString> m_taken;
};

class TagDialogsTest : public CatalogueDialogsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the command bus exists only
        // while everything the base sets up is there.
        CatalogueDialogsTest::SetUp();
        m_commands = std::make_unique<CommandBus>();
    }

    void TearDown() override
    {
        m_commands.reset();
        CatalogueDialogsTest::TearDown();
    }

    // The icon paths the icon picker offers, in order.
    std::vector<QString> IconPaths()
    {
        IModelFactory::Initialaizer init;
        auto models = m_controller->CreateModel(IModelFactory::IconTag, init);
        std::vector<QString> paths;
        for (int row = 0; row < models.front()->rowCount(); ++row)
            paths.push_back(models.front()->index(row, 0).data(Qt::UserRole + 3).toString());
        // The models come as plain pointers that the caller has to delete. The paths were copied
        // out as strings before, so they stay valid.
        qDeleteAll(models);
        return paths;
    }

    // Gives the identifier of the first tag with exactly this name, or an empty string when there
    // is none. Tests use the empty answer as proof that a tag was not stored, and check for it
    // before they go on with an identifier.
    QString TagNamed(QString const& name) const
    {
        for (auto const& tag : source->GetChildDataSimple(SystemID::Tags, false))
            if (tag.name == name)
                return tag.id;
        return {};
    }

    std::unique_ptr<CommandBus> m_commands;
};

TEST_F(TagDialogsTest, ANewTagGetsTheTypedNameAndTheChosenIcon)
{
    auto const icons = IconPaths();
    // Row 2 is clicked and icons[2] is read below, so fewer than three icons must stop the test
    // here.
    ASSERT_GE(icons.size(), 3u);
    NameSet validator({"Family"});
    WhenShown<CreateTagDialog>([](CreateTagDialog& dialog) {
        auto& ok = Child<QToolButton>(dialog, "okBtn");
        EXPECT_FALSE(ok.isEnabled()) << "no name yet";
        QTest::keyClicks(&Child<QLineEdit>(dialog, "inputNameLineEdit"), "Sea");
        // The grid and IconPaths list the icons in the same order, so a click on row 2 has to
        // bring back icons[2].
        ClickRow(*dialog.findChild<QListView*>(), 2);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // The request only borrows the validator, which therefore has to outlive the emit. Name and
    // icon start empty and are filled in by the dialog.
    NewTagParameters parameters{&validator, {}, {}};

    emit m_bus->getNewTagParameters(parameters);
    // Storing the tag is a separate command, fed with what the dialog brought back.
    emit m_commands->createNewTag(LaunchMode::ContextMenu, parameters.name, parameters.icon);

    EXPECT_EQ(parameters.name, "Sea");
    EXPECT_EQ(parameters.icon, icons[2]);
    auto const id = TagNamed("Sea");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(source->GetIconPath(id), icons[2]);
}

// A NUL typed or pasted into the name would cut the name where it is stored: the field refuses it
// and says which characters a name cannot hold; the name typed afterwards is taken whole.
TEST_F(TagDialogsTest, ANulInTheNameIsRefusedWithTheHint)
{
    NameSet validator({"Family"});
    QString textAfterPaste;
    QString hint;
    WhenShown<CreateTagDialog>([&](CreateTagDialog& dialog) {
        auto& field = Child<QLineEdit>(dialog, "inputNameLineEdit");
        QTest::keyClicks(&field, "Sea");
        // The dialog's activation would hide a hint shown before it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The NUL is added as a QChar because a plain literal would end at it. The whole insertion
        // is refused, not just the one character: the field keeps "Sea" and does not become
        // "Seaside" or "Seasidewalk".
        field.insert(QString("side") + QChar(0) + "walk");
        textAfterPaste = field.text();
        // Text and hint are copied out here because the dialog and its field are gone by the time
        // they are compared.
        hint = QToolTip::text();
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
        // A picture of the screen for the screenshot run, which shows the hint on a real X server.
        if (!qEnvironmentVariableIsEmpty("BRISKEN_SCREENSHOT_DIR")) {
            // A tool tip is a window of its own, so it is found among the top-level widgets and
            // not among the children of the dialog. Window 0 stands for the whole screen, which
            // puts the dialog and the hint into one picture.
            for (QWidget* tip : QApplication::topLevelWidgets()) {
                if (tip->objectName() == "qtooltip_label") {
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(tip));
                }
            }
            EXPECT_TRUE(::Kelvor::Brisken::TestSupport::SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0),
                                                                       "tag-name-refusal"));
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    NewTagParameters parameters{&validator, {}, {}};

    emit m_bus->getNewTagParameters(parameters);

    EXPECT_EQ(textAfterPaste, "Sea");
    EXPECT_EQ(hint, CatalogueNameRefusalText());
    EXPECT_EQ(parameters.name, "Sea");
    // The tool tip belongs to the application, not to the dialog, and could otherwise still be
    // showing in the next test.
    QToolTip::hideText();
}

TEST_F(TagDialogsTest, ATakenNameKeepsTheDialogOpenAndCancelLeavesTheRequestEmpty)
{
    NameSet validator({"Family"});
    bool stayedOpen = false;
    WhenShown<CreateTagDialog>([&stayedOpen](CreateTagDialog& dialog) {
        QTest::keyClicks(&Child<QLineEdit>(dialog, "inputNameLineEdit"), "Family");
        Child<QToolButton>(dialog, "okBtn").click();
        // Read straight after the click, before Escape closes the dialog. Without that Escape the
        // refused dialog would stay open and the emit below would not come back.
        stayedOpen = dialog.isVisible();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    NewTagParameters parameters{&validator, {}, {}};

    emit m_bus->getNewTagParameters(parameters);

    EXPECT_TRUE(stayedOpen);
    // "Family" was typed, but a cancelled dialog hands nothing over, so an empty name is how the
    // caller recognises the cancel.
    EXPECT_TRUE(parameters.name.isEmpty());
    EXPECT_TRUE(parameters.icon.isEmpty());
}

TEST_F(TagDialogsTest, TheIconPickerStoresAnotherIconAndRefusesThePresentOne)
{
    auto const icons = IconPaths();
    ASSERT_GE(icons.size(), 2u);
    // The tag starts with the icon of row 1 and row 0 is picked later, so the stored path can only
    // match if the choice really got through.
    emit m_commands->createNewTag(LaunchMode::ContextMenu, "Sea", icons[1]);
    auto const id = TagNamed("Sea");
    ASSERT_FALSE(id.isEmpty());
    bool okAtStart = true;
    WhenShown<IconDialog>([&okAtStart](IconDialog& dialog) {
        okAtStart = Child<QToolButton>(dialog, "okBtn").isEnabled();
        ClickRow(*dialog.findChild<QListView*>(), 0);
        // Key_Enter is the key on the number pad, while the other tests press Key_Return; both
        // have to confirm.
        QTest::keyClick(&dialog, Qt::Key_Enter);
    });

    emit m_bus->setIconTag(LaunchMode::ContextMenu, id);

    EXPECT_FALSE(okAtStart) << "the present icon is selected and cannot be confirmed";
    EXPECT_EQ(source->GetIconPath(id), icons[0]);
}

// Every icon of a grid without scroll bars lies inside what the grid shows.
void ExpectEveryIconShown(QDialog& dialog)
{
    auto* list = dialog.findChild<QListView*>();
    ASSERT_NE(list, nullptr);
    // Lets pending layout work finish, since the rectangles read below would otherwise be those of
    // an earlier layout.
    QApplication::processEvents();
    // Keeps the check from passing on an empty or nearly empty grid: at least 15 icons are
    // required.
    ASSERT_GT(list->model()->rowCount(), 14);
    // Both rectangles are in viewport coordinates, and contains asks for the whole icon. In a
    // viewport 200 high, which covers 0..199, an icon at 180..211 would fail although its upper
    // part can be seen.
    QRect const shown = list->viewport()->rect();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QRect const icon = list->visualRect(list->model()->index(row, 0));
        EXPECT_TRUE(shown.contains(icon))
            << "icon " << row << " at " << icon.top() << ".." << icon.bottom() << " of " << shown.height();
    }
}

TEST_F(TagDialogsTest, BothIconGridsShowEveryIcon)
{
    NameSet validator({});
    WhenShown<CreateTagDialog>([](CreateTagDialog& dialog) {
        ExpectEveryIconShown(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    NewTagParameters parameters{&validator, {}, {}};
    emit m_bus->getNewTagParameters(parameters);

    auto const icons = IconPaths();
    // The icon dialog works on an existing tag, and the dialog above was cancelled without making
    // one.
    emit m_commands->createNewTag(LaunchMode::ContextMenu, "Sea", icons.front());
    WhenShown<IconDialog>([](IconDialog& dialog) {
        ExpectEveryIconShown(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    emit m_bus->setIconTag(LaunchMode::ContextMenu, TagNamed("Sea"));
}

// Finds the row by identifier, because the place of a tag depends on the sorting. A missing
// identifier is recorded as a failure and row 0 is returned, so the test goes on but can no longer
// pass.
int RowOf(QListView& list, QString const& id)
{
    for (int row = 0; row < list.model()->rowCount(); ++row)
        if (list.model()->index(row, 0).data(Qt::UserRole + 1).toString() == id)
            return row;
    ADD_FAILURE() << "no row for " << id.toStdString();
    return 0;
}

// For comparisons where the order of the tags does not matter; repeated identifiers collapse into
// one.
std::set<QString> AsSet(std::vector<QString> const& ids)
{
    return {ids.begin(), ids.end()};
}

TEST_F(TagDialogsTest, ThePhotoGetsTheTickedTagAndATagCreatedInsideTheDialog)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];
    emit m_commands->createNewTag(LaunchMode::ContextMenu, "Sea", IconPaths()[0]);
    auto const sea = TagNamed("Sea");
    WhenShown<AddTagDialog>([&sea](AddTagDialog& dialog) {
        auto& list = *dialog.findChild<QListView*>("listView");
        auto& ok = Child<QToolButton>(dialog, "okButton");
        EXPECT_FALSE(ok.isEnabled());
        ClickRow(list, RowOf(list, sea));
        // Set up before the click on row 0, because that click opens the second dialog while the
        // first is still open.
        WhenShown<CreateTagDialog>([](CreateTagDialog& create) {
            QTest::keyClicks(&Child<QLineEdit>(create, "inputNameLineEdit"), "Beach");
            Child<QToolButton>(create, "okBtn").click();
        });
        ClickRow(list, 0);
        // One tag is new, but two are selected: "Sea", ticked by hand, and "Beach", ticked by its
        // creation.
        EXPECT_EQ(dialog.GetNewTag().size(), 1u);
        EXPECT_EQ(dialog.GetSelectedId().size(), 2u) << "the created tag is ticked";
        ok.click();
    });

    emit m_bus->addCurrentDataToTag(LaunchMode::ContextMenu, {photo.id});

    auto const beach = TagNamed("Beach");
    ASSERT_FALSE(beach.isEmpty()) << "created when the dialog was accepted";
    EXPECT_EQ(AsSet(source->GetTags({photo.id})), (std::set<QString>{sea, beach}));
}

TEST_F(TagDialogsTest, ACancelledAddDialogDropsTheTagsCreatedInIt)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];
    WhenShown<AddTagDialog>([](AddTagDialog& dialog) {
        WhenShown<CreateTagDialog>([](CreateTagDialog& create) {
            QTest::keyClicks(&Child<QLineEdit>(create, "inputNameLineEdit"), "Beach");
            Child<QToolButton>(create, "okBtn").click();
        });
        ClickRow(*dialog.findChild<QListView*>("listView"), 0);
        // The inner dialog was confirmed, so "Beach" existed in the list; it is the outer cancel
        // that has to discard it.
        Child<QToolButton>(dialog, "cancelButton").click();
    });

    emit m_bus->addCurrentDataToTag(LaunchMode::ContextMenu, {photo.id});

    EXPECT_TRUE(TagNamed("Beach").isEmpty());
    EXPECT_TRUE(source->GetTags({photo.id}).empty());
}

TEST_F(TagDialogsTest, TheChosenTagLeavesThePhotoAndTheOtherStays)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];
    for (char const* name : {"Sea", "Beach"})
        emit m_commands->createNewTag(LaunchMode::ContextMenu, name, IconPaths()[0]);
    auto const sea = TagNamed("Sea");
    auto const beach = TagNamed("Beach");
    // Calls the controller directly, so the photo has both tags before the first dialog opens.
    m_controller->OnAddDataToTag(LaunchMode::ContextMenu, {photo.id}, {sea, beach});
    WhenShown<RemoveTagDialog>([&sea](RemoveTagDialog& dialog) {
        auto& list = *dialog.findChild<QListView*>("listView");
        ClickRow(list, RowOf(list, sea));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });

    emit m_bus->removeTagFromCurrentData(LaunchMode::ContextMenu, {photo.id});

    // Compared as a whole list, so a tag too many fails as well as a missing one.
    EXPECT_EQ(source->GetTags({photo.id}), std::vector<QString>{beach});
}

TEST_F(TagDialogsTest, RemovingTheLastRowWithItsIconShowsNoMoreTagsAndStillRemovesIt)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];
    emit m_commands->createNewTag(LaunchMode::ContextMenu, "Sea", IconPaths()[0]);
    auto const sea = TagNamed("Sea");
    m_controller->OnAddDataToTag(LaunchMode::ContextMenu, {photo.id}, {sea});
    QString noMore;
    WhenShown<RemoveTagDialog>([&noMore](RemoveTagDialog& dialog) {
        auto& list = *dialog.findChild<QListView*>("listView");
        LayOut(list);
        auto* delegate = qobject_cast<EditTagDelegate*>(list.itemDelegate());
        ASSERT_NE(delegate, nullptr);
        QStyleOptionViewItem option;
        // Only the rectangle of the row is filled in; the delegate works out the place of its
        // delete icon from it.
        option.rect = list.visualRect(list.model()->index(0, 0));
        QPoint const icon = delegate->GetDeleteButtonRect(option).center();
        // The real cursor goes to the same point as the simulated press, so code that asks for the
        // cursor and code that reads the event get the same answer.
        QCursor::setPos(list.viewport()->mapToGlobal(icon));
        // A press without a release: the row has to go on the press already.
        QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, icon);
        auto* label = dialog.findChild<QLabel*>("noMoreLabel");
        // Read while the dialog still exists. A missing or hidden label gives an empty text, which
        // fails the comparison after the emit.
        noMore = label && label->isVisible() ? label->text() : QString();
        // With no row left the button must stay enabled, since confirming the empty list is what
        // takes the last tag off the photo.
        EXPECT_TRUE(Child<QToolButton>(dialog, "okButton").isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Return);
    });

    emit m_bus->removeTagFromCurrentData(LaunchMode::ContextMenu, {photo.id});

    EXPECT_EQ(noMore, "Ups! No more tags");
    EXPECT_TRUE(source->GetTags({photo.id}).empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
