#pragma once

// Declared only: the face's geometry header clashes with the one of FaceDataModel.
namespace Kelvor::Proc {
class Face;
}

namespace Kelvor::Brisken::Test {

// A face whose rectangle starts at (2, 3).
Proc::Face const& FaceOnTheFrame();

} // namespace Kelvor::Brisken::Test
