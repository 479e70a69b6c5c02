#include "BriskenUI/Model/SectionPageLoader.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DataSource/IDataSource.h"

#include "DataBase/YieldingReads.h"

#include <glog/logging.h>

#include <QMetaObject>

namespace Kelvor::Brisken {

SectionPageLoader::SectionPageLoader(std::shared_ptr<IDataSource> dataSource, QString folderId, bool archive,
                                     SectionPageOrder order, QString next, int pageSize, PageHandler onPage,
                                     QObject* parent)
    : QObject(parent), m_dataSource(std::move(dataSource)), m_folderId(std::move(folderId)), m_archive(archive),
      m_order(order), m_next(std::move(next)), m_pageSize(pageSize), m_onPage(std::move(onPage)),
      m_cancelled(std::make_shared<std::atomic<bool>>(false))
{}

SectionPageLoader::~SectionPageLoader()
{
    // A page whose read gives way is not read again, and the read under way stops at its next look
    // at the flag: the wait is short.
    m_cancelled->store(true);
    if (m_flight.valid())
        m_flight.wait();
}

SectionPageLoader::Result SectionPageLoader::ReadPage(std::shared_ptr<IDataSource> const& dataSource,
                                                      QString const& folderId, bool archive,
                                                      SectionPageOrder const& order, QString const& before, int size,
                                                      std::atomic<bool> const& cancelled)
{
    // The page can wait: its reads give way to the GUI thread, and a read cut short is made again;
    // a loader that is going away stops its read at once instead of holding up the screen that replaces it.
    Ambrel::YieldingReads yielding(cancelled);
    for (;;) {
        yielding.Clear();
        Result result;
        try {
            auto page = dataSource->GetChildrenPage(folderId, archive, before, size, order);
            if (!page)
                result.error = "the catalogue reads no pages";
            else
                result.page = std::move(*page);
        } catch (std::exception const& e) {
            result.error = e.what();
        }
        if (!yielding.Yielded() || cancelled.load())
            return result;
    }
}

void SectionPageLoader::Start()
{
    if (m_done || m_flight.valid())
        return;
    auto const dataSource = m_dataSource;
    QString const folderId = m_folderId;
    bool const archive = m_archive;
    SectionPageOrder const order = m_order;
    QString const before = m_next;
    int const size = m_pageSize;
    auto const cancelled = m_cancelled;
    m_flight = std::async(std::launch::async, [this, dataSource, folderId, archive, order, before, size, cancelled] {
        Result result = ReadPage(dataSource, folderId, archive, order, before, size, *cancelled);
        // Posted before the result is set: the handler's get() waits for the return. A loader that is
        // destroyed meanwhile waits for this task first and then drops the posted call.
        QMetaObject::invokeMethod(
            this, [this] { OnPageRead(); }, Qt::QueuedConnection);
        return result;
    });
}

bool SectionPageLoader::TakeResult(SectionPage& page)
{
    Result result = m_flight.get();
    if (!result.error.empty()) {
        LOG(ERROR) << "Tile grid: the rest of " << m_folderId.toStdString() << " could not be read: " << result.error;
        m_done = true;
        return false;
    }
    m_next = result.page.next;
    m_done = result.page.last;
    page = std::move(result.page);
    return true;
}

void SectionPageLoader::OnPageRead()
{
    // Finish took the page already.
    if (!m_flight.valid())
        return;
    SectionPage page;
    if (!TakeResult(page))
        return;
    m_onPage(std::move(page));
    Start();
}

std::vector<SectionPage> SectionPageLoader::Finish()
{
    std::vector<SectionPage> pages;
    if (m_flight.valid()) {
        SectionPage page;
        if (!TakeResult(page))
            ThrowUnread();
        pages.push_back(std::move(page));
    }
    if (m_done)
        return pages;
    // The caller waits for it: this read takes the catalogue before any background one.
    auto rest = m_dataSource->GetChildrenPage(m_folderId, m_archive, m_next, 0, m_order);
    m_done = true;
    if (!rest)
        ThrowUnread();
    pages.push_back(std::move(*rest));
    return pages;
}

void SectionPageLoader::ThrowUnread() const
{
    DataSourceReadException e;
    e << TagDescription("The rest of the section could not be read");
    BOOST_THROW_EXCEPTION(AddStack(e));
}

} // namespace Kelvor::Brisken
