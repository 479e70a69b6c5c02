#pragma once

#include "BriskenDataSource/DataSource/SectionPage.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Brisken {

class IDataSource;

// Reads the rest of a large section after its first page, one page at a time off the GUI thread,
// and hands each page to the GUI thread in order. Finish reads what is left at once, for the
// commands that need the whole section.
class SectionPageLoader : public QObject {
    Q_OBJECT
public:
    using PageHandler = std::function<void(SectionPage&&)>;

    SectionPageLoader(std::shared_ptr<IDataSource> dataSource, QString folderId, bool archive, SectionPageOrder order,
                      QString next, int pageSize, PageHandler onPage, QObject* parent);
    // Waits for the page under way, which is dropped.
    ~SectionPageLoader() override;

    // Asks for the next page; its handler runs on the GUI thread when the page has been read.
    void Start();
    bool Done() const { return m_done; }
    // The page under way and every photo left after it, read on the calling thread. Throws when
    // they cannot be read, so that no command acts on a part of the section.
    std::vector<SectionPage> Finish();

private:
    struct Result {
        SectionPage page;
        std::string error;
    };

    static Result ReadPage(std::shared_ptr<IDataSource> const& dataSource, QString const& folderId, bool archive,
                           SectionPageOrder const& order, QString const& before, int size,
                           std::atomic<bool> const& cancelled);
    void OnPageRead();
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
    std::future<Result> m_flight;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    bool m_done = false;
};

} // namespace Kelvor::Brisken
