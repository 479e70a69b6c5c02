#pragma once

namespace Kelvor::Brisken {

// What the editor opener asks of a rubber-band drag over the tile grid.
class IRubberBandController {
public:
    virtual ~IRubberBandController() = default;
    virtual bool IsProcess() const = 0;
    // The model row on which the drag in progress started.
    virtual int GetStartedItemIndex() const = 0;
};

} // namespace Kelvor::Brisken
