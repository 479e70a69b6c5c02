#include "Quolm/ThemePalette.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

QWidget* ShownTip()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    return nullptr;
}

// A button's tip stands below the button, never over its lower half, where the button's rest would
// read as a tab of the tip.
TEST(ToolTipPlacementTest, AButtonsTipStandsClearBelowTheButton)
{
    Kelvor::App::ApplyTheme(*qApp, QString());
    QWidget window;
    window.resize(400, 300);
    auto* button = new QToolButton(&window);
    button->setGeometry(40, 40, 60, 32);
    button->setToolTip(QStringLiteral("Undo"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The pointer rests near the top of the button, as it often does.
    QPoint const pointer(10, 4);
    QHelpEvent rest(QEvent::ToolTip, pointer, button->mapToGlobal(pointer));
    QApplication::sendEvent(button, &rest);
    QWidget* tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&tip] { return (tip = ShownTip()) != nullptr; }, 3000));
    QRect const buttonOnScreen(button->mapToGlobal(QPoint()), button->size());
    EXPECT_GT(tip->geometry().top(), buttonOnScreen.bottom())
        << "tip at " << tip->geometry().top() << ", button down to " << buttonOnScreen.bottom();
    QToolTip::hideText();
}

} // namespace
