#pragma once

#include "Trivane/IBlob.h"
#include "Wendrik/IStreamRaw.h"
#include "Wendrik/MediaType.h"

namespace Kelvor::Media {

// Opens a file as an encoded stream. Throws Core::CoreException when the file cannot be read.
SP<IStreamRaw> OpenStreamRaw(ioPath const& path, MediaType type);
// A stream over encoded data in memory.
SP<IStreamRaw> OpenStreamMemory(SP<IBlob const> const& blob, MediaType type);

} // namespace Kelvor::Media
