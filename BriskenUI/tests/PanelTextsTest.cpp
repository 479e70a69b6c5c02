/*
 * Checks how control panels are built and how their texts follow the language. PanelBuilder
 * gathers controls and spacers and lays them out in a panel on Create, while Retranslatable looks
 * up texts and tool tips by the object names of the widgets inside it. Some tests call Retranslate
 * on a bar filled by hand; others build a panel, then send it events or use its controls. The
 * builder tests also settle who owns a control before and after it is laid out.
 */
#include "BriskenUI/UI/Labels/SignalSender.h"
#include "BriskenUI/UI/Panels/PanelBuilder.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Brisken {
namespace {

using S = BriskenState;
using R = Retranslatable;

// A language that writes every text of the panels' context in capitals, so a switch shows.
class ShoutingTranslator : public QTranslator {
public:
    // Returning a null string for other contexts makes Qt fall back to the source text, so only
    // the panels' own texts turn to capitals.
    QString translate(char const* context, char const* sourceText, char const*, int) const override
    {
        if (QByteArray(context) != "Kelvor::Brisken::BriskenState::Default" &&
            QByteArray(context) != "Kelvor::Brisken::Retranslatable")
            return {};
        return QString::fromUtf8(sourceText).toUpper();
    }
    // A translator that has loaded no file counts as empty, and Qt announces no language change
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

// The state is set before fill adds any control. The builder ends with this function, while the
// finished panel lives on and belongs to the caller.
std::unique_ptr<QWidget> BuildPanel(S state, std::function<void(IControlPanelBuilder&)> const& fill)
{
    auto builder = PanelBuilder::CreateBuilder("topPanel", QMargins(1, 2, 3, 4), 7);
    builder->SetBriskenState(state);
    fill(*builder);
    return std::unique_ptr<QWidget>(builder->Create());
}

// The object name is the key under which the texts are looked up. An expected "old" or "old tip"
// means that the lookup must leave that value alone.
struct TextCase {
    QString objectName;
    QString text;
    QString toolTip;
};

class RetranslatableTextTest : public ::testing::TestWithParam<TextCase> {};

// The bar is in the archive state, for which none of these names has a wording of its own.
TEST_P(RetranslatableTextTest, AButtonGetsTheTextOfItsNameInAnyState)
{
    auto const& param = GetParam();
    Retranslatable bar(S::ViewArchive, nullptr, Qt::WindowFlags());
    auto* button = new QPushButton("old", &bar);
    button->setObjectName(param.objectName);
    button->setToolTip("old tip");

    bar.Retranslate();

    EXPECT_EQ(button->text(), param.text);
    EXPECT_EQ(button->toolTip(), param.toolTip);
}

// Text and tool tip are independent: "Add photo" replaces the text but keeps the old tip, while
// the delete button gets both. An unknown or missing name changes neither.
INSTANTIATE_TEST_SUITE_P(Names, RetranslatableTextTest,
                         ::testing::Values(TextCase{R::BUTTON_ADD_PHOTO, "Add photo", "old tip"},
                                           TextCase{R::BUTTON_DELETE, "Del.", "Delete"},
                                           TextCase{R::BUTTON_BACK, "Back to galery", "old tip"},
                                           TextCase{R::BUTTON_OPEN_WITH_MARBLEO, "Open with Editor",
                                                    "Open with Kelvor Marbleo"},
                                           TextCase{"btnUnknown", "old", "old tip"}, TextCase{"", "old", "old tip"}));

TEST(RetranslatableTest, OtherWidgetsGetOnlyTheToolTipAndNestedOnesAreReached)
{
    Retranslatable bar(S::Default, nullptr, Qt::WindowFlags());
    auto* frame = new QFrame(&bar);
    frame->setObjectName(R::BUTTON_EXPORT);
    // An unnamed widget in between puts the label two levels below the frame's parent, so a search
    // of direct children alone would miss it.
    auto* inner = new QWidget(frame);
    auto* label = new QLabel("old", inner);
    label->setObjectName(R::LABEL_SELECT_PHOTO_IN_TAG);

    bar.Retranslate();
    // Run twice because a language can change repeatedly; the second pass must find the widgets by
    // the same names and give the same texts.
    bar.Retranslate();

    EXPECT_EQ(frame->toolTip(), "Export");
    EXPECT_EQ(label->text(), "Select photo in tag");
}

TEST(RetranslatableTest, ALanguageChangeRetranslatesAndAFontChangeDoesNot)
{
    auto panel = BuildPanel(S::ViewAllPhoto, [](IControlPanelBuilder& builder) {
        builder.AddControl(ControlType::PushButton, {R::BUTTON_DELETE, {}});
    });
    auto* button = panel->findChild<QPushButton*>(R::BUTTON_DELETE);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->text(), "Del.");

