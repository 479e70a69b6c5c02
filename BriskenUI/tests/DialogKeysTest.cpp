/*
 * Checks how key presses become dialog answers at three levels: the mapping of a key event to a
 * DialogKey and its callback, the clicking of an OK or Cancel button, and a real DuplicateDialog
 * that receives Escape. The first two build events by hand and call the handlers directly, with
 * counters as evidence, while the last delivers its event through Qt.
 */
#include "BriskenUtil/UI/DialogKeys.h"
#include "BriskenUI/UI/Dialogs/DuplicateDialog.h"

#include "Oskelt/ObjectsConnector.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    DialogKey asks;
};

class DialogKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeyTest, OnlyReturnEnterAndEscapeAskAnythingAndEachRunsItsOwnAnswer)
{
    QKeyEvent const event(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
    int confirmed = 0;
    int cancelled = 0;

    HandleDialogKeys(
        event, [&confirmed] { ++confirmed; }, [&cancelled] { ++cancelled; });

    EXPECT_EQ(DialogKeyOf(event), GetParam().asks);
    // Exact counts catch a handler that runs both callbacks or runs one twice; for Space, which
    // asks nothing, both have to stay 0.
    EXPECT_EQ(confirmed, GetParam().asks == DialogKey::Confirm ? 1 : 0);
    EXPECT_EQ(cancelled, GetParam().asks == DialogKey::Cancel ? 1 : 0);
}

// Key_Enter is the keypad key, with its own code beside Key_Return. The Shift row shows that a
// modifier does not stop a confirm.
INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(KeyCase{Qt::Key_Return, Qt::NoModifier, DialogKey::Confirm},
                                           KeyCase{Qt::Key_Enter, Qt::KeypadModifier, DialogKey::Confirm},
                                           KeyCase{Qt::Key_Return, Qt::ShiftModifier, DialogKey::Confirm},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, DialogKey::Cancel},
                                           KeyCase{Qt::Key_Space, Qt::NoModifier, DialogKey::None},
                                           KeyCase{Qt::Key_A, Qt::NoModifier, DialogKey::None},
                                           KeyCase{Qt::Key_Backspace, Qt::NoModifier, DialogKey::None}));

TEST(DialogKeysTest, AnEmptyAnswerLeavesItsKeyAlone)
{
    QKeyEvent const escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent const enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    int confirmed = 0;

    // The callback left empty is the one for the key pressed, so the handler has to manage without
    // it and must not run the other one instead.
    HandleDialogKeys(escape, [&confirmed] { ++confirmed; }, {});
    HandleDialogKeys(enter, {}, {});

    EXPECT_EQ(confirmed, 0);
}

TEST(DialogKeysTest, ReturnClicksOnlyAnEnabledOkAndEscapeAlwaysClicksCancel)
{
    QPushButton ok;
    QPushButton cancel;
    int oks = 0;
    int cancels = 0;
    QObject::connect(&ok, &QPushButton::clicked, [&oks] { ++oks; });
    QObject::connect(&cancel, &QPushButton::clicked, [&cancels] { ++cancels; });
    QKeyEvent const enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent const escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);

    // The same Return is sent twice with only the enabled flag changed, so that flag alone
    // explains the count going from 0 to 1.
    ok.setEnabled(false);
    HandleOkCancelKeys(enter, ok, cancel);
    EXPECT_EQ(oks, 0);
    ok.setEnabled(true);
    HandleOkCancelKeys(enter, ok, cancel);
    EXPECT_EQ(oks, 1);
    HandleOkCancelKeys(escape, ok, cancel);
    EXPECT_EQ(cancels, 1);
}

TEST(DuplicateDialogKeysTest, EscapeBeforeTheGroupsArriveStopsTheSearchAndClosesTheDialog)
{
    Util::ObjectsConnector::Reset();
    DuplicateDialog dialog(nullptr);
    dialog.show();

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers before it returns, so the results can be checked at once without an event
    // loop. Setup was never called, which leaves the dialog waiting for its groups.
    QCoreApplication::sendEvent(&dialog, &escape);

    EXPECT_TRUE(dialog.GetProgressController()->CheckForStop());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    Util::ObjectsConnector::Reset();
}

} // namespace
} // namespace Kelvor::Brisken::Test
