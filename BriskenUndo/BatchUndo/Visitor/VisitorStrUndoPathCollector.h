#pragma once

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "Velmora/ioPath.h"

#include <vector>

namespace Kelvor::Brisken::BatchUndo {

// Lists where the in-place edit records keep their undo copies.
class VisitorStrUndoPathCollector : public IVisitorStr {
public:
    explicit VisitorStrUndoPathCollector(std::vector<ioPath>& paths);

    void Visit(StrDataRename& record) override;
    void Visit(StrDelete& record) override;
    void Visit(StrFileRename& record) override;
    void Visit(StrImageProcess& record) override;

private:
    std::vector<ioPath>& m_paths;
};

} // namespace Kelvor::Brisken::BatchUndo
