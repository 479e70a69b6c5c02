// The metadata reader over untrusted files: each input is written under the name a user's file of
// those bytes would have, its metadata read as the catalogue reads it when a photo is added, and the
// values the catalogue keeps (date, place, camera) taken from it.

#include "FuzzSupport.h"

#include "BriskenUtil/Util/PhotoMetadata.h"
#include "SorventUtil/FileDateTime.h"
#include "Velmora/Exception.h"

#include <cstdint>

using namespace Kelvor;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::Initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    QString const name = QStringLiteral("photo.") + Fuzz::ExtensionOf(data, size);
    ioPath const path(Fuzz::WriteInput(data, size, name).toStdString());
    try {
        auto const metadata = Util::GetMetadata(path);
        Util::GetGPSData(metadata);
        Util::GetCameraModel(metadata);
        Sorvent::GetFileDateTime(metadata);
    } catch (Exception const&) {
        // A file whose metadata cannot be read, told with the system's own failure, is an answer; any
        // other exception escapes as a fault.
    }
    return 0;
}
