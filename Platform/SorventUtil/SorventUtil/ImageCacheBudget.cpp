/*
 * Builds the budget the first time it is asked for, with thread-safe initialisation.
 */
#include "SorventUtil/ImageCacheBudget.h"

namespace Kelvor::Sorvent {

ImageCacheBudget& ImageCacheBudget::Instance()
{
    static ImageCacheBudget budget;
    return budget;
}

} // namespace Kelvor::Sorvent
