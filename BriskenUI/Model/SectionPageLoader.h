#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Brisken {

class IDataSource;

// Reads the rest of a large section after its first page, one page at a time off the GUI thread,
// and hands each page to the GUI thread in order. Finish reads what is left at once, for the
// commands that need the whole section. The read under way owns what it needs: a loader that is
// destroyed returns at once, tells the read to stop and drops the page that comes back.
class SectionPageLoader : public QObject {
    Q_OBJECT
public:
    using PageHandler = std::function<void(SectionPage&&)>;

    SectionPageLoader(std::shared_ptr<IDataSource> dataSource, QString folderId, bool archive, SectionPageOrder order,
                      QString next, int pageSize, PageHandler onPage, QObject* parent);
    // Does not wait for the page under way: it is told to stop and dropped when it comes back.
    ~SectionPageLoader() override;

    // Asks for the next page; its handler runs on the GUI thread when the page has been read.
    void Start();
    bool Done() const { return m_done; }
    // The page under way and every photo left after it, read on the calling thread. Throws when
    // they cannot be read, so that no command acts on a part of the section.
    std::vector<SectionPage> Finish();

    // Waits for every page read under way, also those of destroyed loaders; true when none is left
    // by the deadline. At the end of the application these reads are waited for in any case.
    static bool WaitForReads(int deadlineMs);

private:
    struct Result {
        SectionPage page;
        std::string error;
    };
    // One page read, shared by the loader and the thread that reads it.
    struct Flight;

    static Result ReadPage(IDataSource const& dataSource, QString const& folderId, bool archive,
                           SectionPageOrder const& order, QString const& before, int size, Flight const& flight);
    void OnPageRead(std::shared_ptr<Flight> const& flight);
    // Takes the page under way; false when the read failed (the load then stops where it is).
    bool TakeResult(SectionPage& page);
    [[noreturn]] void ThrowUnread() const;

    std::shared_ptr<IDataSource> m_dataSource;
    QString const m_folderId;
    bool const m_archive;
    SectionPageOrder const m_order;
    QString m_next;
    int const m_pageSize;
    PageHandler m_onPage;
    std::shared_ptr<Flight> m_flight;
    bool m_done = false;
};

} // namespace Kelvor::Brisken
