/*
 * Opens the real About box from the main window's menu action and checks its wording, its title
 * width and its home page link. Each case first writes its customisation values, then builds the
 * window and mediator, so both start from those values. A timer callback reads the modal box and
 * closes it; the checks run on the copied text afterwards.
 */
#include "ShellFixture.h"

#include "Brisken/Engine/Application/CustomizationBrisken.h"
#include "Brisken/Engine/Application/Mediator.h"
#include "Brisken/UI/MainWindow.h"
#include "Brisken/UI/Ui_MainWindow.h"

#include "Quolm/Application.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Kelvor;

namespace {

// Both addresses are tested by their first character, so "nothing" is written as "" and must not
// be nullptr.
struct AboutCase {
    char const* name;
    char const* homePage; // the line added to the shipped customisation values, or nothing
    char const* shown; // the address the box shows, or nothing
};

// WithParamInterface adds only the parameter, since ShellFixture already brings the gtest base
// class.
class AboutBoxTest : public Brisken::Testing::ShellFixture, public ::testing::WithParamInterface<AboutCase> {};

// Help > About names the product and its version, and the home page's address exactly when the
// customisation values give one: never an address that no service stands behind.
TEST_P(AboutBoxTest, TheBoxShowsTheConfiguredHomePageOrNone)
{
    ASSERT_NO_FATAL_FAILURE(
        UseCustomisationWithLinks(*GetParam().homePage ? QByteArray(GetParam().homePage) + "\n" : QByteArray()));

    Brisken::MainWindow window(nullptr, {});
    Brisken::Mediator mediator(0, nullptr);
    mediator.Initialize(&window);
    QString text;
    int titleRoom = 0;
    // Queued before the trigger below, because the modal box holds up trigger() until it is
    // closed; the callback runs in the box's own event loop. It captures locals by reference,
    // which are still alive then.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        bool const shown = QTest::qWaitFor(
            [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; }, 5000);
        // Without a box, text stays empty and titleRoom 0, so the product name check below fails.
        if (!shown)
            return;
        text = box->text();
        QFont bold = box->font();
        bold.setBold(true);
        // Width left beside the title when drawn in bold: a 400 pixel box with a 250 pixel title
        // leaves 150.
        titleRoom = box->width() - QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        box->accept();
    });
    window.Ui().actionAbout->trigger();

    EXPECT_TRUE(text.contains("Kelvor Brisken")) << text.toStdString();
    EXPECT_GE(titleRoom, Brisken::Mediator::TITLE_BAR_CONTROLS) << "the title bar holds the title whole";
    EXPECT_FALSE(text.contains("brisken.example.org")) << text.toStdString();
    // With no address configured the box must hold no anchor at all, not merely an empty one.
    if (*GetParam().shown)
        EXPECT_TRUE(text.contains(QString("<a href=\"%1\">%1</a>").arg(GetParam().shown))) << text.toStdString();
    else
        EXPECT_FALSE(text.contains("<a ")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(HomePages, AboutBoxTest,
                         ::testing::Values(AboutCase{"Shipped", "", ""},
                                           AboutCase{"Configured", "HOMEPAGE_URL_menuabout=https://photos.example.net/",
                                                     "https://photos.example.net/"}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
