#pragma once

#include <QApplication>
#include <QDialog>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace Kelvor::Brisken::Test {

// The shown top-level widget of that class, or null.
template <class Widget>
Widget* FindShown()
{
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible())
            return found;
    return nullptr;
}

// Acts on the dialog of that class as soon as the modal loop that shows it runs. When no such
// dialog comes up, the test fails and every modal dialog is closed, so nothing hangs.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        if (auto* dialog = FindShown<Dialog>()) {
            act(*dialog);
            if (dialog->isVisible() && dialog->isModal()) {
                ADD_FAILURE() << Dialog::staticMetaObject.className() << " stayed open";
                dialog->reject();
            }
            return;
        }
        ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " was shown";
        while (auto* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// Lets a freshly shown list lay out its items, as it does on the next turn of the event loop.
inline void LayOut(QListView& list)
{
    QCoreApplication::processEvents();
    list.doItemsLayout();
}

inline void ClickRow(QListView& list, int row)
{
    LayOut(list);
    auto const rect = list.visualRect(list.model()->index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

inline void DoubleClickRow(QListView& list, int row)
{
    LayOut(list);
    auto const rect = list.visualRect(list.model()->index(row, 0));
    // A double click is a click followed by the double-click event, as a real mouse sends it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace Kelvor::Brisken::Test
