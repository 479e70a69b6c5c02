#include "Oskelt/AlertBox.h"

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

} // namespace
} // namespace Kelvor::Util
