#pragma once

#include "SorventUtil/IScalableView.h"
#include "SorventUtil/IWorkspaceUser.h"

#include <QGraphicsView>

#include <memory>

namespace Kelvor::Sorvent {

class DragTipController;
class IPaintTool;
class SideBySidePane;

// The view of the photo open in the workspace: fits the photo unless zoomed, and lets a zoomed photo
// be dragged by hand.
class WorkspaceView : public QGraphicsView, public virtual IWorkspaceUser, public IScalableView {
    Q_OBJECT
    // The colour around the photo; the theme's style sheet sets it.
    Q_PROPERTY(QColor PropertyBackgroundColor READ GetBackgroundColor WRITE SetBackgroundColor)

public:
    explicit WorkspaceView(QWidget* parent = nullptr);
    ~WorkspaceView() override;

    void Initialize(std::weak_ptr<IPaintTool> drawingTools);
    void SetDragTipController(std::unique_ptr<DragTipController> controller);
    DragTipController* GetDragTipController() const { return m_dragTip.get(); }

    void SetWorkspaceController(std::weak_ptr<IWorkspaceController> const& controller) override;
    void SetZoom(int percent) override;
    int GetZoom() const override { return m_zoom; }
    int GetShownZoom() const override;
    QPoint GetScrollPosition() const override;
    void SetScrollPosition(QPoint const& position) override;

    // The scene shows another picture: a view that fits the photo fits it again, a zoomed one keeps
    // its zoom and scroll.
    void FitIfUnzoomed();
    // Covers the view with the two pictures side by side until HideSideBySide; the zoom and scroll
    // underneath stay as they are.
    void ShowSideBySide(QImage const& before, QImage const& after);
    void HideSideBySide();
    bool IsSideBySideShown() const;

    QColor GetBackgroundColor() const { return backgroundBrush().color(); }
    void SetBackgroundColor(QColor const& color) { setBackgroundBrush(color); }

public slots:
    // The workspace asks for the keyboard when a photo opens, so that its keys work without a click.
    void OnSetWorkspaceFocus(bool focus);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    std::weak_ptr<IPaintTool> m_drawingTools;
    std::unique_ptr<DragTipController> m_dragTip;
    SideBySidePane* m_sideBySide = nullptr;
    int m_zoom = 0;
};

} // namespace Kelvor::Sorvent
