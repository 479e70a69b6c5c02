#pragma once

#include "Velmora/Exception.h"
#include "Velmora/ioPath.h"

namespace Kelvor::Crestal {

// Error codes of the photo core.
enum class CrestalError : int {
    CopyFile = 14,
};

using TagCrestalErrorCode = boost::error_info<struct TagCrestalErrorCode_, CrestalError>;

// Base of the photo core's failures; carries an error code.
class CrestalException : public virtual Exception {};

// A file could not be copied; the file-name tag names the file that was to be copied.
class CopyFileExceptionSorvent : public virtual CrestalException {
public:
    explicit CopyFileExceptionSorvent(ioPath const& path)
    {
        *this << TagCrestalErrorCode(CrestalError::CopyFile) << TagFilename(path.utf8string());
    }
};

} // namespace Kelvor::Crestal
