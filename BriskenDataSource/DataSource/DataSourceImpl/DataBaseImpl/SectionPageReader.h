#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"

#include "DataBase/IDataBaseConnection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

class PlaceNameReader;

// Reads the members of one folder (or the photos in no album) page by page in a page order, from the
// index on its key (the taken time, the folder of the path): the first screen of a large section
// without reading the rest. A page holds at least the asked number of photos, or every one that is
// left, and always whole keys (days, folders).
class SectionPageReader {
public:
    SectionPageReader(Ambrel::IDataBaseConnection const& connection, int localeId);

    // The page of the folder's members past `before` in the order (every member when `before` is
    // null); `size` 0 reads every member that is left.
    SectionPage Read(QString const& folderId, bool archive, QString const& before, int size,
                     SectionPageOrder const& order) const;

    // A value of the catalogue as it is stored: its bytes, whether it is a blob, and the text that a
    // listing reads of it (which a text that is no UTF-8 and a blob only approach).
    struct StoredValue {
        QByteArray bytes;
        bool blob = false;
        QString text;
    };

private:
    // A place of the catalogue as the grid titles it ("country|place"; empty for no place) and its
    // geo ids; the ids that name no place belong to the photos without a place.
    struct PlaceRun {
        QString title;
        std::vector<qlonglong> geoIds;
    };

    // A group of the grid in a page order whose groups run on across pages: its key (the hex of the
    // bytes of the folder or of the format's description, the camera model; empty for none) and the
    // condition on `data d` of its photos, with its parameters.
    struct Run {
        QString key;
        // The values of the catalogue's key that belong to the group (extensions of one format).
        std::vector<StoredValue> values;
        // Where the engine finds the group's photos from its own index; `filter` where it walks the
        // order inside a group instead and checks each photo.
        QString condition;
        QString filter;
        Ambrel::QueryParameters parameters;
        // Read whole in one page: the grid orders its photos by texts that are not the stored bytes.
        bool whole = false;
        // The index that finds the group's photos from `condition` holds them in the order inside a
        // group: a page of the group is read from it without sorting the group.
        bool ordered = false;
    };
    // Where a page of such an order starts: in the group `run`, past the photo with these keys of the
    // order inside a group (when `inside`), or at its start.
    struct RunCursor {
        QString run;
        bool inside = false;
        QVariant timeOfDay;
        // The hex of the bytes of its path.
        QString path;
        QString id;
    };

    // SectionPageReader.cpp: what the orders share.
    // By taken day in the order's direction, in one walk where the order allows it.
    SectionPage ReadByTakenDayOrder(QString const& members, Ambrel::QueryParameters const& parameters,
                                    QString const& before, int size, SectionPageOrder const& order,
                                    bool unordered) const;
    // The page keys of the photos read, in the catalogue's order of texts (null first), each with
    // its text and its photo count.
    using PageKeys = std::map<std::pair<bool, QByteArray>, std::pair<QString, int>>;

    // `selection` is the page key column and the FROM and WHERE of the page's photos.
    PageKeys ReadRecords(QString const& selection, Ambrel::QueryParameters const& parameters, SectionPage& page) const;
    // Reads the keyed members of `selection` (with its page key column and its order) until the page
    // holds `size` of them and the whole key of the size-th; false when they ran out before `size`.
    bool ReadWholeKeys(QString const& selection, Ambrel::QueryParameters const& parameters, int size, SectionPage& page,
                       PageKeys& keys) const;
    // Adds the members of `more` to those of `keys`, key by key.
    static void AddKeys(PageKeys& keys, PageKeys const& more);
    int RunCount(QString const& members, Ambrel::QueryParameters const& parameters, Run const& run) const;
    // Reads the photos of the run past the cursor in the order inside a group, at most `size` (-1 for
    // all); returns how many were read and moves the cursor to the last.
    int ReadRun(QString const& members, Ambrel::QueryParameters const& parameters, Run const& run, bool largest,
                int size, RunCursor& cursor, SectionPage& page) const;
    // The start of ReadRun for the largest group: its photos past the cursor walked in the order of the
    // index of times of day and stored paths, which is the order inside a group while the paths are
    // plain ASCII; stops before the first other one, or before a time of day with a path stored as
    // bytes, for ReadRun to go on from the cursor.
    int ReadPlainPaths(QString const& members, Ambrel::QueryParameters const& parameters, Run const& run, int limit,
                       RunCursor& cursor, SectionPage& page) const;
    static QString Encode(RunCursor const& cursor);
    static RunCursor Decode(QString const& text);

