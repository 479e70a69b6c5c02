/*
 * Declares the viewer frame that brings together a list model, the workspace, an action bar, an
 * effect bar and the scale widget. Setup takes an Initializer and works through the private steps
 * declared further down. What the frame shows in a given BriskenState is chosen through a map from
 * state to ConfigureFunction. Requests come in through the slots and go out through the signals,
 * while the opened photos and the changed file names are kept as members that callers can read.
 */
#pragma once

#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/Engine/Application/SingleManipulationType.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IUndo.h"
#include "BriskenInt/LaunchMode.h"
#include "BriskenUtil/UI/UIControllerUser.h"

#include "SorventUtil/CompareButton.h"
#include "SorventUtil/CompareType.h"
#include "SorventUtil/Hotkeyable.h"
#include "SorventUtil/IWorkspaceWindow.h"
#include "SorventUtil/UndoWidget.h"
#include "SorventUtil/WorkspaceScaleWidget.h"

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QAbstractButton;
class QAbstractItemModel;
class QAbstractSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListView;
class QStackedWidget;
class QToolButton;

namespace Kelvor::Sorvent {
class PaintDrawingTools;
class WorkspaceView;
} // namespace Kelvor::Sorvent

namespace Kelvor::Brisken {

class FullScreenModeController;
class IBackStack;
class ImageSwitcher;
class SingleManipulationWidget;
class SingleProcessingWidget;

// The single-photo viewer: one photo of a list in the workspace view, the ribbon of the whole list
// under it, paging, compare, full screen and slide show, and the action and effect bars of its state.
class PreviewFrame : public QFrame,
                     public Sorvent::Hotkeyable,
                     public Sorvent::IWorkspaceWindow,
                     private UIControllerUser,
                     private DemoInfoProvider {
    Q_OBJECT

public:
    using ConfigureFunction =
        std::function<void(QWidget* actionBar, QWidget* scaleWidget, std::function<void()> exitHandler, BriskenState)>;

    // Holds what Setup needs. The model and the title widget are plain pointers that default to
    // null and carry no ownership in their type, while the back stack is shared. An untouched
    // state means ViewPhoto, the same default as m_state.
    struct Initializer {
        QAbstractItemModel* model = nullptr;
        std::shared_ptr<IBackStack> backStack;
        std::vector<SingleManipulationType> manipulationTypes;
        BriskenState state = BriskenState::ViewPhoto;
        QWidget* titleWidget = nullptr;
    };

    // Moves the ribbon's scroll bar while a list button is held, faster on every tick.
    class Scroller : public QTimer {
    public:
        // In milliseconds: a tick every 20 ms is at most 50 ticks a second.
        static int const DEFAULT_INTERVAL_MS = 20;
        Scroller(QAbstractSlider& bar, int step, int interval);

    private:
        // The class has no Q_OBJECT macro, so Tick cannot be named in a SLOT() string. It has to
        // be connected by member pointer or lambda.
        void Tick();

        // Held by reference, so the scroll bar must outlive the scroller.
        QAbstractSlider& m_bar;
        // The speed may change between ticks, but the direction is const. Scrolling the other way
        // therefore takes a new Scroller.
        int m_speed;
        int const m_direction;
    };

    static QString const OVERLAY_TOOLTIP;
    static QString const SIDE_BY_SIDE_TOOLTIP;

    explicit PreviewFrame(QWidget* parent);
    // Form and FullScreenModeController are incomplete types here, and the unique_ptr members need
    // them complete to delete them. The destructor body must therefore stay in a source file that
    // sees both definitions.
    ~PreviewFrame() override;

    void Setup(Initializer const& init);
    QWidget* GetAncorWidget() const;
    void SetUndoWidget(Sorvent::UndoWidget* widget);
    void PagingButtons(bool pinned);
    void UpdateText();
    // Shorter ticks of the list buttons' scrolling (tests).
    void SetScrollInterval(int milliseconds) { m_scrollInterval = milliseconds; }

    void OpenFileWithCustomCursor(QString const& fileName);
    void ReopenImage(ioPath const& file);

    // Dereferences the owning pointer without a test, so call it only once the controller exists.
    FullScreenModeController& GetFullScreenModeController() const { return *m_fullScreenController; }
    ImageSwitcher* GetImageSwitcher() const { return m_imageSwitcher; }
    SingleManipulationWidget* GetActionBar() const { return m_actionBar; }
    Sorvent::WorkspaceScaleWidget* GetScaleWidget() const { return m_scaleWidget; }
    // Returns a reference to the live set, not a snapshot. Copy it before starting work that may
    // change the set during iteration; the same goes for GetOpenedPhotos.
    std::set<std::string> const& GetChangedFiles() const { return m_changedFiles; }
    DataModels const& GetOpenedPhotos() const { return m_opened; }

    // IWorkspaceWindow
    void SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller) override;
    // Agrees at once, without a prompt and without looking at the document.
    bool DiscardUnsavedChanges() override { return true; }
    // The viewer offers no menu actions through this interface: lookups give null or an empty
    // list, and additions are ignored. Callers have to cope with the null.
    QAction* GetAction(Sorvent::MenuActionType) const override { return nullptr; }
    QList<QAction*> GetActions(Sorvent::MenuActionType) const override { return {}; }
    void AddAction(Sorvent::MenuActionType, QAction*) override {}
    // The argument is dropped, so m_workspaceUsers does not grow through this call.
    void AddWorkspaceUser(Sorvent::IWorkspaceUser*) override {}
    void EditMainMenuSetup(QMenu*) override {}
    void EditContextMenuSetup(QMenu*) override {}
    QList<QString> GetLoadedPlugins() const override { return {}; }

signals:
    void openFile(const QString& fileName);
    void checkOpenedFileSaved(bool flag);
    void resetWorkspaceControllerCache(const std::string& fileName);
    void setWorkspaceFocus(bool focus);
    void exit();
    // The answer comes back through the reference, so the receiver must run before the emit
    // returns. With no receiver, the pointer keeps the value it had.
    void getUndo(SP<IUndo>& undo);
    void beforeDataUpdated(const DataModels& items);
    void dataUpdated(const DataModels& items);
    void exportData(LaunchMode mode, const std::vector<QString>& ids);
    void showDataInfo(LaunchMode mode, const DataModel& item);

public slots:
    void OnBeforeWorkspaceControllerReset();
    // The request is passed by non-const reference, so the slot can write its answer into it for
    // the sender to read after the call.
    void OnBriskenStateChangeRequested(BriskenStateChangeRequest& request);
    void OnDataReceived(const QString& text, const DataModel& item);
    void OnExportDataRequest(LaunchMode mode, const std::vector<QString>& ids);
    void OnFileOpened(const QString& fileName);
    void OnFileSaved(const QString& fileName);
    void OnCompareIsActivated(bool active, Sorvent::CompareType type);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    // Takes the arguments of the model's rowsInserted signal, where both ends are inclusive: first
    // 3 and last 5 means three new rows.
    void OnRowInserted(const QModelIndex& parent, int first, int last);
    void OnRibbonViewClicked(const QModelIndex& index);
    void OnActivateSlideShowMode(bool on, int delay);
    void StopSlideShow();
    void OnActivateFullScreenMode(bool on);

