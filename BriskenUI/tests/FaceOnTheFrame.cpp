/*
 * Builds one face on the first call and hands that same object to later callers.
 */
#include "FaceOnTheFrame.h"

#include "Dialmora/Face.h"

namespace Kelvor::Brisken::Test {

Proc::Face const& FaceOnTheFrame()
{
    static Proc::Face const face = [] {
        Proc::Face made;
        made.rect = {{2, 3}, {6, 7}};
        return made;
    }();
    return face;
}

} // namespace Kelvor::Brisken::Test
