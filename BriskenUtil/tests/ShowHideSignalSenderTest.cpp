/*
 * Shows a real widget and hides it again to check that the sender attached to it turns these
 * events into signals without keeping them from the widget. Two logs are compared, one filled by
 * the signals and one by the widget's own handlers. The sender is a child of the widget and is
 * deleted with it.
 */
#include "BriskenUtil/Util/ShowHideSignalSender.h"

#include <QPointer>
#include <QShowEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Brisken::Tests {
namespace {

class WatchedWidget : public QWidget {
public:
    std::vector<QEvent::Type> received;

protected:
    void showEvent(QShowEvent* event) override
    {
        // Qt calls this handler only if no event filter consumed the event, so an entry proves
        // that the sender let it through.
        received.push_back(event->type());
        QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        received.push_back(event->type());
        QWidget::hideEvent(event);
    }
};

TEST(ShowHideSignalSenderTest, SignalsShowAndHideAndLetTheWidgetHandleThem)
{
    // Declared before the widget: the widget is hidden as it is destroyed, and the lambdas still hear it.
    std::vector<std::string> signalled;
    WatchedWidget widget;
    auto* sender = new Util::ShowHideSignalSender(&widget);
    EXPECT_EQ(sender->parent(), &widget);

    QObject::connect(sender, &Util::ShowHideSignalSender::wasShown, [&] { signalled.push_back("shown"); });
    QObject::connect(sender, &Util::ShowHideSignalSender::wasHidden, [&] { signalled.push_back("hidden"); });

    widget.show();
    widget.hide();
    widget.show();

    EXPECT_EQ(signalled, (std::vector<std::string>{"shown", "hidden", "shown"}));
    EXPECT_EQ(widget.received, (std::vector<QEvent::Type>{QEvent::Show, QEvent::Hide, QEvent::Show}));
}

TEST(ShowHideSignalSenderTest, GoesWithItsWidget)
{
    auto widget = std::make_unique<QWidget>();
    QPointer<Util::ShowHideSignalSender> sender = new Util::ShowHideSignalSender(widget.get());
    // Deleting the parent deletes its children, and QPointer then turns null by itself.
    widget.reset();
    EXPECT_TRUE(sender.isNull());
}

} // namespace
} // namespace Kelvor::Brisken::Tests
