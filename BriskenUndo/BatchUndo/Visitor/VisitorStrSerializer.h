#pragma once

#include "BriskenUndo/BatchUndo/Str/IVisitorStr.h"

#include "BriskenInt/UndoItem.h"

#include <cstddef>
#include <memory>

namespace Kelvor::Brisken {
class IUndoSource;
}

namespace Kelvor::Brisken::BatchUndo {

// Collects the stored form of the records of one step and writes them with the step's header.
class VisitorStrSerializer : public IVisitorStr {
public:
    // `header` carries the step's position as its id.
    explicit VisitorStrSerializer(UndoItem const& header);
    ~VisitorStrSerializer() override;

    void Visit(StrDataRename& record) override;
    void Visit(StrDelete& record) override;
    void Visit(StrFileRename& record) override;
    void Visit(StrImageProcess& record) override;

    // In one transaction "Serialize undo": the position, the header, then the four record lists.
    // Rewriting the header removes the rows the step held before, so the step is stored exactly as
    // collected. A failure rolls all of it back and leaves.
    void Serialize(std::size_t currentPosition, IUndoSource& store);
    // Only the collected records, without the header and the position (joining the step's header
    // already stored).
    void SerializeRecords(IUndoSource& store);

private:
    void WriteRecords(IUndoSource& store);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken::BatchUndo
