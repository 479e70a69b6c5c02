/*
 * Checks how actions and buttons tagged with a hotkey name get their keys, and that pressing those
 * keys triggers them. HotkeyableImpl::parse reads the tag property; the keys come from those
 * configured with SetHotkeys or else from the editor registered with HotkeyManager. For an action
 * it tells whether keys were found, for a window how many tagged items were bound. The manager and
 * the configured keys outlive a single test, while each editor is a local object, so a destroyed
 * editor must not be asked and configured keys must be cleared.
 */
#include "SorventUtil/HotkeyManager.h"
#include "SorventUtil/Hotkeyable.h"
#include "SorventUtil/HotkeyableImpl.h"

#include "Varnett/HotkeyActionHandler.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Sorvent {
namespace {

// The platform's bindings are known only once the application runs, so a case keeps the key's name.
struct TagCase {
    char const* tag;
    QKeySequence::StandardKey standard;
    // The key for a tag that has no standard key. Null together with UnknownKey means that no key
    // is expected.
    char const* own;

    QList<QKeySequence> Keys() const
    {
        // A standard key may have several bindings on a platform, and the action is expected to
        // get the whole list in the same order.
        if (standard != QKeySequence::UnknownKey)
            return QKeySequence::keyBindings(standard);
        return own ? QList<QKeySequence>{QKeySequence(own)} : QList<QKeySequence>{};
    }
};

class HotkeyManagerTest : public ::testing::TestWithParam<TagCase> {};

// The editor the application registers: the program's table of default keys.
TEST_P(HotkeyManagerTest, AnActionTaggedByNameGetsTheRegisteredEditorsKeys)
{
    App::HotkeyActionHandler editor(nullptr);
    HotkeyManager::get().addHandler(&editor);
    QAction action;
    action.setProperty(Hotkeyable::HOTKEY_TAG_STR, GetParam().tag);

    QList<QKeySequence> const keys = GetParam().Keys();

    // The return value must agree with the keys: "explore" has none, so parse returns false and
    // the action stays without shortcuts.
    EXPECT_EQ(HotkeyableImpl::parse(&action), !keys.isEmpty());

    EXPECT_EQ(action.shortcuts(), keys);
}

// The tag also serves as the end of the test's name, so it is limited to letters and digits.
INSTANTIATE_TEST_SUITE_P(Hotkeys, HotkeyManagerTest,
                         ::testing::Values(TagCase{"save", QKeySequence::Save, nullptr},
                                           TagCase{"delete", QKeySequence::Delete, nullptr},
                                           TagCase{"selectAll", QKeySequence::SelectAll, nullptr},
                                           TagCase{"undo", QKeySequence::Undo, nullptr},
                                           TagCase{"help", QKeySequence::UnknownKey, "F1"},
                                           TagCase{"explore", QKeySequence::UnknownKey, nullptr}),
                         [](auto const& info) { return std::string(info.param.tag); });

TEST(HotkeyManagerRegisterTest, ConfiguredKeysComeBeforeTheDefaultsAndAGoneEditorGivesNone)
{
    QAction action;
    action.setProperty(Hotkeyable::HOTKEY_TAG_STR, "save");
    {
        // The inner block ends the editor's life while the action lives on for the second parse.
        App::HotkeyActionHandler editor(nullptr);
        HotkeyManager::get().addHandler(&editor);
        HotkeyableImpl::SetHotkeys({{"save", {QKeySequence("Ctrl+Alt+S")}}});
        HotkeyableImpl::parse(&action);
        // The configured key replaces the editor's default for "save" instead of being added to
        // it.
        EXPECT_EQ(action.shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Alt+S")});
        // Cleared before the block ends, so that the parse below cannot find the key in the
        // configuration.
        HotkeyableImpl::SetHotkeys({});
    }
    HotkeyableImpl::parse(&action);
    EXPECT_FALSE(action.shortcuts().contains(QKeySequence(QKeySequence::Save))) << "the destroyed editor is not asked";
}

// A hidden action of a window, as the viewer's save: the platform's Save key triggers it.
TEST(HotkeyManagerRegisterTest, TheSaveKeyTriggersAHiddenActionTaggedSave)
{
    App::HotkeyActionHandler editor(nullptr);
    HotkeyManager::get().addHandler(&editor);
    QWidget window;
    auto* button = new QPushButton("All", &window);
    button->setProperty(Hotkeyable::HOTKEY_TAG_STR, "selectAll");
    auto* save = new QAction(&window);
    // Being a child of the window is not enough: a shortcut works only for an action that has been
    // added to a widget.
    window.addAction(save);
    save->setProperty(Hotkeyable::HOTKEY_TAG_STR, "save");
    ASSERT_TRUE(HotkeyableImpl::parse(save));
    // Counts the tagged button and the save action. Parsing the action again with its window must
    // do no harm.
    ASSERT_EQ(HotkeyableImpl::parse(&window), 2);
    window.show();
    QApplication::setActiveWindow(&window);
    // Window shortcuts fire only in the active window, so keys sent earlier would be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
    QSignalSpy saved(save, &QAction::triggered);
    QSignalSpy all(button, &QPushButton::clicked);

    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(all.count(), 1);
}

// An undo panel: its button carries the tag for its tip, its action (clicking the button) the key.
TEST(HotkeyManagerRegisterTest, AButtonReachedThroughItsPanelsActionLeavesTheKeyToTheAction)
{
    App::HotkeyActionHandler editor(nullptr);
    HotkeyManager::get().addHandler(&editor);
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* button = new QPushButton("Undo", panel);
    button->setProperty(Hotkeyable::HOTKEY_TAG_STR, "undo");
    auto* undo = new QAction(panel);
    panel->addAction(undo);
    undo->setProperty(Hotkeyable::HOTKEY_TAG_STR, "undo");
    undo->setShortcutContext(Qt::ApplicationShortcut);
    // The key reaches the button by way of the action, which is the arrangement that parsing the
    // window has to notice.
    QObject::connect(undo, &QAction::triggered, button, &QPushButton::click);
    ASSERT_TRUE(HotkeyableImpl::parse(undo));
    // If this gave the button the same key, Qt would find two owners for Ctrl+Z, treat the
    // shortcut as ambiguous and not click the button.
    HotkeyableImpl::parse(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
    QSignalSpy clicked(button, &QPushButton::clicked);

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
} // namespace Kelvor::Sorvent
