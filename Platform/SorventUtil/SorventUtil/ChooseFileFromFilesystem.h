#pragma once

#include <QString>

class QWidget;

namespace Kelvor::Sorvent {

// Asks the user for one photo file, starting in `startFolder`; with `anyFile` every file is offered,
// otherwise only image files. An empty text when the user cancelled.
QString ChooseFileFromFilesystem(QWidget* parent, QString const& startFolder, bool anyFile);

} // namespace Kelvor::Sorvent
