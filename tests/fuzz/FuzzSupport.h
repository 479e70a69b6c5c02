#pragma once

// What every harness needs: a quiet log, a QCoreApplication (the image plug-ins are found through
// it; no window system is needed), and a scratch folder of this process for inputs that the code
// under test reads from a file.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace Kelvor::Fuzz {

void Initialise(int* argc, char*** argv);

// Writes the input into the scratch folder under `name`; its path.
QString WriteInput(std::uint8_t const* data, std::size_t size, QString const& name);

// The extension a file of these bytes would have on a user's disk, from its first bytes (the loader
// orders its decoders by extension): "jpg", "png", "heic", "dng" (any TIFF), "webp", "bmp", "gif",
// else "img".
QString ExtensionOf(std::uint8_t const* data, std::size_t size);

} // namespace Kelvor::Fuzz
