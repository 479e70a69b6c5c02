#pragma once

#include "Trivane/IImageMetadata.h"
#include "Velmora/ioPath.h"

#include <boost/exception_ptr.hpp>

#include <cstdint>

namespace Kelvor::Crestal {

// The file side of an open photo: writes the current image with its metadata.
class ICrestalIO : public virtual IRefCountable {
public:
    enum SaveResult : std::int32_t {
        SAVE_OK = 0,
        SAVE_UNCHANGED = 1, // no edit to write; nothing written
        SAVE_FOLDER_NOT_WRITABLE = 2,
        SAVE_EXCEPTION = 3, // the error comes with the result
    };

    // The photo the core opened.
    virtual ioPath GetPath() const = 0;
    // True when the result becomes a new file beside the photo (a format that is not written back).
    virtual bool IsSaveAsNew() const = 0;
    // The metadata written with the result, read from the photo; never null. Changes made to it are written.
    virtual SP<Proc::IImageMetadata> GetMetadata() const = 0;
    // Writes the current image to a new file in the photo's folder (hidden, unless saved as new) and
    // gives its path in `written`; the photo itself is never touched. On SAVE_EXCEPTION `error` holds
    // the failure and no file is left behind.
    virtual SaveResult Save(ioPath& written, boost::exception_ptr& error) = 0;
};

} // namespace Kelvor::Crestal
