#pragma once

#include "Crestal/ICoreEventHandler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace Kelvor::Sorvent {

// Shows the user what the photo core reports: a failure in a warning box over the parent window, a
// long wait as the busy cursor. Events from other threads are shown on the thread of this object.
class CoreEventHandlerUI : public QObject, public Crestal::ICoreEventHandler {
    Q_OBJECT

public:
    // `afterError`, when given, runs once the user has closed a failure's box.
    explicit CoreEventHandlerUI(QWidget* parent, std::function<void()> afterError = {});
    ~CoreEventHandlerUI() override;

    void Throw(ThrowEvent const& event) override;
    void Wait(bool waiting) override;
    void Saved(SavedEvent const& event) override;

    // Whether a minor update of the program is known; the workspace chrome may point to it.
    void SetHasMinorUpdate(bool hasMinorUpdate) { m_hasMinorUpdate = hasMinorUpdate; }
    bool HasMinorUpdate() const { return m_hasMinorUpdate; }
    // How many waits are open now.
    int GetWaitDepth() const { return m_waitDepth; }

    // The text shown for a failure: the event's message, else what the failure's code or description says.
    static QString Describe(ThrowEvent const& event);

signals:
    // A photo's result was written; on the thread of this object.
    void photoSaved(QString const& sourcePath, QString const& writtenPath);

private:
    void OnOwnThread(std::function<void()> call);
    void ShowFailure(ThrowEvent const& event);
    void ChangeWait(bool waiting);

    QPointer<QWidget> m_parent;
    std::function<void()> m_afterError;
    int m_waitDepth = 0;
    bool m_hasMinorUpdate = false;
};

} // namespace Kelvor::Sorvent
