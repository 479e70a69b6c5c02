#pragma once

#include "BriskenInt/DataModel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// The photos of a section in the grid's order by name, which the read of the first page makes and the
// reads of the pages after it go on from.
struct SectionNameOrder;
// The archive's photos in the grid's order by archive time, which the read of the first page makes
// and the reads of the pages after it go on from.
struct SectionArchiveOrder;

// How a large section is cut into pages: at whole taken days; at local days of import; at
// whole folders in the bytes order of their paths; at whole places by their titles,
// the photos without a place apart; or at whole similar-photo clusters by their ids. No group of the
// grid straddles two pages, but for the orders by import day, folder, format and camera, whose groups run on
// across pages in the grid's order inside a group (the later time of day first, then the path's
// bytes, then the identifier). By name, the pages are runs of the section's photos in the grid's
// natural order of names, one group in all.
struct SectionPageOrder {
    // ArchiveTime reads the archived members each with its archive time: in runs of the grid's order
    // (the time, a missing or unreadable one counting as `now`, then the id) when the order gives the
    // seconds of the times, else whole, in one page.
    enum Key { TakenDay, ImportDay, Folder, Place, Cluster, Format, Camera, Name, ArchiveTime };
    SectionPageOrder(Key key = TakenDay, bool direction0 = true) : key(key), direction0(direction0) {}

    Key key = TakenDay;
    // The grid's direction 0: the newest day first with the photos without a taken time last, the
    // last folder first, places from the first title on with the photos without a place last, the
    // highest cluster id first.
    bool direction0 = true;
    // By format: the group of an extension ("" for none, ".jpg" ...), its format's description.
    std::function<std::string(std::string const&)> formatOf;
    // The photo count of the section when the caller knows it (-1 when not): the count of a group
    // that is most of the section is then read as the rest of the section.
    int sectionCount = -1;
    // By name: the order of the first page, for the pages after it (null: a read makes its own).
    std::shared_ptr<SectionNameOrder> byName;
    // By taken day from the newest on, for a folder that is a share of the catalogue: the page is found
    // in one walk of the taken times that stops past the page's last day, and only the page's photos
    // are then read whole.
    bool walkOnce = false;
    // By archive time: the seconds since 1970 of stored archive times, as the grid reads them (none
    // for a text that is no time), and the moment that the photos without one count as, the same
    // for every page.
    std::function<std::vector<std::optional<std::int64_t>>(std::vector<QString> const&)> archiveSecondsOf;
    std::int64_t now = 0;
    // By archive time: the order of the first page, for the pages after it.
    std::shared_ptr<SectionArchiveOrder> byArchiveTime;
};

// One page of a large section in its page order (newest day first by default), cut at whole keys
// so that no day or folder of the section straddles two pages. The records come in no set order,
// but by name, where they come in the grid's order.
struct SectionPage {
    DataModels records;
    // The stored day ("yyyy-MM-dd"; null for photos without a taken time) and its photo count, as
    // the catalogue counts them; pages by taken day only.
    std::vector<std::pair<QString, int>> dayCounts;
    // The similar-photo cluster of each record; pages by cluster only.
    std::vector<std::pair<QString, std::int64_t>> clusters;
    // The camera model of each record (empty for none); pages by camera only.
    std::vector<std::pair<QString, QString>> cameras;
    // By name: the order the page was read in, which the pages after it go on from.
    std::shared_ptr<SectionNameOrder> byName;
    // The stored archive time of each record that has one; pages by archive time only, whose
    // records come in the order of their ids when read whole, else in the grid's order.
    std::vector<std::pair<QString, QString>> archiveTimes;
    // By archive time in runs: the order the page was read in, which the pages after it go on from.
    std::shared_ptr<SectionArchiveOrder> byArchiveTime;
    // The bound of the next page: it holds the photos taken before this day text, or from this one
    // on in direction 1 (or of the folders past this one in the page order).
    QString next;
    // No photo of the section is left below this page.
    bool last = false;
    // The orders whose groups run on across pages: the first records continue the last group of the
    // page before, and the photo count of each group that begins in this page, in order.
    bool continued = false;
    std::vector<int> groupCounts;
};

} // namespace Kelvor::Brisken
