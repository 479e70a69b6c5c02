#pragma once

#include <QString>

#include <cstdint>

namespace Kelvor::Util {

// How FormatFileSize names its units: 0 short names ("KB", "MB" ...).
enum class SizeUnit { Short = 0 };
enum class KiloSize { Binary = 1024, Decimal = 1000 };

// A short size text: bytes below one kilo, otherwise the largest unit that keeps the number at one
// or more, with `decimals` digits after the point ("3.2 MB").
QString FormatFileSize(std::uint64_t bytes, int decimals, SizeUnit unit, KiloSize kilo);

} // namespace Kelvor::Util
