/*
 * Puts the caller's text first and the call stack below it in one message.
 */
#include "BriskenUI/Model/ItemCastError.h"

#include "Velmora/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Kelvor::Brisken {

void ThrowItemCastError(std::string const& text)
{
    BOOST_THROW_EXCEPTION(std::runtime_error(text + "\n" + GetCallStack()));
}

} // namespace Kelvor::Brisken
