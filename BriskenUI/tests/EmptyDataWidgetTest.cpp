/*
 * Shows the page for an empty view and checks its labels and button as a user would see them. A
 * small helper builds the page with two texts already set and finds the child widgets by object
 * name, so the tests depend on those names. They cover the hidden button, retranslation when the
 * language changes, repeated button setup and the wrapping of long text.
 */
#include "BriskenUI/UI/Notices/EmptyDataWidget.h"

#include "ContextTranslator.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "QuietShow.h"

#include "TestSupport/Screenshot.h"

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// The context under which the page's texts are looked up; the expected strings are built from the
// same one.
QString const CONTEXT = "Kelvor::Brisken::EmptyDataWidget";

struct EmptyPage {
    EmptyPage()
    {
        page.resize(794, 542);
        // Set before any translator is installed, so the page has to keep the source texts to
        // translate them later.
        page.SetMainLabelText("No photos yet");
        page.SetFootnoteLabelText("Drop photos here");
    }
    QLabel* Label(char const* name) const { return page.findChild<QLabel*>(name); }
    QToolButton* Button() const { return page.findChild<QToolButton*>("addButton"); }

    EmptyDataWidget page{nullptr};
};

TEST(EmptyDataWidgetTest, WithoutAButtonTheTextsStillShow)
{
    EmptyPage empty;
    empty.page.SetAddButtonVisible(false, "");
    QuietShow(empty.page);
    // isVisible is true only once the window itself is shown, so the page is shown before these
    // checks.
    EXPECT_FALSE(empty.Button()->isVisible());
    EXPECT_TRUE(empty.Label("textLabel")->isVisible());
    EXPECT_EQ(empty.Label("textLabel")->text(), "No photos yet");
    EXPECT_EQ(empty.Label("footnoteLabel")->text(), "Drop photos here");
    EXPECT_TRUE(empty.Label("titleLabel")->text().isEmpty());
}

TEST(EmptyDataWidgetTest, ALanguageChangeTranslatesTheStoredTextsAgain)
{
    EmptyPage empty;
    empty.page.SetAddButtonVisible(true, "Add photos");
    QuietShow(empty.page);
    {
        // The translator serves this block alone; once it is gone, the source text has to return.
        ContextTranslator language({CONTEXT, "EmptyDataWidget"});
        // Qt posts the language change to top-level widgets, so the labels change only after the
        // events are processed.
        QApplication::processEvents();
        EXPECT_EQ(empty.Label("textLabel")->text(), ContextTranslator::Of(CONTEXT, "No photos yet"));
        EXPECT_EQ(empty.Label("footnoteLabel")->text(), ContextTranslator::Of(CONTEXT, "Drop photos here"));
        EXPECT_EQ(empty.Button()->text(), ContextTranslator::Of(CONTEXT, "Add photos"));
        EXPECT_EQ(empty.Button()->property("styleTag").toString(), "greenButtonOnView");
    }
    QApplication::processEvents();
    EXPECT_EQ(empty.Button()->text(), "Add photos");
}

TEST(EmptyDataWidgetTest, AClickIsOneSignalHoweverOftenTheButtonIsSetUp)
{
    EmptyPage empty;
    empty.page.SetAddButtonVisible(true, "Add");
    // The second setup has to replace the text without connecting the button again, or one click
    // would give two signals.
    empty.page.SetAddButtonVisible(true, "Add album");
    QuietShow(empty.page);
    QSignalSpy clicks(&empty.page, &EmptyDataWidget::addButtonClicked);
    QTest::mouseClick(empty.Button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(empty.Button()->text(), "Add album");
    EXPECT_TRUE(TestSupport::SaveScreenshot(empty.page.grab(), "empty-page"));
}

TEST(EmptyDataWidgetTest, ALongTextWrapsInsideThePage)
{
    EmptyPage empty;
    QString const longText = QString("many words ").repeated(60).trimmed();
    empty.page.SetMainLabelText(longText);
    empty.page.SetAddButtonVisible(false, "");
    empty.page.resize(400, 542);
    QuietShow(empty.page);
    QApplication::processEvents();
    QLabel* text = empty.Label("textLabel");
    int const lineHeight = text->fontMetrics().height();
    EXPECT_LE(text->width(), empty.page.width());
    // The width check alone would pass for a clipped single line; three line heights show that the
    // text really wraps.
    EXPECT_GE(text->height(), 3 * lineHeight);
}

} // namespace
} // namespace Kelvor::Brisken::Test
