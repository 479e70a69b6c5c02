#pragma once

#include <QString>

class QAbstractListModel;

namespace Kelvor::Brisken {

// The sub-title above the tile grid for the part of it that begins at `row`: a month, a place, a
// format, a folder, a camera, or the new-photo and album-list headings. Empty when none is shown.
QString GetModelPreviewSubTitle(int row, QAbstractListModel* model);

} // namespace Kelvor::Brisken
