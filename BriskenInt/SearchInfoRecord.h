/*
 * Carries one search hit from the catalogue to its users: what was found, how many items it stands
 * for, and the dates it was searched by. The record is a plain value with open fields.
 */
#pragma once

#include "BriskenInt/NaturalSortableName.h"

#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <utility>

namespace Kelvor::Brisken {

// One hit of a catalogue search.
struct SearchInfoRecord {
    // The numbers differ from ItemType, where Tag is 1 and Album is 2, so a cast between the two
    // enums would swap albums and tags.
    enum RecordType : std::int32_t { Photo = 0, Album = 1, Tag = 2, Place = 3, Person = 4 };

    SearchInfoRecord() = default;
    SearchInfoRecord(QString const& name, RecordType type, int count, QString const& id, unsigned long long geoId,
                     std::pair<QDate, QDate> const& dates);

    bool operator==(SearchInfoRecord const& other) const;
    bool operator!=(SearchInfoRecord const& other) const { return !(*this == other); }

    bool IsPhoto() const { return type == Photo; }
    bool IsAlbum() const { return type == Album; }
    bool IsTag() const { return type == Tag; }
    bool IsPlace() const { return type == Place; }
    bool IsPerson() const { return type == Person; }
    bool IsEmpty() const { return count == 0; }
    // Needs both ends: a range with one invalid date does not count as a search by dates.
    bool SearchByDates() const { return dates.first.isValid() && dates.second.isValid(); }
    std::pair<QDate, QDate> const& GetSearchDate() const { return dates; }
    QString TypeToString() const;

    QString name;
    RecordType type = Photo;
    int count = 0;
    QString id;
    unsigned long long geo_id = 0;
    std::pair<QDate, QDate> dates;
    // Set by the constructor only; assigning `name` later leaves this key as it was.
    NaturalSortableName sort_name;
};

// Icon key of the folder that a record type stands for.
QString RecordTypeToFolderString(SearchInfoRecord::RecordType type);

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::SearchInfoRecord)
