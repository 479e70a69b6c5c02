#include "Brisken/UI/FeedbackDialog.h"

#include "SorventUtil/FeedbackSenderWrapper.h"
#include "SorventUtil/FeedbackWidget.h"

#include "Oskelt/AlertBox.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

class FeedbackDialogTest : public ::testing::Test {
protected:
    FeedbackDialogTest()
    {
        qputenv("BRISKEN_DATA_DIR", data.Path().toUtf8());
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            told << box.GetText();
            return QMessageBox::Ok;
        });
    }
    ~FeedbackDialogTest() override
    {
        Util::AlertBox::SetAnswerProvider({});
        qunsetenv("BRISKEN_DATA_DIR");
    }

    QStringList Saved() const
    {
        return QDir(data.File("Feedback")).entryList({"Feedback-*.txt"}, QDir::Files, QDir::Name);
    }

    // Shows the dialog, writes the text, presses Send; returns whether the dialog is still open.
    bool Send(Brisken::FeedbackDialog& dialog, QString const& text)
    {
        dialog.show();
        dialog.Form()->Text()->setPlainText(text);
        QTest::mouseClick(dialog.Form()->SendButton(), Qt::LeftButton);
        return dialog.isVisible();
    }

    TestSupport::TempDir data;
    QStringList told;
};

TEST_F(FeedbackDialogTest, ASentMessageIsSavedInTheDataFolderAndTheUserToldWhere)
{
    Brisken::FeedbackDialog dialog(nullptr);
    EXPECT_FALSE(Send(dialog, QStringLiteral("Tiles are great.\nЮникод too.")));
    QStringList const saved = Saved();
    ASSERT_EQ(saved.size(), 1);
    QFile file(QDir(data.File("Feedback")).filePath(saved.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Tiles are great.\nЮникод too.\n"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(saved.front())) << told.front().toStdString();
}

TEST_F(FeedbackDialogTest, TwoMessagesInTheSameSecondKeepBothFiles)
{
    Sorvent::FeedbackSenderWrapper sender;
    QString const first = sender.Send("one");
    QString const second = sender.Send("two");
    EXPECT_NE(first, second);
    EXPECT_EQ(Saved().size(), 2);
}

TEST_F(FeedbackDialogTest, AnEmptyMessageIsNotSentAndTheDialogStays)
{
    Brisken::FeedbackDialog dialog(nullptr);
    EXPECT_TRUE(Send(dialog, QStringLiteral("   ")));
    EXPECT_TRUE(Saved().isEmpty());
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(FeedbackDialogTest, AFolderThatCannotBeWrittenSaysSoAndNeverReportsSent)
{
    QFile blocker(data.File("Feedback"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Brisken::FeedbackDialog dialog(nullptr);
    QObject::connect(dialog.Form(), &Sorvent::FeedbackWidget::sent, [] { FAIL() << "reported as sent"; });
    EXPECT_TRUE(Send(dialog, QStringLiteral("hello")));
    EXPECT_TRUE(dialog.Form()->Status()->text().contains("cannot be sent"))
        << dialog.Form()->Status()->text().toStdString();
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(FeedbackDialogTest, TheCloseButtonClosesWithoutSending)
{
    Brisken::FeedbackDialog dialog(nullptr);
    dialog.show();
    dialog.Form()->Text()->setPlainText("unsent");
    QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Saved().isEmpty());
}

} // namespace
