#pragma once

#include "SorventUtil/CompareType.h"
#include "SorventUtil/IWorkspaceUser.h"

#include <QToolButton>

namespace Kelvor::Sorvent {

class IPaintTool;
class IPaintToolsRegistrator;

// Shows the photo as opened: the overlay kind while held down (the button, or the key B anywhere in
// its window but a text field), the side-by-side kind while checked (a paint tool of the workspace).
// Announces compare on the bus.
class CompareButton : public QToolButton, public virtual IWorkspaceUser {
    Q_OBJECT

public:
    explicit CompareButton(QWidget* parent = nullptr);
    ~CompareButton() override;

    void Initialize(CompareType type, IPaintTool* paintTool, IPaintToolsRegistrator* registrator, bool checkable);
    bool IsCompareActive() const { return m_active; }

signals:
    void compareIsActive(bool active, Sorvent::CompareType type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Announce(bool active);
    bool IsHoldKey(QObject* watched, QEvent* event) const;

    CompareType m_type = CompareType::Overlay;
    bool m_active = false;
    bool m_heldByKey = false;
};

} // namespace Kelvor::Sorvent
