/*
 * Declares the action bar of the single-photo viewer. Control comes in through button clicks, the
 * save action and the public slots, and goes out through signals that the constructor and
 * CreateControl register on the bus. The photo itself stays with the provider, which the bar owns
 * and asks whenever it needs the current record.
 */
#pragma once

#include "BriskenUI/Engine/Application/SingleManipulationType.h"
#include "BriskenUI/UI/Panels/Retranslatable.h"
#include "BriskenUI/UI/Viewer/SingleManipulationWidgetDataProvider.h"

#include "BriskenInt/IUndo.h"
#include "BriskenInt/LaunchMode.h"
#include "BriskenUtil/UI/UIControllerUser.h"

#include "SorventUtil/CompareType.h"
#include "SorventUtil/Hotkeyable.h"
#include "SorventUtil/IWorkspaceUser.h"

#include <QAction>
#include <QPointer>
#include <QStringList>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

class QHBoxLayout;

namespace Kelvor::Brisken {

class EditTagsButton;

// The viewer's action bar for the shown photo: its buttons become requests on the bus, and it writes
// the edited photo back (hotkey "save") with one batch-undo step.
class SingleManipulationWidget : public Retranslatable,
                                 public Sorvent::Hotkeyable,
                                 public virtual Sorvent::IWorkspaceUser,
                                 public UIControllerUser {
    Q_OBJECT

public:
    // Takes ownership of the provider, which must not be null, since it may be asked while the
    // buttons are being built.
    SingleManipulationWidget(std::vector<SingleManipulationType> const& types, BriskenState state,
                             std::unique_ptr<SingleManipulationWidgetDataProvider> provider, QWidget* parent,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~SingleManipulationWidget() override;

    void Setup(std::vector<SingleManipulationType> const& types);
    // Refreshes the favorite and tag buttons; safe to repeat, unlike the overload above, which
    // builds the layout.
    void Setup();
    void SetupFavoriteBtn();
    void SetupTagBtn();
    // True when the photo has no unsaved edits afterwards; a failure is shown to the user.
    bool Save();
    // The action stays owned by the bar, so callers must not delete it.
    QAction* GetSaveAction() const { return m_saveAction; }

public slots:
    void CheckOpenedFileSaved(bool flag);
    void OnDataChanged();
    void OnCompareIsActivated(bool active, Sorvent::CompareType type);

signals:
    void beforeDataUpdated(const DataModels& items);
    void dataUpdated(const DataModels& items);
    // This signal and isFavorite return their answer through a reference, so they need receivers
    // that run within the emit; a queued connection could not deliver it.
    void getUndo(SP<IUndo>& undo);
    void isFavorite(const QString& id, bool& favorite);
    void openFile(const QString& fileName);
    void resetWorkspaceControllerCache(const std::string& fileName);
    void addToAlbum(LaunchMode mode, const std::vector<QString>& ids);
    // Shares its parameter list with deleteDataPermanently, invertFavorite and restoreData, so
    // that SendWithModels can take a pointer to each of them. Change all four together, along with
    // their SIGNAL texts.
    void deleteData(LaunchMode mode, const DataModels& items, bool flag);
    void deleteDataPermanently(LaunchMode mode, const DataModels& items, bool flag);
    void exportDataRequest(LaunchMode mode, const std::vector<QString>& ids);
    void invertFavorite(LaunchMode mode, const DataModels& items, bool flag);
    void openWithEditor(LaunchMode mode, const QStringList& paths, const QString& current);
    void restoreData(LaunchMode mode, const DataModels& items, bool flag);

private:
    void CreateControl(SingleManipulationType type);
    QToolButton* AddButton(QString const& name, QString const& channel, char const* signal);
    void SendWithModels(void (SingleManipulationWidget::*signal)(LaunchMode, const DataModels&, bool), bool flag);
    void SendWithIds(void (SingleManipulationWidget::*signal)(LaunchMode, const std::vector<QString>&));
    // May throw; Save is the wrapper that turns an exception into a message and false.
    bool SaveUnguarded();
    void HandOver();

    // Null until Setup has run with the list of types, so controls can be added only after that.
    QHBoxLayout* m_layout = nullptr;
    std::unique_ptr<SingleManipulationWidgetDataProvider> m_provider;
    // Null when the bar was built without a Favorite control, which is why the refresh tests it
    // first; m_tags works the same way.
    QPointer<QToolButton> m_favorite;
    QPointer<EditTagsButton> m_tags;
    QPointer<QAction> m_saveAction;
};

} // namespace Kelvor::Brisken
