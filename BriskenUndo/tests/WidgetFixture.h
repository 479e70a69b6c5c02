/*
 * Runs a batch undo widget against the journal of the base fixture, with test objects answering on
 * the objects bus. One receiver hands out the journal, one offers itself as the UI controller and
 * records the tips shown, and one logs the data notifications as text. The fixture builds the
 * receivers before the widget and destroys the widget before them, both at tear-down and when a
 * test simulates a restart.
 */
#pragma once

#include "BriskenUndo/tests/UndoFixture.h"

#include "BriskenUndo/BatchUndoWidget.h"

#include "BriskenInt/IUIController.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QAction>
#include <QObject>
#include <QString>
#include <QToolButton>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Test {

// The controller's answer to the buttons' pull of the journal.
class UndoAnswerer : public QObject {
    Q_OBJECT
public:
    // Keeps a reference to the caller's pointer, not a copy, so a pull made after the journal was
    // replaced gets the new one. The referenced pointer must outlive this object.
    explicit UndoAnswerer(SP<IUndo>& journal) : m_journal(journal)
    {
        // SLOT turns the signature into text, so a mismatch with the slot's declaration is not
        // caught by the compiler.
        Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_BATCH_UNDO, this,
                                                 SLOT(OnGetUndo(SP<IUndo>&)), false);
    }

public slots:
    void OnGetUndo(SP<IUndo>& undo) { undo = m_journal; }

private:
    SP<IUndo>& m_journal;
};

// The workspace as far as the buttons use it: it keeps what every tip said and deletes the tip.
class TipCollector : public QObject, public IUIController {
    Q_OBJECT
public:
    struct Tip {
        QString description;
        QString icon;
        QString settingsName;
        bool deleted;
    };

    TipCollector()
    {
        Util::ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::GET_UI_CONTROLLER, this,
                                                 SLOT(OnGetUIController(IUIController*&)), false);
    }

    // Apart from ShowToolTip, the overrides are inert: null, false, zero or no action. A test that
    // makes the widget dereference one of these results needs a real answer here first.
    IFileWatcher* GetFileWatcher() const override { return nullptr; }
    bool WasNewPhotoAddedForAlbum() const override { return false; }
    void OnNewPhotoDeletedForAlbum(std::vector<QString> const&) override {}
    int GetSelectedFavoriteState() const override { return 0; }
    Crestal::IStatisticsEventHandler* GetStatisticsEventHandler() override { return nullptr; }
    void ShowToolTip(Sorvent::IToolTipProvider* provider) const override
    {
        // The answers are copied out before the provider may be deleted below; the record must not
        // point into it.
        tips.push_back({provider->GetDescription(), provider->GetIconPath(), provider->GetSettingsName(),
                        provider->NeedToDelete()});
        if (provider->NeedToDelete())
            delete provider;
    }
    QWidget* GetCentralWidget() const override { return nullptr; }
    BriskenState GetCurrentState() const override { return BriskenState(0); }
    BriskenState GetPreviousState() const override { return BriskenState(0); }
    BriskenState GetEmptyTargetState() const override { return BriskenState(0); }
    ISelecter* GetSelecter() override { return nullptr; }
    IModelFactory* GetModelFactory() override { return nullptr; }

    // Mutable because ShowToolTip is const in the interface, yet has to record.
    mutable std::vector<Tip> tips;

public slots:
    void OnGetUIController(IUIController*& controller) { controller = this; }
};

// The receivers of the relayed data notifications: the number of items of each.
class DataListener : public QObject {
    Q_OBJECT
public:
    DataListener()
    {
        using namespace BriskenInt::IObjectsConnectorID;
        Util::ObjectsConnector::registerReceiver(BEFORE_DATA_UPDATED, this,
                                                 SLOT(OnBeforeDataUpdated(const DataModels&)), false);
        Util::ObjectsConnector::registerReceiver(DATA_UPDATED, this, SLOT(OnDataUpdated(const DataModels&)), false);
    }

    // Both notifications share one list, so their relative order can be checked: an update of two
    // items logs "before 2" and then "after 2".
    std::vector<std::string> events;

public slots:
    void OnBeforeDataUpdated(const DataModels& items) { events.push_back("before " + std::to_string(items.size())); }
    void OnDataUpdated(const DataModels& items) { events.push_back("after " + std::to_string(items.size())); }
};

// The journal's fixture with the controller's and the workspace's receivers on the bus and the buttons.
class BatchUndoWidgetTest : public UndoTest {
protected:
    void SetUp() override
    {
        UndoTest::SetUp();
        Connect();
    }

    void TearDown() override
    {
        // The widget goes first, while the receivers and the base fixture's objects still exist.
        widget.reset();
        UndoTest::TearDown();
    }

    void Connect()
    {
        // The receivers come before the widget, so that whatever it asks for during construction
        // already finds an answer.
        answerer = std::make_unique<UndoAnswerer>(undo);
        tips = std::make_unique<TipCollector>();
        listener = std::make_unique<DataListener>();
        widget = std::make_unique<BatchUndoWidget>(nullptr);
    }

    // The program restarts: the journal reloads its history from the catalogue.
    void Restart()
    {
        // No button may react while the journal is being replaced.
        widget.reset();
        Reopen();
        Util::ObjectsConnector::Reset();
        // The receivers are created anew after the reset, this one here and the others in Connect,
        // so the recorded tips and events start empty after a restart.
        receiver = std::make_unique<CatalogueReceiver>(*source);
        Connect();
    }

    // Searches by Qt object name through all descendants and returns null when none matches. The
    // pointer dies with the widget, so fetch it again after Restart.
    QToolButton* Button(char const* name) const { return widget->findChild<QToolButton*>(name); }
    QAction* MenuAction(char const* name) const { return widget->findChild<QAction*>(name); }

    std::unique_ptr<UndoAnswerer> answerer;
    std::unique_ptr<TipCollector> tips;
    std::unique_ptr<DataListener> listener;
    // Declared last and therefore destroyed first, ahead of the receivers.
    std::unique_ptr<BatchUndoWidget> widget;
};

} // namespace Kelvor::Brisken::Test
