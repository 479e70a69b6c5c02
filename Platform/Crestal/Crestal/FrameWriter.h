#pragma once

#include "Trivane/IDataVideo.h"
#include "Velmora/ioPath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Crestal {

// Encodes frames into image files: JPEG through libjpeg-turbo, the other written formats through Qt.
class FrameWriter {
public:
    // The lower-case format name for a file's extension ("jpeg", "png", "tiff", "bmp", "webp"), or an
    // empty text when the format is not written.
    static std::string FormatOf(ioPath const& path);
    // The bytes of the frame's file in `format`; throws CrestalException.
    static std::vector<unsigned char> Encode(Proc::IDataVideo const& frame, std::string const& format);
    // Creates `path` (never over an existing file) with the bytes and flushes it to the disk; throws
    // CrestalException and then leaves no file.
    static void WriteFile(std::vector<unsigned char> const& bytes, ioPath const& path);
    // Flushes a file written by WriteFile and changed since to the disk; throws CrestalException.
    static void Flush(ioPath const& path);
    // Encode, then WriteFile.
    static void Write(Proc::IDataVideo const& frame, ioPath const& path, std::string const& format);
    // The format a photo at `path` is saved in: its own when it is written, else "jpeg" (saved as new).
    static std::string SaveFormatOf(ioPath const& path);
    // The longest side the encoder of `format` writes (JPEG 65535, WebP 16383 pixels).
    static std::uint64_t MaxSide(std::string const& format);
    // True when exiv2 can write metadata into files of the format.
    static bool HoldsMetadata(std::string const& format);
};

} // namespace Kelvor::Crestal
