/*
 * Checks where a balloon with an arrow stands, how it paints with and without compositing, and
 * when an info tip shows, hides and is deleted. Placement tests add pos() and ArrowTip() and
 * compare the sum with a point worked out from the anchor's rectangle. Provider and Tip are small
 * concrete classes that record what was done to them. InfoTipTest gives each test its own settings
 * file, so that a tick in one cannot silence a tip in another.
 */
#include "SorventUtil/IToolTipProvider.h"
#include "SorventUtil/InfoTipWidgetAbstract.h"
#include "SorventUtil/TranslucentWindow.h"
#include "SorventUtil/WidgetWithArrowBase.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/TempDir.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Sorvent {
namespace {

TEST(WidgetWithArrowBaseTest, PointsAtTheAnchorAndFollowsIt)
{
    QWidget host;
    host.resize(400, 400);
    auto* anchor = new QWidget(&host);
    anchor->setGeometry(100, 100, 40, 20);
    auto* balloon = new WidgetWithArrowBase(&host);
    balloon->resize(80, 50);
    host.show();
    balloon->SetAnchorWidget(anchor);
    balloon->UpdatePositionSettings({POSITION_BOTTOM | POSITION_HCENTER, POSITION_TOP | POSITION_HCENTER});

    // The anchor covers 40 by 20 from (100, 100), so the middle of its bottom edge is (100 + 20,
    // 100 + 20).
    EXPECT_EQ(balloon->pos() + balloon->ArrowTip(), QPoint(120, 120));
    EXPECT_EQ(balloon->contentsMargins().top(), WidgetWithArrowBase::ARROW_SIZE);

    anchor->move(200, 50);
    EXPECT_EQ(balloon->pos() + balloon->ArrowTip(), QPoint(220, 70));

    balloon->SetOffset(QPoint(5, 12));
    EXPECT_EQ(balloon->pos() + balloon->ArrowTip(), QPoint(225, 82));

    balloon->UpdatePositionSettings({POSITION_LEFT | POSITION_VCENTER, POSITION_RIGHT | POSITION_VCENTER});
    // The middle of the left edge is (200, 60). The horizontal offset is mirrored on this side: 5
    // moves the balloon away from the anchor, to 195, while 12 still moves it down.
    EXPECT_EQ(balloon->pos() + balloon->ArrowTip(), QPoint(200 - 5, 60 + 12));
    EXPECT_LT(balloon->geometry().right(), 200);
}

struct CompositingCase {
    bool compositing;
    int alphaBesideArrow;
};

class WindowOfItsOwnTest : public ::testing::TestWithParam<CompositingCase> {
protected:
    // The forced answer is static and would outlive the test, so it is taken back after each case.
    void TearDown() override { TranslucentWindow::SetCompositingAnswer(-1); }
};

// Where something composites, a window of its own is see-through beside its arrow; where nothing
// does, it is opaque in the window colour, never black.
TEST_P(WindowOfItsOwnTest, PaintsItsBodyAndArrowAndBesideItAsTheScreenCanShow)
{
    TranslucentWindow::SetCompositingAnswer(GetParam().compositing ? 1 : 0);
    WidgetWithArrowBase balloon;
    balloon.UpdatePositionSettings({POSITION_BOTTOM | POSITION_HCENTER, POSITION_TOP | POSITION_HCENTER});
    balloon.resize(80, 50);
    QPalette palette = balloon.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    balloon.setPalette(palette);

    auto const image = balloon.grab().toImage();

    // The balloon is 80 wide with its arrow centred on top: x 40 runs through arrow and body,
    // while (3, 3) lies in the arrow's strip but to the left of it.
    EXPECT_EQ(image.pixelColor(40, 30), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(40, 8), QColor(10, 20, 30)) << "inside the arrow";
    EXPECT_EQ(image.pixelColor(3, 3).alpha(), GetParam().alphaBesideArrow) << "beside the arrow";
    if (!GetParam().compositing) {
        EXPECT_EQ(image.pixelColor(3, 3), QColor(10, 20, 30)) << "beside the arrow";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowOfItsOwnTest,
                         ::testing::Values(CompositingCase{true, 0}, CompositingCase{false, 255}));

// The offscreen platform, like an X server without a compositing manager, blends nothing.
TEST(TranslucentWindowTest, TheOffscreenScreenHasNoCompositorSoTheWindowIsOpaque)
{
    QWidget window;
    // No answer is forced here, so the expectations hold only on a platform that composites
    // nothing.
    TranslucentWindow::Apply(&window);
    EXPECT_FALSE(TranslucentWindow::IsCompositing());
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window.autoFillBackground());
    EXPECT_TRUE(window.property(TranslucentWindow::OPAQUE_PROPERTY).toBool());
}

// With ownWindow the balloon is a window without a parent, otherwise a child of the host; the name
// becomes the suffix of the test's name.
struct EdgeCase {
    char const* name;
    bool ownWindow;
};

class KeptInsideTest : public ::testing::TestWithParam<EdgeCase> {};

// A balloon whose anchor sits in a corner slides back inside its parent, or, as a window of its
// own, inside the screen, whatever side it was asked to stand on.
TEST_P(KeptInsideTest, ABalloonByACornerStaysWhollyInside)
{
    QWidget host;
    QRect const screen = QGuiApplication::primaryScreen()->availableGeometry();
    // right() and bottom() name the last pixel inside, so the host ends one pixel short of the
    // available area's corner, and the anchor fills the host's own corner.
    host.setGeometry(screen.right() - 300, screen.bottom() - 200, 300, 200);
    auto* anchor = new QWidget(&host);
    anchor->setGeometry(280, 180, 20, 20);
    host.show();
    auto* balloon = new WidgetWithArrowBase(GetParam().ownWindow ? nullptr : &host);
    std::unique_ptr<WidgetWithArrowBase> owned(GetParam().ownWindow ? balloon : nullptr);
    balloon->resize(160, 60);
    for (int side :
         {POSITION_RIGHT | POSITION_TOP, POSITION_BOTTOM | POSITION_HCENTER, POSITION_RIGHT | POSITION_BOTTOM}) {
        balloon->UpdatePositionSettings({side, POSITION_TOP | POSITION_LEFT});
        balloon->SetAnchorWidget(anchor);
        // geometry() is in screen coordinates for a window and in the parent's for a child, so
        // each kind has its own bounds.
        QRect const bounds = GetParam().ownWindow ? screen : host.rect();
        EXPECT_TRUE(bounds.contains(balloon->geometry())) << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Balloons, KeptInsideTest,
                         ::testing::Values(EdgeCase{"Child", false}, EdgeCase{"Window", true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(WidgetWithArrowBaseTest, AnchorMayGoAway)
{
    QWidget host;
    auto* anchor = new QWidget(&host);
    // Declared after the host, so it is destroyed first and the host never deletes an object on
    // the stack.
    WidgetWithArrowBase balloon(&host);
    balloon.SetAnchorWidget(anchor);
    delete anchor;
    balloon.UpdatePosition();
    EXPECT_EQ(balloon.GetAnchorWidget(), nullptr);
}

// Writes to the test's bool when it is destroyed, so the bool must outlive it. The settings name
// tells one tip's stored choice from another's.
class Provider : public IToolTipProvider {
public:
    Provider(bool& destroyed, bool owned, QString settingsName = "tipOne")
        : m_destroyed(destroyed), m_owned(owned), m_settingsName(std::move(settingsName))
    {}
    ~Provider() override { m_destroyed = true; }
    QString GetDescription() const override { return description; }
    QString GetSettingsName() const override { return m_settingsName; }
    bool NeedToDelete() const override { return m_owned; }

    QString description = "Drag photos here";

private:
    bool& m_destroyed;
    bool m_owned;
    QString m_settingsName;
};

class Tip : public InfoTipWidgetAbstract {
public:
    Tip(IToolTipProvider* provider, QWidget* placeAt)
        : InfoTipWidgetAbstract(provider, placeAt), label(new QLabel(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(GetCheckBox());
        layout->addWidget(GetCloseButton());
    }
    void PrepareUI(bool full) override
    {
        InfoTipWidgetAbstract::PrepareUI(full);
        prepared = full ? 2 : 1;
    }
    void UpdateText() override
    {
        InfoTipWidgetAbstract::UpdateText();
        label->setText(GetProvider()->GetDescription());
    }

    QLabel* label;
    // 0 until PrepareUI runs, then 1 for the short form and 2 for the full one.
    int prepared = 0;
};

class InfoTipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = App::Application::GetSettingsManager();
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("settings.ini")));
        m_host.setGeometry(200, 150, 300, 300);
        m_anchor = new QWidget(&m_host);
        m_anchor->setGeometry(50, 50, 40, 40);
        m_host.show();
    }
    // Runs before the members are destroyed, so the application is back on its previous settings
    // by the time m_dir goes.
    void TearDown() override { App::Application::SetSettingsManager(m_previous); }

    TestSupport::TempDir m_dir;
    std::shared_ptr<App::ISettingsManager> m_previous;
    QWidget m_host;
    QWidget* m_anchor = nullptr;
};

TEST_F(InfoTipTest, ShowsNextToItsWidgetWithTheProvidersText)
{
    bool destroyed = false;
    Provider provider(destroyed, false);
    Tip tip(&provider, m_anchor);
    tip.SetPosition(POSITION_BOTTOM);
    tip.SetPositionOffset(0, 24);

    tip.show(true);

    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.prepared, 2);
    EXPECT_EQ(tip.label->text(), "Drag photos here");
    EXPECT_TRUE(tip.GetCheckBox()->isVisibleTo(&tip));
    auto const anchorBottom = m_anchor->mapToGlobal(QPoint(20, 40));
    // With the host at (200, 150) and the anchor at (50, 50) within it, the middle of the anchor's
    // bottom edge is (270, 240) on the screen, and the tip points to (270, 264).
    EXPECT_EQ(tip.pos() + tip.ArrowTip(), anchorBottom + QPoint(0, 24));

    tip.hide();
    tip.show(false);
    EXPECT_EQ(tip.prepared, 1);
    EXPECT_FALSE(tip.GetCheckBox()->isVisibleTo(&tip));
}

TEST_F(InfoTipTest, CloseButtonHidesAndATickedCheckKeepsTheTipAway)
{
    bool destroyed = false;
    Provider provider(destroyed, false);
    {
        Tip tip(&provider, m_anchor);
        tip.show(true);
        tip.GetCheckBox()->setChecked(true);
        QTest::mouseClick(tip.GetCloseButton(), Qt::LeftButton);
        EXPECT_FALSE(tip.isVisible());
    }
    // A second tip with the same provider stays away, so the choice is kept outside the widget,
    // under the provider's settings name.
    Tip again(&provider, m_anchor);
    EXPECT_TRUE(again.IsSuppressed());
    again.show(true);
    EXPECT_FALSE(again.isVisible());

    bool otherDestroyed = false;
    Provider other(otherDestroyed, false, "tipTwo");
    Tip different(&other, m_anchor);
    different.show(true);
    EXPECT_TRUE(different.isVisible());
}

TEST_F(InfoTipTest, HidesItselfAfterItsDelay)
{
    bool destroyed = false;
    Provider provider(destroyed, false);
    Tip tip(&provider, m_anchor);
    tip.SetHideDelay(20);
    tip.show(true);
    ASSERT_TRUE(tip.isVisible());
    // qWaitFor runs the event loop and returns as soon as the tip is hidden; 5000 ms is only the
    // limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip.isVisible(); }, 5000));
}

TEST_F(InfoTipTest, DeletesAnOwnedProviderOnly)
{
    bool ownedDestroyed = false;
    auto* owned = new Provider(ownedDestroyed, true);
    delete new Tip(owned, m_anchor);
    EXPECT_TRUE(ownedDestroyed);

    bool keptDestroyed = false;
    // On the stack, where a delete by the tip would be invalid; the owned one above has to come
    // from new.
    Provider kept(keptDestroyed, false);
    delete new Tip(&kept, m_anchor);
    EXPECT_FALSE(keptDestroyed);
}

TEST_F(InfoTipTest, GoesWithTheWidgetItIsPlacedAt)
{
    bool destroyed = false;
    Provider provider(destroyed, false);
    // On the heap, because the tip is deleted without the test's doing; the QPointer turns null
    // when that happens.
    QPointer<Tip> tip = new Tip(&provider, m_anchor);
    tip->show(true);
    delete m_anchor;
    m_anchor = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.isNull(); }, 5000));
}

TEST_F(InfoTipTest, LanguageChangeRereadsTheDescription)
{
    bool destroyed = false;
    Provider provider(destroyed, false);
    Tip tip(&provider, m_anchor);
    tip.show(true);
    // The label keeps the old text until the event arrives; sendEvent delivers it before
    // returning, so no wait is needed.
    provider.description = "Ziehen Sie Fotos hierher";
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tip, &change);
    EXPECT_EQ(tip.label->text(), "Ziehen Sie Fotos hierher");
}

} // namespace
} // namespace Kelvor::Sorvent
