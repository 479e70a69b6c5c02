#include "BriskenUI/UI/Labels/FileSizeText.h"

#include <QCoreApplication>

#include <array>

namespace Kelvor::Util {

QString FormatFileSize(std::uint64_t bytes, int decimals, SizeUnit, KiloSize kilo)
{
    static std::array<char const*, 5> const units{QT_TRANSLATE_NOOP("Kelvor::Util::FormatFileSize", "KB"),
                                                  QT_TRANSLATE_NOOP("Kelvor::Util::FormatFileSize", "MB"),
                                                  QT_TRANSLATE_NOOP("Kelvor::Util::FormatFileSize", "GB"),
                                                  QT_TRANSLATE_NOOP("Kelvor::Util::FormatFileSize", "TB"),
                                                  QT_TRANSLATE_NOOP("Kelvor::Util::FormatFileSize", "PB")};
    auto const base = static_cast<double>(static_cast<int>(kilo));
    if (static_cast<double>(bytes) < base)
        return QCoreApplication::translate("Kelvor::Util::FormatFileSize", "%1 B").arg(bytes);
    double value = static_cast<double>(bytes) / base;
    std::size_t unit = 0;
    while (value >= base && unit + 1 < units.size()) {
        value /= base;
        ++unit;
    }
    return QStringLiteral("%1 %2")
        .arg(value, 0, 'f', decimals)
        .arg(QCoreApplication::translate("Kelvor::Util::FormatFileSize", units[unit]));
}

} // namespace Kelvor::Util
