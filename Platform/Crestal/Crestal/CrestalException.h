#pragma once

#include "Velmora/Exception.h"
#include "Velmora/ioPath.h"

namespace Kelvor::Crestal {

// Error codes of the photo core.
enum class CrestalError : int {
    // The core could not decode the picture of a file it was asked to work on.
    DecodeFile = 4,
    // A file cannot be opened as a photo; what the user is told for a decoding failure.
    OpenFile = 5,
    SaveFile = 13,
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

// A file could not be saved; the file-name tag names the folder that could not be written.
class SaveFileExceptionSorvent : public virtual CrestalException {
public:
    explicit SaveFileExceptionSorvent(ioPath const& folder)
    {
        *this << TagCrestalErrorCode(CrestalError::SaveFile) << TagFilename(folder.utf8string());
    }
};

} // namespace Kelvor::Crestal
