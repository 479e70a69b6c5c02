#pragma once

#include "SorventUtil/DrawerEventHandlerUI.h"
#include "SorventUtil/IPaintToolsRegistrator.h"
#include "SorventUtil/IWorkspaceUser.h"
#include "SorventUtil/ToolWidget.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QToolButton>

namespace Kelvor::Brisken {

// The viewer's crop: the checkable Crop button, the panel with Cancel and Apply, and the crop frame
// registered as a paint tool of the workspace.
class CropTool : public QObject,
                 public Sorvent::DrawerEventHandlerUI,
                 public Sorvent::ToolWidget,
                 public virtual Sorvent::IWorkspaceUser {
    Q_OBJECT

public:
    static int const TOOL_ID = 4;

    static CropTool* Create(std::weak_ptr<Sorvent::IPaintToolsRegistrator> registrator,
                            std::weak_ptr<Sorvent::IPaintTool> paintTool, QObject* parent);
    ~CropTool() override;

    // A new checkable button without parent, named `objectName` unless that is empty.
    QToolButton* GetToolButton(QString const& objectName);
    // The crop panel, made on the first call and hidden; whoever places it owns it.
    QWidget* GetToolPanel();

    void SetWorkspaceController(std::weak_ptr<Sorvent::IWorkspaceController> const& controller) override;
    // The name of the photo shown that could not be read, for the refusal of crop mode; empty otherwise.
    void SetUnreadablePhoto(QString const& name) { m_unreadable = name; }

signals:
    void applyCrop();
    void cropAreaChanged(const QRect& area);

public slots:
    void OnCropAreaChanged(const QRect& area);

protected:
    void HandleFrameInternal(DrawerEventFrame const& frame) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CropTool(std::weak_ptr<Sorvent::IPaintToolsRegistrator> registrator, std::weak_ptr<Sorvent::IPaintTool> paintTool,
             QObject* parent);

    void OnVisibleButtonClicked(QToolButton* visible, QAbstractButton* bound, bool checked);
    void OnCropModeToggled(QToolButton* visible, bool on);
    void LeaveCropMode();
    QWidget* FirstView() const;
    QSize CurrentSize() const;

    QPointer<QWidget> m_panel;
    QString m_unreadable;
    QPointer<QAbstractButton> m_apply;
    int m_referenceWidth = 0;
    int m_referenceHeight = 0;
};

} // namespace Kelvor::Brisken
