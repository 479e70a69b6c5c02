#pragma once

#include "BriskenUI/UI/Tiles/IRubberBandController.h"

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QObject>

#include <memory>

class QAbstractItemView;

namespace Kelvor::Brisken {

class ISelecter;
class PreviewSizeHelper;

// Selects the tiles under a rectangle dragged over the grid with the left button, and scrolls the
// grid while the pointer is held above or below it. Ctrl at the start toggles against the selection.
class RubberBandController : public QObject, public IRubberBandController, private UIControllerUser {
public:
    RubberBandController(QAbstractItemView& view, PreviewSizeHelper const& sizeHelper, QObject* parent);
    ~RubberBandController() override;

    int GetStartedItemIndex() const override;
    bool IsProcess() const override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Impl;
    class AutoScrollController;

    void EndDrag();
    void OnScrolled();

    QAbstractItemView& m_view;
    // Known from the start: the view's events still arrive while the view is being destroyed, when it
    // can no longer be asked for its viewport.
    QWidget const* const m_viewport;
    PreviewSizeHelper const& m_sizeHelper;
    std::unique_ptr<Impl> m_drag;
    int m_startRow = -1;
    ISelecter* m_selecter = nullptr;
    bool m_contextMenuGuard = false;
    std::unique_ptr<AutoScrollController> m_autoScroll;
};

} // namespace Kelvor::Brisken