    // SectionPageReaderTakenDay.cpp
    // Taken days from the newest on (and archive times outside the archive), in one walk of the
    // index of taken times up to the end of the page's last day.
    SectionPage ReadByTakenDay(QString const& members, Ambrel::QueryParameters parameters, QString const& before,
                               int size, SectionPageOrder const& order) const;
    // Taken days from the earliest on, the photos without a taken time first.
    SectionPage ReadByTakenDayForward(QString const& members, Ambrel::QueryParameters const& parameters,
                                      QString const& before, int size) const;
    // The members of a page by taken day whose taken time is a valid date and time only once trimmed,
    // with a day from `from` on and before `to` (either null for no bound).
    PageKeys ReadSpacedDays(QString const& members, Ambrel::QueryParameters const& parameters, QString const& from,
                            QString const& to, SectionPage& page) const;
    // The day counts of a page by taken day, which holds whole days.
    static void KeepDayCounts(SectionPageOrder const& order, PageKeys const& keys, SectionPage& page);
    // The page of a folder by taken day from the newest on, found in one walk of the members by their
    // taken times that stops past the page's last day; nothing when fewer than a page are left.
    std::optional<SectionPage> ReadInOneWalk(QString const& members, Ambrel::QueryParameters const& parameters,
                                             QString const& before, int size) const;
    // The records of the members with these ids, with their days as page keys.
    PageKeys ReadMembersById(QString const& members, Ambrel::QueryParameters const& parameters,
                             std::vector<QString> const& ids, SectionPage& page) const;

    // SectionPageReaderImportDay.cpp
    // Local days of import, whose photos run on across pages in the order inside a group; the photos
    // without an import time last, or first backwards. `sectionCount` as in the page order.
    SectionPage ReadByImportDay(QString const& members, Ambrel::QueryParameters const& parameters,
                                QString const& before, int size, bool direction0, int sectionCount) const;
    // The group of the photos imported on one local day: their stored times from `start` on and
    // before `end` (null: no bound), which are the UTC starts of local days.
    static Run ImportDayRun(QString const& start, QString const& end);
    // The group of the photos without an import time.
    static Run NoImportTimeRun();
    // A bound of a group by import day (":day_start", ":day_end"); null when it has none.
    static QString BoundOf(Run const& run, char const* name);
    // Binds the range of import times that the days after `after` lie in (":day_lower",
    // ":day_upper") and returns the bound on the side of `after`.
    static QString NextImportDaysFrom(Run const* after, bool direction0, Ambrel::QueryParameters& parameters);
    // The group of a cursor's key; false when the key is none of them.
    static bool ImportDayRunOf(QString const& key, Run& run);
    // The group of import that follows `after` in the order (the first one when `after` is null);
    // false when none follows, or when the next import time read is no valid date and time.
    bool NextImportDayRun(QString const& members, Ambrel::QueryParameters const& parameters, Run const* after,
                          bool direction0, Run& next, bool& invalid) const;
    // Whether some of the section's photos have an import time in another form than the one written
    // here (DatabaseArtifact::OddImportTime).
    bool HasOddImportTimes(QString const& members, Ambrel::QueryParameters const& parameters) const;
    // The group of import made for a section with such photos: each photo in the group of the time
    // that the grid reads of its import time.
    static void WithOddImportTimes(Run& run);
    // NextImportDayRun for a section with such photos: the next group is the day of the next time
    // that the grid reads, of any photo.
    bool NextOddImportDayRun(QString const& members, Ambrel::QueryParameters const& parameters, Run const* after,
                             bool direction0, Run& next, bool& invalid) const;
    // Whether most of the first photos of the section in the order inside a group are of the day.
    bool ImportDayIsLargest(QString const& members, Ambrel::QueryParameters const& parameters, Run const& day) const;
    // The photo count of the day, from the section's count when the day is most of it.
    int ImportDayCount(QString const& members, Ambrel::QueryParameters const& parameters, Run const& day, bool largest,
                       int sectionCount) const;

