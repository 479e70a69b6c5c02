#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"
#include "BriskenUI/UI/Navigation/Initializer.h"
#include "BriskenUI/UI/Workspace/WorkspaceStacks.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>

class QStackedWidget;

namespace Kelvor::Brisken {

class IScreenBuilder;
class ITransitionHost;

// The screen state of the workspace and the one road between screens: look-up of the transition,
// the veto on the bus, the tear-down and the completion.
class ScreenStateMachine : public QObject {
    Q_OBJECT
public:
    using TransitionFunction = std::function<void(Initializer const&)>;
    using TransitionMatrix = std::map<BriskenState, std::map<BriskenState, TransitionFunction>>;
    using TransitionThroughDefault = std::map<BriskenState, TransitionFunction>;

    ScreenStateMachine(ITransitionHost& host, IScreenBuilder& screens, QObject* parent = nullptr);
    ~ScreenStateMachine() override;

    void SetWorkspace(WorkspaceStacks const& stacks);

    BriskenState GetCurrentState() const { return m_currentState; }
    // Back to the state before the first screen, without building anything.
    void ResetCurrentState() { m_currentState = BriskenState::Default; }

    // Never an empty function: a target without a transition gets a logged no-op.
    TransitionFunction const& FindTransitionFunction(BriskenState from, BriskenState to) const;
    // Looks up the transition from the current state and runs it.
    void RequestTransition(BriskenState to, Initializer const& init);

    bool CheckTransitionAccepted(BriskenState to);
    // False when a receiver refused to leave the current screen; nothing was touched then.
    bool ResetUiToDefault();
    void CompleteTransition(BriskenState state, Initializer const& initializer);

    // Leaves exactly `keep` (current) in the stack, or no page when `keep` is null.
    static void ClearStackedWidget(QStackedWidget* stack, QWidget* keep);

    std::set<QString> const& GetNewPhotosForAlbum() const { return m_newPhotosForAlbum; }
    void AddNewPhotoForAlbum(QString const& id) { m_newPhotosForAlbum.insert(id); }
    void RemoveNewPhotoForAlbum(QString const& id) { m_newPhotosForAlbum.erase(id); }

signals:
    void requestStateChange(BriskenStateChangeRequest& request);
    void notify(BriskenEvent& event) const;

private:
    TransitionMatrix CreateTransitionMatrix();
    TransitionThroughDefault CreateTransitionThroughDefault();
    TransitionFunction ThroughDefault(void (IScreenBuilder::*build)(Initializer const&));
    bool AskToLeave(BriskenState to);
    void TearDownStacks();

    ITransitionHost& m_host;
    IScreenBuilder& m_screens;
    WorkspaceStacks m_stacks;
    BriskenState m_currentState = BriskenState::Default;
    std::set<QString> m_newPhotosForAlbum;
    TransitionMatrix m_transitionMatrix;
    TransitionThroughDefault m_transitionThroughDefault;
    TransitionFunction m_noTransition;
};

} // namespace Kelvor::Brisken
