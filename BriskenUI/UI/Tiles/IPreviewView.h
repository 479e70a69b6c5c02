#pragma once

class QListView;
class QScrollBar;

namespace Kelvor::Brisken {

// The list view that shows the items of a catalogue screen.
class IPreviewView {
public:
    virtual QListView* GetViewWidget() const = 0;
    virtual QScrollBar* GetVerticalScrollBar() const = 0;
    // The model row at the top of the visible area, or -1.
    virtual int GetTopRow() const = 0;
    // Drops every editor; they are opened again as their lines are painted.
    virtual void Reset() = 0;
    virtual ~IPreviewView() = default;
};

} // namespace Kelvor::Brisken
