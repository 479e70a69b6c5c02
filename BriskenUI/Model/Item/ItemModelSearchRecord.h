/*
 * Owns one search result and answers the casts to a record with itself, while those to a group
 * throw.
 */
#pragma once

#include "BriskenUI/Model/Item/IItemModelSearchRecord.h"

namespace Kelvor::Brisken {

// One search result row.
class ItemModelSearchRecord : public IItemModelSearchRecord {
public:
    explicit ItemModelSearchRecord(SearchInfoRecord&& record);

    Type GetType() const override { return Record; }
    IItemModelSearchGroup* GetItemModelSearchGroup() override;
    IItemModelSearchGroup const* GetItemModelSearchGroup() const override;
    IItemModelSearchRecord* GetItemModelSearchRecord() override { return this; }
    IItemModelSearchRecord const* GetItemModelSearchRecord() const override { return this; }
    // Returns a copy: changing it leaves the row as it was until the record is passed to
    // SetSearchInfoRecord.
    SearchInfoRecord GetSearchInfoRecord() const override { return m_record; }
    void SetSearchInfoRecord(SearchInfoRecord const& record) override { m_record = record; }

private:
    SearchInfoRecord m_record;
};

} // namespace Kelvor::Brisken