    // True while the photo opened cannot be shown and a notice over its place says so.
    bool IsBrokenNoticeShown() const;
    QString GetBrokenNoticeText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Only declared here, so a change to its members does not touch this header.
    struct Form;

    void BuildForm();
    void BuildBrokenNotice();
    void ShowBrokenNotice(DataModel const& record);
    void RegisterOnBus();
    std::map<BriskenState, ConfigureFunction> CreateTranstionsFunctions();
    ConfigureFunction FindConfigureFunction(BriskenState state) const;
    // This method and the three ConfigureUIFor methods after it take exactly the parameters of
    // ConfigureFunction, so each can be wrapped with this and stored in the state map. A changed
    // parameter has to be changed in the alias and in all four.
    void ConfigureUIForViewPhoto(QWidget* actionBar, QWidget* scaleWidget, std::function<void()> exitHandler,
                                 BriskenState state);
    void ConfigureUIForViewArchivePhoto(QWidget* actionBar, QWidget* scaleWidget, std::function<void()> exitHandler,
                                        BriskenState state);
    void ConfigureUIForViewPhotoAddedToAlbum(QWidget* actionBar, QWidget* scaleWidget,
                                             std::function<void()> exitHandler, BriskenState state);
    void ConfigureUIForViewPhotoInFullScreen(QWidget* actionBar, QWidget* scaleWidget,
                                             std::function<void()> exitHandler, BriskenState state);
    void CreateBottomPanel(std::function<void()> buildNormalPanel, QWidget* scaleWidget);
    void SwitchBottomPanel(bool full, std::function<void()> const& buildNormalPanel, QWidget* scaleWidget);
    // Each step is a callback that receives the panel builder. Writing class inside the parameter
    // also serves as the forward declaration of that type.
    void AddTopPanel(std::vector<std::function<void(class IControlPanelBuilder&)>> const& steps, BriskenState state,
                     std::function<void()> const& exitHandler);

