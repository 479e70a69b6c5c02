#include "Dialmora/SettingsEffectFaceRectDetector.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFaceRectDetector::CLASS_ID = ClassIdentifiers::FACE_RECT_DETECTOR;

} // namespace Kelvor::Proc
