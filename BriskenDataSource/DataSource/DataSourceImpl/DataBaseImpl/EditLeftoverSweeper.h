#pragma once

#include "Velmora/ioPath.h"

#include <QString>

#include <functional>
#include <vector>

namespace Kelvor::Brisken {

// Removes the hidden files that an interrupted photo save leaves beside the photo (".brisken-edit-"
// followed by a hex tag, "-" and the photo's file name). Only such files directly in the given
// folders go, and never one that the catalogue holds as a photo.
class EditLeftoverSweeper {
public:
    using IsCatalogued = std::function<bool(ioPath const& path)>;

    explicit EditLeftoverSweeper(IsCatalogued isCatalogued);

    // The number of files removed.
    int Sweep(std::vector<ioPath> const& folders) const;

    static bool IsLeftoverName(QString const& name);

private:
    int SweepFolder(ioPath const& folder) const;

    IsCatalogued m_isCatalogued;
};

} // namespace Kelvor::Brisken
