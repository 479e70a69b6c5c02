#pragma once

#include "SorventUtil/CompareType.h"
#include "SorventUtil/DrawerEventHandlerUI.h"
#include "SorventUtil/IPaintTool.h"
#include "SorventUtil/IPaintToolsRegistrator.h"
#include "SorventUtil/IWorkspaceUser.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QToolButton;

namespace Kelvor::Brisken {

class CropTool;
class IUIController;

// The viewer's effect buttons: each applies its effect to the photo open in the workspace, where the
// change stays until the photo is saved; the crop button belongs to the crop tool.
class SingleProcessingWidget : public QWidget,
                               public Sorvent::DrawerEventHandlerUI,
                               public virtual Sorvent::IWorkspaceUser {
    Q_OBJECT

public:
    SingleProcessingWidget(IUIController* uiController, std::weak_ptr<Sorvent::IPaintToolsRegistrator> registrator,
                           std::weak_ptr<Sorvent::IPaintTool> paintTool, QWidget* parent,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~SingleProcessingWidget() override;

    QWidget* GetCropToolPanel();
    void SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller) override;
    bool HasPendingResize() const { return m_pendingResize.has_value(); }
    // The photo shown could not be read: its name, which the edit commands give when they refuse;
    // empty for a photo that opened.
    void SetUnreadablePhoto(QString const& name);

public slots:
    void OnApplyEffectClicked();
    void OnCompareIsActivated(bool active, Sorvent::CompareType type);

protected:
    void HandleFrameInternal(DrawerEventFrame const& frame) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyEffect(QString const& action);
    void EndPendingResize();
    void Retranslate();
    QToolButton* AddEffectButton(char const* name);

    IUIController* m_uiController;
    QHBoxLayout* m_layout = nullptr;
    CropTool* m_cropTool = nullptr;
    std::optional<double> m_pendingResize;
    std::weak_ptr<Sorvent::IWorkspaceController> m_resizeIssuer;
    QString m_unreadable;
};

} // namespace Kelvor::Brisken
