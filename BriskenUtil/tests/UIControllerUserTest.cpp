/*
 * Checks how a UIControllerUser obtains the controller: it sends a request over the
 * ObjectsConnector bus, a registered receiver fills in the pointer, and the user remembers it. The
 * answerer counts requests, which lets the tests tell a remembered pointer from a fresh request.
 * The bus is shared by the whole process, so the fixture resets it around each test.
 */
#include "BriskenUtil/UI/UIControllerUser.h"
#include "BriskenUtil/UI/UIControllerUserImpl.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "Oskelt/ObjectsConnector.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace Kelvor::Brisken {
namespace {

// Only its address matters here.
class Controller : public IUIController {
public:
    IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return nullptr; }
    void ShowToolTip(Sorvent::IToolTipProvider*) const override {}
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return BriskenState{}; }
    BriskenState GetPreviousState() const override { return BriskenState{}; }
    BriskenState GetEmptyTargetState() const override { return BriskenState{}; }
    ISelecter* GetSelecter() override { return nullptr; }
    IModelFactory* GetModelFactory() override { return nullptr; }
};

// Answers the controller requests as the screen state machine does.
class ControllerAnswerer : public QObject {
    Q_OBJECT

public:
    // The controller is borrowed, so it must outlive the answerer; the tests pass the fixture's
    // member, which is destroyed after the test body's locals.
    explicit ControllerAnswerer(IUIController* controller) : m_controller(controller) {}

    bool Register()
    {
        // SLOT turns the signature into text that Qt matches at run time, so it must stay in step
        // with the slot's declaration; a mismatch would not stop compilation.
        return Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                        SLOT(OnGetUIController(IUIController*&)), false);
    }

    int calls = 0;

public slots:
    // The answer travels back through the reference, which overwrites the requester's own pointer.
    void OnGetUIController(IUIController*& controller)
    {
        ++calls;
        controller = m_controller;
    }

private:
    IUIController* m_controller;
};

// A user-interface object that reaches the controller as the tiles and panels do.
class Panel : private UIControllerUser {
public:
    using UIControllerUser::GetUIController;
};

class UIControllerUserTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps receivers registered elsewhere from answering the
    // requests that are expected to return null.
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }

    Controller controller;
};

TEST_F(UIControllerUserTest, AsksUntilTheControllerExistsThenRemembersIt)
{
    Panel panel;
    // A null answer must not be remembered, otherwise the panel would never find a controller that
    // appears later. Asking twice shows that the first failure leaves no trace.
    EXPECT_EQ(panel.GetUIController(), nullptr);
    EXPECT_EQ(panel.GetUIController(), nullptr);

    ControllerAnswerer answerer(&controller);
    ASSERT_TRUE(answerer.Register());
    EXPECT_EQ(panel.GetUIController(), &controller);
    // The two earlier requests found no receiver, so only the third was counted. The count staying
    // at 1 below proves that later calls use the remembered pointer.
    EXPECT_EQ(answerer.calls, 1);

    EXPECT_EQ(panel.GetUIController(), &controller);
    EXPECT_EQ(panel.GetUIController(), &controller);
    EXPECT_EQ(answerer.calls, 1);
}

TEST_F(UIControllerUserTest, UsersMadeAfterTheControllerAskOnce)
{
    ControllerAnswerer answerer(&controller);
    ASSERT_TRUE(answerer.Register());
    Panel first;
    Panel second;
    EXPECT_EQ(first.GetUIController(), &controller);
    EXPECT_EQ(second.GetUIController(), &controller);
    EXPECT_EQ(first.GetUIController(), &controller);
    // Each panel remembers for itself: one request from `first`, one from `second`, and none for
    // the repeated call on `first`.
    EXPECT_EQ(answerer.calls, 2);
}

TEST_F(UIControllerUserTest, ImplementationIsNamed)
{
    UIControllerUserImpl impl;
    EXPECT_EQ(impl.objectName(), "UIControllerUserImpl");
    EXPECT_EQ(impl.parent(), nullptr);
    // No receiver is registered in this test, so the request goes unanswered and the result stays
    // null.
    EXPECT_EQ(impl.GetUIController(), nullptr);
}

TEST_F(UIControllerUserTest, DestroyedUserLeavesTheBus)
{
    ControllerAnswerer answerer(&controller);
    ASSERT_TRUE(answerer.Register());
    {
        // The inner scope destroys this panel after it has made its request, while the answerer
        // remains registered.
        Panel gone;
        EXPECT_EQ(gone.GetUIController(), &controller);
    }
    Panel panel;
    EXPECT_EQ(panel.GetUIController(), &controller);
    // One request from each panel: the new one starts without a remembered pointer, and the bus
    // still serves it after the first is gone.
    EXPECT_EQ(answerer.calls, 2);
}

} // namespace
} // namespace Kelvor::Brisken

#include "UIControllerUserTest.moc"
