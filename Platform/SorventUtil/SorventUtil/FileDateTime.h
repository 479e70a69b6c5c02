#pragma once

#include "Trivane/IImageMetadata.h"

#include <QDateTime>
#include <QString>

#include <utility>

namespace Kelvor::Sorvent {

// The fixed EXIF form "yyyy:MM:dd hh:mm:ss", read digit by digit: the general parser costs more than
// the rest of the metadata read. Invalid unless the text is in that form exactly and names a valid
// local time, so that the general parser decides every other text.
inline QDateTime FixedExifDateTime(QString const& text)
{
    if (text.size() != 19)
        return {};
    auto number = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            ushort const c = text.at(i).unicode();
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    for (auto const& [at, separator] : {std::pair{4, ':'}, {7, ':'}, {10, ' '}, {13, ':'}, {16, ':'}})
        if (text.at(at) != QLatin1Char(separator))
            return {};
    int const year = number(0, 4), month = number(5, 2), day = number(8, 2);
    int const hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return {};
    QDate const date(year, month, day);
    QTime const time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    // A local time that a clock change skips is left to the general parser.
    QDateTime const result(date, time);
    if (!result.isValid() || result.date() != date || result.time() != time)
        return {};
    return result;
}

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
        QString const head = text.left(19);
        auto date = FixedExifDateTime(head);
        if (!date.isValid())
            date = QDateTime::fromString(head, "yyyy:MM:dd hh:mm:ss");
        if (date.isValid())
            return date;
    }
    return {};
}

} // namespace Kelvor::Sorvent