    QEvent fontChange(QEvent::FontChange);
    // A text set by hand serves as a marker: a retranslation would put "Del." back, so its
    // survival shows that the font change caused none.
    button->setText("kept");
    QCoreApplication::sendEvent(panel.get(), &fontChange);
    EXPECT_EQ(button->text(), "kept");

    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the language change to every window.
    QCoreApplication::processEvents();
    // The texts are copied while the translator is still installed, because removing it is a
    // language change as well and would bring the source texts back.
    QString const shouted = button->text();
    QString const shoutedTip = button->toolTip();
    QString const cameraText = Retranslatable::Translate(Retranslatable::NO_CAMERA_INFO);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(shouted, "DEL.");
    EXPECT_EQ(shoutedTip, "DELETE");
    EXPECT_EQ(cameraText, "NO CAMERA INFORMATION");
    // With the translator gone, the lookup gives the source text again.
    EXPECT_EQ(Retranslatable::Translate(Retranslatable::SIMILAR_PHOTO), "Similar photo");
}

TEST(PanelBuilderTest, AnEmptyPanelHasItsNameMarginsAndSpacing)
{
    auto panel = BuildPanel(S::Default, [](IControlPanelBuilder&) {});

    EXPECT_EQ(panel->objectName(), "topPanel");
    ASSERT_NE(panel->layout(), nullptr);
    EXPECT_EQ(panel->layout()->contentsMargins(), QMargins(1, 2, 3, 4));
    EXPECT_EQ(panel->layout()->spacing(), 7);
    EXPECT_EQ(panel->layout()->count(), 0);
}

// A screen whose build fails before its panel is made drops the builder with the controls it made: they
// go with it, while a control that already has a parent stays with that parent.
TEST(PanelBuilderTest, ControlsNeverLaidOutGoWithTheBuilder)
{
    QFrame owner;
    // A QPointer turns null when its widget is deleted, so the fate of each control can be checked
    // after the builder is gone.
    QPointer<QWidget> made;
    QPointer<QWidget> given;
    QPointer<QWidget> owned;
    {
        auto builder = PanelBuilder::CreateBuilder("topPanel", {}, 0);
        builder->AddControl(ControlType::ToolButton, {R::BUTTON_BACK, {}});
        builder->AddSpacer(5, 1, QSizePolicy::Fixed);
        // This label has no parent, so the builder becomes responsible for it; the next one
        // already belongs to owner.
        given = new QLabel("title");
        builder->AddControl(given, {});
        owned = new QLabel("kept", &owner);
        builder->AddControl(owned, {});
        // The builder made this button itself and the test was given no pointer to it, so it is
        // searched for among all widgets. Asking for one without a parent rules out a button of
        // that name that sits in a panel.
        for (auto* button : QApplication::allWidgets())
            if (button->objectName() == R::BUTTON_BACK && !button->parent())
                made = button;
        // Without this check a failed search would leave made null, and the later expectation that
        // it is gone would pass for nothing.
        ASSERT_TRUE(made);
    }
    EXPECT_FALSE(made);
    EXPECT_FALSE(given);
    EXPECT_TRUE(owned);
}

TEST(PanelBuilderTest, ControlsAndSpacersAreLaidOutInOrder)
{
    int clicks = 0;
    // Declared before the panel, so it outlives the label that listens to it.
    SignalSender sender;
    auto panel = BuildPanel(S::Default, [&](IControlPanelBuilder& builder) {
        builder.AddSpacer(5, 1, QSizePolicy::Fixed);
        IControlPanelBuilder::Initializer label("nameLabel", "Album", {"styleTag", ""}, {});
        label.textSource = &sender;
        builder.AddControl(ControlType::Label, label);
        builder.AddSpacer(10, 1, QSizePolicy::Fixed);
        builder.AddSpacer(20, 1, QSizePolicy::Expanding);
        // Only a name is given here, so the text comes from the lookup for that name; the next
        // button's name has no entry there and brings its own text.
        builder.AddControl(ControlType::ToolButton, {R::BUTTON_LOAD_PHOTO, [&clicks] { ++clicks; }});
        builder.AddControl(ControlType::PushButton, {"btnPlain", "Plain", {"styleTag", "blueButtonOnBluePanel"}, {}});
        builder.AddControl(static_cast<ControlType>(7), {"nothing", {}});
    });

    auto* layout = panel->layout();
    // Three spacers, one label and two buttons make six. The control of the unknown type 7 adds
    // nothing, not even a gap.
    ASSERT_EQ(layout->count(), 6);
    EXPECT_NE(layout->itemAt(0)->spacerItem(), nullptr);
    auto* label = qobject_cast<QLabel*>(layout->itemAt(1)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->indent(), 0);
    EXPECT_FALSE(label->property("styleTag").isValid());
    // The two neighbouring spacers stay separate items, each with its own width.
    EXPECT_EQ(layout->itemAt(2)->spacerItem()->sizeHint().width(), 10);
    EXPECT_EQ(layout->itemAt(3)->spacerItem()->sizeHint().width(), 20);
    auto* tool = qobject_cast<QToolButton*>(layout->itemAt(4)->widget());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->text(), "Load photo");
    auto* push = qobject_cast<QPushButton*>(layout->itemAt(5)->widget());
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(push->isFlat());
    EXPECT_EQ(push->text(), "Plain");
    EXPECT_EQ(push->property("styleTag").toString(), "blueButtonOnBluePanel");
    // Once laid out, a control is a child of the panel and is deleted with it.
    EXPECT_EQ(push->parentWidget(), panel.get());

    tool->click();
    // The label follows its text source after the panel is built, with the builder already gone.
    emit sender.valueTransferred("Renamed");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(label->text(), "Renamed");
}

} // namespace
} // namespace Kelvor::Brisken
