/*
 * Checks how long a tip balloon and its tip live, which clicks it reports, and which parts it
 * shows. The fixture keeps one anchor widget and one tip that the balloon must not delete; Show()
 * builds a balloon over both and hands back a guarded pointer, which turns null once the balloon
 * is destroyed. Tests that do not hide the balloon delete it themselves at the end.
 */
#include "BriskenUI/Engine/Application/InfoTipBriskenWidget.h"

#include "ContextTranslator.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "QuietShow.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// A tip that tells when it is deleted.
class Tip : public Sorvent::IToolTipProvider {
public:
    Tip(bool owned, bool* deleted) : m_owned(owned), m_deleted(deleted) {}
    // Writes through the pointer, so the flag must outlive the tip.
    ~Tip() override { *m_deleted = true; }
    QString GetDescription() const override { return "Drag photos onto an album"; }
    QString GetSettingsName() const override { return {}; }
    bool NeedToDelete() const override { return m_owned; }

private:
    bool m_owned;
    bool* m_deleted;
};

class InfoTipBriskenWidgetTest : public testing::Test {
protected:
    void SetUp() override { QuietShow(anchor); }

    QPointer<InfoTipBriskenWidget> Show(bool full)
    {
        QPointer<InfoTipBriskenWidget> balloon = new InfoTipBriskenWidget(&tip, &anchor, Sorvent::POSITION_BOTTOM);
        // Set before show(), so that the balloon counts as visible without a window appearing on
        // the screen.
        balloon->setAttribute(Qt::WA_DontShowOnScreen);
        balloon->show(full);
        return balloon;
    }
    // No event loop runs in the test body, so pending deferred deletions are delivered here by
    // hand.
    static void DeleteHidden() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static bool Shown(QWidget* balloon, char const* name) { return balloon->findChild<QWidget*>(name)->isVisible(); }

    QWidget anchor;
    // Declared before the tip and so destroyed after it, as the tip's destructor still writes
    // here.
    bool tipDeleted = false;
    // A member, not a heap object: it answers false to NeedToDelete(), since deleting it would be
    // an error.
    Tip tip{false, &tipDeleted};
};

TEST_F(InfoTipBriskenWidgetTest, HidingDestroysTheBalloonButNotATipItDoesNotOwn)
{
    auto balloon = Show(true);
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->GetText(), tip.GetDescription());
    EXPECT_EQ(balloon->width(), 458);
    balloon->hide();
    DeleteHidden();
    EXPECT_TRUE(balloon.isNull());
    EXPECT_FALSE(tipDeleted);
}

TEST_F(InfoTipBriskenWidgetTest, ATipMeantToBeDeletedGoesWithItsBalloon)
{
    bool deleted = false;
    auto* owned = new Tip(true, &deleted);
    auto* balloon = new InfoTipBriskenWidget(owned, &anchor, Sorvent::POSITION_BOTTOM);
    delete balloon;
    EXPECT_TRUE(deleted);
}

TEST_F(InfoTipBriskenWidgetTest, EveryReleaseOnTheBalloonIsOneClick)
{
    auto balloon = Show(true);
    QSignalSpy clicks(balloon.data(), &InfoTipBriskenWidget::clicked);
    QTest::mouseClick(balloon.data(), Qt::LeftButton);
    QTest::mouseClick(balloon.data(), Qt::RightButton);
    EXPECT_EQ(clicks.count(), 2);
    delete balloon;
}

class InfoTipFullTest : public InfoTipBriskenWidgetTest, public testing::WithParamInterface<bool> {};

TEST_P(InfoTipFullTest, OnlyAFullBalloonShowsItsTopAndBottom)
{
    bool const full = GetParam();
    auto balloon = Show(full);
    EXPECT_TRUE(Shown(balloon, "tipInfoLabel"));
    EXPECT_TRUE(Shown(balloon, "iconLabel"));
    EXPECT_EQ(Shown(balloon, "topFrame"), full);
    EXPECT_EQ(Shown(balloon, "bottomFrame"), full);
    // Binds only the short balloon: with full true the condition is false whatever the check box
    // does.
    EXPECT_FALSE(!full && balloon->GetCheckBox()->isVisible());
    delete balloon;
}

INSTANTIATE_TEST_SUITE_P(Full, InfoTipFullTest, testing::Bool());

TEST_F(InfoTipBriskenWidgetTest, ALanguageChangeKeepsTheDescriptionShown)
{
    auto balloon = Show(true);
    {
        ContextTranslator language({"InfoTipBriskenWidget"});
        // Handles queued events while the translator still exists, so the text is compared under
        // the changed language.
        QApplication::processEvents();
        EXPECT_EQ(balloon->GetText(), tip.GetDescription());
    }
    delete balloon;
}

} // namespace
} // namespace Kelvor::Brisken::Test
