/*
 * Checks both ways an AlertBox gets its answer: from a provider, which must see the box's settings
 * while the box stays hidden, and from a real modal box that a timer operates. The provider is
 * static and outlives any box, so the fixture clears it after each test; a leftover one would
 * answer the box that the details test needs to see shown.
 */
#include "Oskelt/AlertBox.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace Kelvor::Util {
namespace {

class AlertBoxTest : public ::testing::Test {
protected:
    void TearDown() override { AlertBox::SetAnswerProvider({}); }
};

TEST_F(AlertBoxTest, ProviderAnswersWithoutShowingAndSeesTheBox)
{
    QWidget parent;
    int asked = 0;
    AlertBox::SetAnswerProvider([&](AlertBox const& box) {
        ++asked;
        EXPECT_EQ(box.GetLevel(), AlertBox::Warning);
        EXPECT_EQ(box.GetTitle(), "Attention");
        EXPECT_EQ(box.GetText(), "Delete 3 photos?");
        EXPECT_EQ(box.GetButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.GetParent(), &parent);
        EXPECT_EQ(box.GetDefaultButton(), QMessageBox::No);
        return QMessageBox::Yes;
    });

    AlertBox box(AlertBox::Warning, "Attention", "Delete 3 photos?", QMessageBox::Yes | QMessageBox::No, &parent);
    box.SetDefaultButton(QMessageBox::No);
    EXPECT_EQ(box.Exec(), QMessageBox::Yes);
    // The expectations on the box sit inside the provider, so without this count they could be
    // skipped unnoticed.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(box.GetMessageBox().isVisible());
}

TEST_F(AlertBoxTest, ReplacedProviderAnswersNextBoxes)
{
    AlertBox::SetAnswerProvider([](AlertBox const&) { return QMessageBox::Ok; });
    AlertBox first(AlertBox::Information, "Information", "Done", QMessageBox::Ok, nullptr);
    EXPECT_EQ(first.Exec(), QMessageBox::Ok);

    AlertBox::SetAnswerProvider([](AlertBox const&) { return QMessageBox::Cancel; });
    AlertBox second(AlertBox::Question, "Question", "Go on?", QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    EXPECT_EQ(second.Exec(), QMessageBox::Cancel);
}

// The details button opens and closes the details; clicked, it takes the focus but never the place of
// the default button, whose bold text would no longer fit it and which Enter would press.
TEST_F(AlertBoxTest, TheDetailsButtonStaysNoDefaultWhenClicked)
{
    AlertBox box(AlertBox::Warning, "Attention", "Some files were not added.", QMessageBox::Ok | QMessageBox::Cancel,
                 nullptr);
    box.GetMessageBox().setDetailedText("a.jpg: it is a folder");
    box.SetDefaultButton(QMessageBox::Ok);
    QPushButton* details = nullptr;
    // These start with the values that fail the test, so a timer callback that never reaches its
    // checks cannot pass.
    bool detailsDefault = true;
    bool okDefault = false;
    bool detailsFocused = false;
    // Exec blocks in its own event loop, so the inspection is queued beforehand and runs once that
    // loop turns.
    QTimer::singleShot(0, [&] {
        auto& shown = box.GetMessageBox();
        // Qt adds the details button with the action role; Ok and Cancel have other roles, so the
        // role alone finds it.
        for (auto* button : shown.buttons())
            if (shown.buttonRole(button) == QMessageBox::ActionRole)
                details = qobject_cast<QPushButton*>(button);
        // Focus can be observed only in an active window, hence the wait before clicking.
        shown.activateWindow();
        if (details && QTest::qWaitForWindowActive(&shown)) {
            QTest::mouseClick(details, Qt::LeftButton);
            detailsFocused = details->hasFocus();
            detailsDefault = details->isDefault();
        }
        okDefault = shown.defaultButton() == shown.button(QMessageBox::Ok) &&
                    qobject_cast<QPushButton*>(shown.button(QMessageBox::Ok))->isDefault();
        // Ends the modal loop. It stands outside the condition above, so Exec returns even when
        // the window never became active.
        shown.button(QMessageBox::Ok)->click();
    });

    EXPECT_EQ(box.Exec(), QMessageBox::Ok);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(detailsFocused);
    EXPECT_FALSE(detailsDefault);
    EXPECT_TRUE(okDefault);
}

} // namespace
} // namespace Kelvor::Util