    // The steps of Setup, in their order.
    void SetupExitHandler(std::shared_ptr<IBackStack> const& backStack);
    void SetupScaleWidget();
    void SetupRibbon();
    void SetupActionBar(std::vector<SingleManipulationType> const& manipulationTypes);
    void ConnectRibbonSelection();
    void SetupGraphicsView();
    void InstallEventFilters();
    void SetupImageSwitcher();
    void SetupFullScreen();
    void ConnectInfoButton();
    void TrackFullScreenLaunch();
    void SetupListButtonEnable();
    void UpdateListButtons(int value);
    void StartScrolling(int step);
    void StopScrolling();
    void PagingStep(int step);
    void OnSelectionChanged(QItemSelection const& selected, QItemSelection const& deselected);
    void RibbonStep(int row);
    void EnablePaging(int row);

    bool SaveBeforeExport(std::vector<QString> const& ids);
    void SaveChangedCandidates(DataModels const& candidates, BriskenStateChangeRequest& request);
    bool HasUnsavedEdits() const;
    QString OpenFileName() const;

    // Members are destroyed in reverse order of declaration, so the form goes last, after the
    // scroller and the full screen controller below it. Keep it first if they refer to what it
    // holds.
    std::unique_ptr<Form> m_form;
    // A QPointer turns null by itself when the widget is deleted elsewhere, so test it before each
    // use.
    QPointer<Sorvent::UndoWidget> m_undoWidget;
    // Plain pointers: the vector does not delete its entries.
    std::vector<Sorvent::IWorkspaceUser*> m_workspaceUsers;
    std::shared_ptr<Sorvent::PaintDrawingTools> m_paintTools;
    // Resetting or replacing this deletes the timer, and that ends its ticks.
    std::unique_ptr<Scroller> m_scroller;
    DataModels m_opened;
    std::set<std::string> m_changedFiles;
    std::map<BriskenState, ConfigureFunction> m_configureFunctions;
    QPointer<Sorvent::WorkspaceScaleWidget> m_scaleWidget;
    QPointer<Sorvent::CompareButton> m_overlayCompareButton;
    QPointer<Sorvent::CompareButton> m_sideBySideCompareButton;
    std::unique_ptr<FullScreenModeController> m_fullScreenController;
    std::function<void()> m_exitHandler;
    // Null until it is set. Unlike the QPointer members, it does not turn null when the model is
    // deleted, so the model has to outlive its use here.
    QAbstractItemModel* m_model = nullptr;
    SingleManipulationWidget* m_actionBar = nullptr;
    SingleProcessingWidget* m_effectBar = nullptr;
    BriskenState m_state = BriskenState::ViewPhoto;
    QWidget* m_titleWidget = nullptr;
    ImageSwitcher* m_imageSwitcher = nullptr;
    // Starts at 20 ms. SetScrollInterval only stores a new value here and does not itself touch a
    // scroller that is already running.
    int m_scrollInterval = Scroller::DEFAULT_INTERVAL_MS;
    bool m_destroying = false;
};

} // namespace Kelvor::Brisken
