#pragma once

#include <QMetaType>

namespace Kelvor::Sorvent {

// How the workspace shows the original beside the edited photo.
enum class CompareType : int {
    Overlay = 0,
    SideBySide = 1,
};

} // namespace Kelvor::Sorvent

Q_DECLARE_METATYPE(Kelvor::Sorvent::CompareType)