    // SectionPageReaderName.cpp
    // By name: the page of the section's photos in the grid's order of names past the first `before`
    // of them (a number; from the first when null), in that order.
    SectionPage ReadByName(QString const& folderId, bool archive, QString const& members,
                           Ambrel::QueryParameters const& parameters, QString const& before, int size,
                           SectionPageOrder const& order) const;
    // The ids and names of the section's photos in the order its whole read gives them, to be put in
    // the order of their names; those the order begins with already are left out.
    void ReadNames(QString const& folderId, bool archive, QString const& members,
                   Ambrel::QueryParameters const& parameters, SectionNameOrder& names) const;
    // Member ids are read this many at a time.
    static constexpr int NAME_MEMBER_RUN = 65536;
    void ReadLiveMemberNames(QString const& folderId, SectionNameOrder& names) const;
    std::vector<std::string> ReadMemberRun(QString const& folderId, std::string const& after) const;
    void AppendLiveNames(std::vector<std::string> const& run, SectionNameOrder& names) const;
    void ReadSelectedNames(QString const& members, Ambrel::QueryParameters const& parameters,
                           SectionNameOrder& names) const;
    // The rows of the first `size` photos of the section in the grid's order by name, found by walking
    // the index of the names' first texts and numbers until no photo left can come before the last
    // of them; `all` when no other is left. False when the walk cannot tell them: some name of the
    // section is out of that index's order, the index is missing, or too many names begin alike.
    bool WalkFirstNames(QString const& members, Ambrel::QueryParameters const& parameters, int size, bool direction0,
                        std::vector<qlonglong>& rows, bool& all) const;
    // The records of these members of the section, by their rows in the catalogue's table, in the
    // order given; those gone since are left out.
    void ReadRecordsByRows(QString const& members, Ambrel::QueryParameters const& parameters,
                           std::vector<qlonglong> const& rows, SectionPage& page) const;

    // SectionPageReaderFolderFormatCamera.cpp
    SectionPage ReadInRuns(QString const& members, Ambrel::QueryParameters const& parameters, QString const& before,
                           int size, SectionPageOrder const& order) const;
    // Every group of the catalogue's items, in the order of the grid; some may have no photo of the section.
    std::vector<Run> RunsInOrder(SectionPageOrder const& order) const;
    // The group that most of the first photos of the section in the order inside a group belong to,
    // when one does; runs.size() when none.
    std::size_t LargestRun(QString const& members, Ambrel::QueryParameters const& parameters,
                           std::vector<Run> const& runs, SectionPageOrder const& order) const;

    // SectionPageReaderPlace.cpp
    SectionPage ReadByPlace(QString const& members, Ambrel::QueryParameters const& parameters, QString const& before,
                            int size, bool direction0) const;
    // Every place of the catalogue's items, in the order of the grid.
    std::vector<PlaceRun> PlacesInOrder(bool direction0) const;

    // SectionPageReaderArchiveTime.cpp
    // The archived members whole, each with its archive time, in one walk of the archive's own items.
    SectionPage ReadArchived(Ambrel::QueryParameters const& parameters) const;
    // The page of the archive past `before` in the grid's order by archive time, from the index of the
    // archive times; nothing when the texts of the times do not follow their seconds, and the
    // archive is to be read whole.
    std::optional<SectionPage> ReadArchiveInRuns(Ambrel::QueryParameters const& parameters, QString const& before,
                                                 int size, SectionPageOrder const& order) const;
    // The archive times of the catalogue in the grid's order; null when their texts do not follow
    // their seconds.
    std::shared_ptr<SectionArchiveOrder> ArchiveOrderOf(SectionPageOrder const& order) const;
    // Reads the archived members with the archive time `text` whose ids follow `after`, in the order
    // of their ids, at most `limit` (-1 for all); returns how many were read, and the last id read.
    int ReadArchiveTime(Ambrel::QueryParameters const& parameters, QString const& text, QString const& after, int limit,
                        PlaceNameReader& places, SectionPage& page, QString& last) const;
    // Reads the archived members that count as moved at `now`: those without an archive time and
    // those whose time is no time or that very moment, in the order of their ids.
    int ReadArchivedNow(Ambrel::QueryParameters const& parameters, SectionArchiveOrder const& times,
                        PlaceNameReader& places, SectionPage& page) const;

    Ambrel::IDataBaseConnection const& m_connection;
    int const m_localeId;
};

} // namespace Kelvor::Brisken
