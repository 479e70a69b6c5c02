/*
 * Checks the handlers through their public results, without opening a browser. A table compares
 * the default key sequences by name, and the other tests build small menus, buttons or actions,
 * set their tags, run a parser over them and look at shortcuts, visibility or the callbacks that
 * ran. The link tests pass lambdas for the resolver and the opener, which record or refuse
 * addresses. The widgets need a QApplication to exist before a test builds them.
 */
#include "Varnett/ActionParser.h"
#include "Varnett/HotkeyActionHandler.h"
#include "Varnett/LinksActionHandler.h"
#include "Varnett/PlatformActionHandler.h"
#include "Varnett/WidgetControlsParser.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

using namespace Kelvor;

namespace {

// One row of the table. The two lists match the two arguments of HotkeyHandler's Add, so a new
// default there needs a row with the same split here.
struct HotkeyCase {
    char const* name;
    std::vector<QKeySequence::StandardKey> standard;
    std::vector<QKeySequence> explicitKeys;
};

// GoogleTest finds this by argument-dependent lookup and prints the hotkey's name for a failed row
// instead of the raw bytes of the struct.
void PrintTo(HotkeyCase const& row, std::ostream* out)
{
    *out << row.name;
}

// Joins the lists in the order that Add uses, standard bindings before explicit keys. The bindings
// are asked of Qt at run time, so the rows hold on platforms with different standard keys.
QList<QKeySequence> Expected(HotkeyCase const& row)
{
    QList<QKeySequence> sequences;
    for (QKeySequence::StandardKey key : row.standard)
        sequences << QKeySequence::keyBindings(key);
    for (QKeySequence const& key : row.explicitKeys)
        sequences << key;
    return sequences;
}

class HotkeyDefaultsTest : public ::testing::TestWithParam<HotkeyCase> {};

TEST_P(HotkeyDefaultsTest, EachNameHasItsDefaultsInOrder)
{
    App::HotkeyActionHandler handler(nullptr);
    // Comparing lists also compares their order, which decides the key that a button gets.
    EXPECT_EQ(handler.defaultSequences(GetParam().name), Expected(GetParam()));
}

// The rows cover the 20 names of FillDefaults, and "Shortcuts" stands for a name without defaults,
// for which an empty list is expected. The last argument makes the hotkey name part of the test's
// name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, HotkeyDefaultsTest,
    ::testing::Values(
        HotkeyCase{"open", {QKeySequence::Open}, {}}, HotkeyCase{"new", {QKeySequence::New}, {}},
        HotkeyCase{"save", {QKeySequence::Save}, {}},
        HotkeyCase{"saveAs", {}, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        HotkeyCase{"cut", {QKeySequence::Cut}, {}}, HotkeyCase{"copy", {QKeySequence::Copy}, {}},
        HotkeyCase{"paste", {QKeySequence::Paste}, {}}, HotkeyCase{"delete", {QKeySequence::Delete}, {}},
        HotkeyCase{"undo", {QKeySequence::Undo}, {}}, HotkeyCase{"redo", {QKeySequence::Redo}, {}},
        HotkeyCase{"preferences", {QKeySequence::Preferences}, {}}, HotkeyCase{"quit", {QKeySequence::Quit}, {}},
        HotkeyCase{"hide", {}, {QKeySequence(Qt::CTRL | Qt::Key_H)}},
        HotkeyCase{"hideOther", {}, {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H)}},
        HotkeyCase{"playpause", {}, {QKeySequence(Qt::Key_Space)}}, HotkeyCase{"help", {}, {QKeySequence(Qt::Key_F1)}},
        HotkeyCase{"zoomIn", {QKeySequence::ZoomIn}, {QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        HotkeyCase{"zoomOut", {QKeySequence::ZoomOut}, {}}, HotkeyCase{"selectAll", {QKeySequence::SelectAll}, {}},
        HotkeyCase{"print", {QKeySequence::Print}, {}}, HotkeyCase{"Shortcuts", {}, {}}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(HotkeyParsingTest, AParsedMenuGivesItsActionsTheirShortcutsAndPlatformVisibility)
{
    App::ActionParser parser(nullptr);
    parser.addHandler(new App::PlatformActionHandler());
    parser.addHandler(new App::HotkeyActionHandler(&parser));
    QMenuBar bar;
    QMenu* file = bar.addMenu("File");
    QAction* add = file->addAction("Add files...");
    add->setProperty("hotkeyTag", "open");
    QAction* macOnly = file->addAction("Quit");
    macOnly->setProperty("platformTag", "mac");
    // This name has no entry in the table, so apply returns before it touches the action.
    QAction* own = file->addAction("Shortcuts");
    own->setProperty("hotkeyTag", "Shortcuts");
    // The tag is on the menu and not on its menuAction. The entry is therefore hidden when
    // parseMenu passes the menu itself to the handlers, after parseAction has passed on the
    // action.
    QMenu* mac = bar.addMenu("MacOSMenu");
    mac->setProperty("platformTag", "mac");

    parser.parseMenuBar(&bar);

    EXPECT_EQ(add->shortcuts(), QKeySequence::keyBindings(QKeySequence::Open));
    EXPECT_TRUE(own->shortcuts().isEmpty());
    EXPECT_FALSE(macOnly->isVisible());
    EXPECT_FALSE(mac->menuAction()->isVisible());
    // A menu without a platform tag must stay visible beside the hidden one.
    EXPECT_TRUE(file->menuAction()->isVisible());
}

TEST(HotkeyParsingTest, AButtonInsideAParsedWidgetGetsItsShortcutAndOthersStayAsTheyAre)
{
    App::WidgetControlsParser parser(nullptr);
    parser.addHandler(new App::HotkeyActionHandler(&parser));
    QWidget page;
    // The buttons are children of the page, which is how parse finds them and who deletes them.
    // The page has no actions, so IsReachedThroughAnAction is false and the key goes to the
    // button.
    auto* help = new QToolButton(&page);
    help->setProperty("hotkeyTag", "help");
    auto* plain = new QToolButton(&page);
    plain->setShortcut(QKeySequence(Qt::Key_F5));

    // Searching for the base class finds the QToolButtons as well.
    parser.parse<QAbstractButton>(&page);
    // A null root must be ignored, not crash.
    parser.parse<QAbstractButton>(nullptr);

    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    // Without a tag the name is empty and has no defaults, so the key set beforehand stays.
    EXPECT_EQ(plain->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST(LinksParsingTest, OnlyWebAddressesOfKnownLinksAreOpened)
{
    QStringList opened;
    QStringList unavailable;
    App::ActionParser parser(nullptr);
    parser.addHandler(new App::LinksActionHandler(
        [](QString const& name) {
            // The resolver gives three kinds of answer: a web address, a valid URL with another
            // scheme, and an empty string for an unknown name. Only the first may reach the
            // opener.
            if (name == "HELP_URL_menu")
                return QStringLiteral("https://help.example.org/");
            if (name == "EVIL")
                return QStringLiteral("file:///etc/passwd");
            return QString();
        },
        [&opened](QString const& address) {
            opened << address;
            return true;
        },
        [&unavailable](QAction& action) { unavailable << action.property("linkTag").toString(); }));
    QAction help, evil, unknown;
    help.setProperty("linkTag", "HELP_URL_menu");
    evil.setProperty("linkTag", "EVIL");
    unknown.setProperty("linkTag", "NOPE");
    parser.parseActions({&help, &evil, &unknown});
    // Parses the same action a second time. Without the connected mark one trigger would open the
    // address twice, and the list below would hold two entries.
    parser.parseAction(&help);

    for (QAction* action : {&help, &evil, &unknown})
        action->trigger();

    EXPECT_EQ(opened, QStringList{"https://help.example.org/"});
    // The order is that of the triggers: "EVIL" fails on its scheme, "NOPE" on its empty address.
    EXPECT_EQ(unavailable, (QStringList{"EVIL", "NOPE"})) << "a link without a web address is told, not dropped";
}

// A web address that no browser takes (a desktop without one) is told with its address, not dropped.
TEST(LinksParsingTest, AnAddressThatNoBrowserOpenedIsTold)
{
    QStringList notOpened;
    App::ActionParser parser(nullptr);
    // The opener reports failure for a good address, so only the last callback may run; the one
    // for missing addresses fails the test if it is called.
    parser.addHandler(new App::LinksActionHandler(
        [](QString const&) { return QStringLiteral("https://social.example.org/brisken"); },
        [](QString const&) { return false; }, [](QAction&) { ADD_FAILURE() << "the link has an address"; },
        [&notOpened](QAction& action, QString const& address) { notOpened << action.text() + ' ' + address; }));
    QAction social("Youtube");
    social.setProperty("linkTag", "SOCIAL");
    parser.parseAction(&social);

    social.trigger();

    // The action's text and the address are joined to show that the callback received both.
    EXPECT_EQ(notOpened, QStringList{"Youtube https://social.example.org/brisken"});
}

} // namespace
