/*
 * Keeps one item's change for undo as a value that can be copied and moved freely. Each record
 * owns its own DataModel, so copies never share one.
 */
#pragma once

#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// One changed item of an undo step: the item and its value before and after the change.
template <class T>
struct UndoStrDataBase {
    UndoStrDataBase(int idItem, DataModel const& item, T const& oldValue, T const& newValue)
        : id_item(idItem), item(std::make_unique<DataModel>(item)), old_value(oldValue), new_value(newValue)
    {}
    // Clones the item through the pointer, so `other` must still hold one; a moved-from record has
    // a null item and cannot be copied.
    UndoStrDataBase(UndoStrDataBase const& other)
        : id_item(other.id_item), item(std::make_unique<DataModel>(*other.item)), old_value(other.old_value),
          new_value(other.new_value)
    {}
    UndoStrDataBase(UndoStrDataBase&&) noexcept = default;
    UndoStrDataBase& operator=(UndoStrDataBase const& other)
    {
        // Skips a needless clone on self-assignment.
        if (this != &other) {
            id_item = other.id_item;
            item = std::make_unique<DataModel>(*other.item);
            old_value = other.old_value;
            new_value = other.new_value;
        }
        return *this;
    }
    UndoStrDataBase& operator=(UndoStrDataBase&&) noexcept = default;
    ~UndoStrDataBase() = default;

    int id_item = 0;
    // Filled by every constructor except a move from an emptied record.
    std::unique_ptr<DataModel> item;
    T old_value;
    T new_value;
};

} // namespace Kelvor::Brisken
