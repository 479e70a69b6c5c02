/*
 * Lets the tile delegate request a line's editor while painting that line.
 */
#pragma once

class QModelIndex;

namespace Kelvor::Brisken {

class IPersistentEditorOpener {
public:
    virtual ~IPersistentEditorOpener() = default;
    virtual void OpenPersistentEditor(QModelIndex const& index) = 0;
};

} // namespace Kelvor::Brisken
