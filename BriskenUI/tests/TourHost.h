/*
 * Gives the tour tests a small interface to run on: a controller that remembers shown tours in
 * memory, and a page whose children bear the workspace names. The page builds and shows itself on
 * construction, and later lists the balloons and dimming frames that exist among its descendants.
 */
#pragma once

#include "ControllerAnswerer.h"
#include "TestUIController.h"

#include "BriskenUI/UI/Tour/DemoController.h"
#include "BriskenUI/UI/Tour/DemoWidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {

// A stand-in interface controller that keeps the shown tours in memory.
class TourUIController : public TestUIController {
public:
    std::vector<QString> GetAllShownDemo() const override
    {
        ++reads;
        return shown;
    }
    void SetDemoShowed(QString const& name) override
    {
        // A tour shown twice is kept once, at its first place.
        if (std::find(shown.begin(), shown.end(), name) == shown.end())
            shown.push_back(name);
    }

    std::vector<QString> shown;
    // Counts the calls of GetAllShownDemo, which is const, hence mutable.
    mutable int reads = 0;
};

// A page shown offscreen whose children carry the object names of the workspace page.
class TourHostPage : public QWidget {
public:
    static std::vector<QString> const& Names()
    {
        // These are the object names that the constructor gives to its children; a change in one
        // place has to be made in the other.
        static std::vector<QString> const names{"titlewidget",         "labelTitleManager",   "undoSwitcher",
                                                "previewCount",        "searchPanel",         "mainStackedWidget",
                                                "briskenPage",         "leftStackedWidget",   "topStackedWidget",
                                                "centalStackedWidget", "bottomStackedWidget", "invisibleButton"};
        return names;
    }

    TourHostPage()
    {
        setObjectName("WorkspaceWidget");
        auto* column = new QVBoxLayout(this);
        auto* title = new QWidget(this);
        title->setObjectName("titlewidget");
        auto* titleRow = new QHBoxLayout(title);
        for (char const* name : {"labelTitleManager", "undoSwitcher", "previewCount", "searchPanel"})
            titleRow->addWidget(Named(new QLabel(name, title), name));
        column->addWidget(title);
        auto* main = Named(new QWidget(this), "mainStackedWidget");
        auto* page = Named(new QWidget(main), "briskenPage");
        (new QVBoxLayout(main))->addWidget(page);
        auto* grid = new QHBoxLayout(page);
        grid->addWidget(Named(new QLabel("tree", page), "leftStackedWidget"));
        auto* right = new QVBoxLayout;
        for (char const* name : {"topStackedWidget", "centalStackedWidget", "bottomStackedWidget", "invisibleButton"})
            right->addWidget(Named(new QLabel(name, page), name));
        grid->addLayout(right);
        column->addWidget(main);
        resize(800, 600);
        show();
        // Lets the show and layout events run, so that the children have their visibility and
        // geometry before a tour points at them.
        QApplication::processEvents();
    }

    std::vector<DemoWidget*> Balloons() const { return Alive<DemoWidget>(); }
    std::vector<Sorvent::WindowDimmerFrame*> Dimmers() const { return Alive<Sorvent::WindowDimmerFrame>(); }

private:
    template <typename T>
    std::vector<T*> Alive() const
    {
        // A widget released with deleteLater stays a child until its deletion event is delivered.
        // Delivering it first keeps closed balloons out of the result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto const found = findChildren<T*>();
        return std::vector<T*>(found.begin(), found.end());
    }

    // Returns the pointer with its own type, so a widget can be created, named and added to a
    // layout in one expression.
    template <typename W>
    static W* Named(W* widget, char const* name)
    {
        widget->setObjectName(name);
        return widget;
    }
};

} // namespace Kelvor::Brisken::Test
