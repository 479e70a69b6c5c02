/*
 * Checks small widgets and helpers by what a user would see or cause: the button with a grid of
 * previews, the clickable label, the hover and fading styles, and the binding of hotkeys. Painting
 * is tested by grabbing a widget into an image and reading single pixels, clicks by counting
 * signals. Hover is tested with enter and leave events sent directly, so the real pointer plays no
 * part. The StyleFix instance and the configured hotkeys are shared by the tests, so the hotkey
 * tests clear their keys at the end.
 */
#include "SorventUtil/ClickableLabel.h"
#include "SorventUtil/Hotkeyable.h"
#include "SorventUtil/HotkeyableImpl.h"
#include "SorventUtil/StyleFix.h"
#include "SorventUtil/ToolButtonWithImage.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Sorvent {
namespace {

// A single colour makes one pixel enough to tell which preview was painted.
QPixmap Filled(QColor const& color, QSize const& size = {40, 40})
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// sendEvent calls the widget's handlers before it returns, so the caller can check the effect at
// once.
void SendEnter(QWidget* widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(widget, &enter);
}

void SendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

TEST(ToolButtonWithImageTest, PaintsEachPreviewInItsCell)
{
    ToolButtonWithImage button;
    button.resize(100, 100);
    button.SetupGrid(2, 2, QMargins(4, 4, 4, 4), 4);
    // Both margins and the one gap between two cells leave 100 - 4 - 4 - 4 = 88 pixels, so 44 for
    // each cell in either direction.
    EXPECT_EQ(button.GetPreviewSize(), QSize(44, 44));
    button.SetPreview(Filled(Qt::red), 0, 0);
    button.SetPreview(Filled(Qt::blue), 1, 1);
    // The indices of a 2 by 2 grid end at 1, so this position lies outside it, and the painting
    // below must cope.
    button.SetPreview(Filled(Qt::green), 2, 0);

    auto const image = button.grab().toImage();

    EXPECT_EQ(image.pixelColor(button.CellRect(0, 0).center()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(button.CellRect(1, 1).center()), QColor(Qt::blue));
    EXPECT_NE(image.pixelColor(button.CellRect(0, 1).center()), QColor(Qt::red));
    // A cell that was given no preview answers with a null pixmap.
    EXPECT_TRUE(button.GetPreview(0, 1).isNull());
    EXPECT_TRUE(button.isCheckable());
}

TEST(ToolButtonWithImageTest, AutoScaleFitsTheCellKeepingProportions)
{
    ToolButtonWithImage button;
    button.resize(100, 100);
    button.SetPreview(Filled(Qt::red, {400, 200}), 0, 0);

    button.SetAutoScalePreview(true);
    auto const scaled = button.grab().toImage();
    // Fitting 400 x 200 into 100 x 100 scales it by a quarter to 100 x 50. Centred, it covers the
    // rows from 25 to 75, so row 30 is red and row 10 is not.
    EXPECT_EQ(scaled.pixelColor(50, 30), QColor(Qt::red));
    EXPECT_NE(scaled.pixelColor(50, 10), QColor(Qt::red)) << "above the scaled 100 x 50 preview";

    button.SetAutoScalePreview(false);
    auto const natural = button.grab().toImage();
    EXPECT_EQ(natural.pixelColor(50, 10), QColor(Qt::red)) << "the 200-pixel-high preview fills the button";
}

TEST(ToolButtonWithImageTest, EmptyGridHasNoCellsToDivideBy)
{
    ToolButtonWithImage button;
    button.resize(10, 10);
    // The margins need 16 pixels of a button only 10 wide, and there are no rows or columns. The
    // size must stop at 0 instead of turning negative or being divided by zero.
    button.SetupGrid(0, 0, QMargins(8, 8, 8, 8), 3);
    EXPECT_EQ(button.GetPreviewSize(), QSize(0, 0));
    button.SetPreview(Filled(Qt::red), 0, 0);
    // Grabbing runs the paint code, which must also manage without cells.
    EXPECT_FALSE(button.grab().isNull());
}

TEST(ToolButtonWithImageTest, ReportsHoverAndDoubleClick)
{
    ToolButtonWithImage button;
    button.resize(50, 50);
    button.show();
    QSignalSpy enter(&button, &ToolButtonWithImage::hoverEnter);
    QSignalSpy leave(&button, &ToolButtonWithImage::hoverLeave);
    QSignalSpy doubleClicked(&button, &ToolButtonWithImage::doubleClicked);

    SendEnter(&button);
    SendLeave(&button);
    // mouseDClick also sends the presses and releases that belong to a double click, yet only one
    // signal may come of it.
    QTest::mouseDClick(&button, Qt::LeftButton);

    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST(ClickableLabelTest, ClickInsideEmitsAndTransparencyPassesMouseOn)
{
    ClickableLabel label;
    label.resize(80, 20);
    label.show();
    QSignalSpy clicked(&label, &ClickableLabel::clicked);

    QTest::mouseClick(&label, Qt::LeftButton);
    // The right button must not count as a click.
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The label is 80 wide, so x = 200 is outside: a press that is let go elsewhere is no click.
    // Of the three attempts only the first one counts.
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    EXPECT_EQ(clicked.count(), 1);

    label.SetTransparentForMouseEvents(true);
    EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
    label.SetTransparentForMouseEvents(false);
    EXPECT_FALSE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(StyleFixTest, HoverSetsThePropertyAndRestyles)
{
    QPushButton button("find");
    // The second rule applies only while the property holds the text "true". Qt does not apply
    // such a rule again by itself when a property changes, so the colour checks below show that
    // the widget was restyled.
    button.setStyleSheet("QPushButton { color: rgb(0, 0, 255); }"
                         "QPushButton[stateHovered=\"true\"] { color: rgb(255, 0, 0); }");
    button.show();
    StyleFix::Instance().TrackHover(&button, QString());
    // The property is set as soon as tracking starts, before the first enter event.
    EXPECT_EQ(button.property("stateHovered").toString(), "false");

    SendEnter(&button);
    EXPECT_EQ(button.property("stateHovered").toString(), "true");
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    SendLeave(&button);
    EXPECT_EQ(button.property("stateHovered").toString(), "false");
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(0, 0, 255));
}

TEST(StyleFixTest, TrackedWidgetMayBeDestroyed)
{
    auto button = std::make_unique<QPushButton>();
    StyleFix::Instance().TrackHover(button.get(), "selectedLabelHovered");
    SendEnter(button.get());
    EXPECT_EQ(button->property("selectedLabelHovered").toString(), "true");
    // The widget goes away while it is still tracked, and the shared StyleFix instance must
    // survive that.
    button.reset();
    // A null pointer must be accepted as well, as when a widget is already gone by the time it is
    // handed over.
    StyleFix::Instance().TrackHover(QPointer<QWidget>(), "x");
}

// A white panel on a black window, as the window shows it.
struct FadedPanel {
    FadedPanel()
    {
        window.resize(40, 40);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::black));
        // The window owns the panel and deletes it, so the raw pointer is valid as long as the
        // struct lives.
        panel = new QWidget(&window);
        panel->setGeometry(0, 0, 40, 40);
        // Without this the panel would let the window's black background through, and its own
        // white would not be seen.
        panel->setAutoFillBackground(true);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        panel->setPalette(white);
    }

    // Grabs the window and not the panel, since the fading shows only against the black behind it.
    // For greys the red channel is enough: 255 is the full panel, 0 the bare window.
    int Shown() { return window.grab().toImage().pixelColor(20, 20).red(); }

    QWidget window;
    QWidget* panel;
};

TEST(StyleFixTest, DisabledWidgetIsFadedAndEnabledAgainFullyShown)
{
    FadedPanel faded;
    // Both kinds of tracking are put on the same widget, so that the end of the test can show they
    // do not disturb each other.
    StyleFix::Instance().TrackHover(faded.panel, QString());
    StyleFix::Instance().TrackOpacity(faded.panel, 0.8);
    EXPECT_EQ(faded.Shown(), 255);
    // The graphics effect exists only while it is needed; a fully shown panel has none.
    EXPECT_EQ(faded.panel->graphicsEffect(), nullptr);

    // Disabling the window disables the panel with it, so the fading must also follow a change
    // made to a parent.
    faded.window.setEnabled(false);
    // White at an opacity of 0.8 over black gives 255 * 0.8 = 204, with a little room for
    // rounding.
    EXPECT_NEAR(faded.Shown(), 204, 2);

    faded.window.setEnabled(true);
    EXPECT_EQ(faded.Shown(), 255);
    EXPECT_EQ(faded.panel->graphicsEffect(), nullptr);

    // Hover tracking goes on beside it.
    SendEnter(faded.panel);
    EXPECT_EQ(faded.panel->property("stateHovered").toString(), "true");
}

// QWidget comes first among the bases, so it is already built when Hotkeyable receives this. The
// three buttons cover a tag that names a configured hotkey, a tag that is itself a key sequence,
// and no tag.
class HotkeyFrame : public QWidget, public Hotkeyable {
public:
    HotkeyFrame() : Hotkeyable(this)
    {
        auto* layout = new QVBoxLayout(this);
        all = new QPushButton("All", this);
        all->setProperty(HOTKEY_TAG_STR, "SelectAll");
        none = new QPushButton("None", this);
        none->setProperty(HOTKEY_TAG_STR, "Ctrl+Shift+N");
        plain = new QPushButton("Plain", this);
        layout->addWidget(all);
        layout->addWidget(none);
        layout->addWidget(plain);
    }
    QPushButton* all;
    QPushButton* none;
    QPushButton* plain;
};

TEST(HotkeyableTest, TaggedButtonsGetTheirConfiguredShortcuts)
{
    HotkeyableImpl::SetHotkeys({{"SelectAll", {QKeySequence("Ctrl+A")}}});
    HotkeyFrame frame;
    // Two of the three buttons are tagged; the plain one is passed over and not counted.
    EXPECT_EQ(frame.BindHotkeys(&frame), 2);
    EXPECT_EQ(frame.BindHotkeys(&frame), 2) << "binding again replaces the shortcuts";
    frame.show();
    QApplication::setActiveWindow(&frame);
    // The shortcuts need an active window, so the keys are sent only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, 5000));
    QSignalSpy all(frame.all, &QPushButton::clicked);
    QSignalSpy none(frame.none, &QPushButton::clicked);

    QTest::keyClick(&frame, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(none.count(), 1);
    // The configured keys are shared by the whole process and would otherwise reach later tests.
    HotkeyableImpl::SetHotkeys({});
}

TEST(HotkeyableTest, TaggedActionGetsItsKeySequences)
{
    // One name may have several keys; the action must get both, in the order given.
    HotkeyableImpl::SetHotkeys({{"Delete", {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}}});
    QAction action;
    action.setProperty(Hotkeyable::HOTKEY_TAG_STR, "Delete");
    EXPECT_TRUE(HotkeyableImpl::parse(&action));
    EXPECT_EQ(action.shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}));

    QAction unknown;
    unknown.setProperty(Hotkeyable::HOTKEY_TAG_STR, "NoSuchHotkeyName");
    // This tag is neither a configured name nor a readable key sequence, so parse reports false
    // and sets no shortcut.
    EXPECT_FALSE(HotkeyableImpl::parse(&unknown));
    EXPECT_TRUE(unknown.shortcuts().isEmpty());
    HotkeyableImpl::SetHotkeys({});
}

} // namespace
} // namespace Kelvor::Sorvent
