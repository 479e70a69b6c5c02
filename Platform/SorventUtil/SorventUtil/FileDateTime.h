#pragma once

#include "Trivane/IImageMetadata.h"

#include <QDateTime>
#include <QString>

namespace Kelvor::Sorvent {

// The date a photo was taken, from its EXIF: DateTimeOriginal, else DateTimeDigitized, else the
// image's DateTime ("yyyy:MM:dd hh:mm:ss", local time). An invalid QDateTime when none is readable.
// Inline so that the photo kit itself needs no processing library; callers link the metadata layer.
inline QDateTime GetFileDateTime(SP<Proc::IImageMetadata> const& metadata)
{
    using M = Proc::IImageMetadata;
    if (!metadata)
        return {};
    std::pair<std::string const*, std::string const*> const keys[] = {
        {&M::BLOCK_PHOTO, &M::TAG_DATE_TIME_ORIGINAL},
        {&M::BLOCK_PHOTO, &M::TAG_DATE_TIME_DIGITIZED},
        {&M::BLOCK_IMAGE, &M::TAG_DATE_TIME},
    };
    for (auto const& [group, tag] : keys) {
        auto const entry = metadata->Get(M::EXIF, *group, *tag);
        if (M::IsAbsent(entry))
            continue;
        auto const text = QString::fromStdString(M::TextOf(entry)).trimmed();
        auto const date = QDateTime::fromString(text.left(19), "yyyy:MM:dd hh:mm:ss");
        if (date.isValid())
            return date;
    }
    return {};
}

} // namespace Kelvor::Sorvent
