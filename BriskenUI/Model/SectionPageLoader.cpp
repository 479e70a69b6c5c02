#include "BriskenUI/Model/SectionPageLoader.h"

#include "Oskelt/HandedOverRunnable.h"
#include "Oskelt/QueuedCall.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "BriskenDataSource/DataSource/IDataSource.h"

#include "DataBase/YieldingReads.h"

#include <glog/logging.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace Kelvor::Brisken {

namespace {

// The threads of the page reads. The application owns them, and its end waits for the reads still
// under way, those of destroyed loaders too.
QThreadPool& Readers()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        if (auto* const application = QCoreApplication::instance()) {
            pool = new QThreadPool(application);
        } else {
            static QThreadPool alone;
            pool = &alone;
        }
        pool->setMaxThreadCount(4);
    }
    return *pool;
}

} // namespace

struct SectionPageLoader::Flight {
    // Set when the loader is gone: the read stops at its next chance.
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable ended;
    // Null once the loader is gone; the page read is then dropped.
    SectionPageLoader* owner = nullptr;
    std::optional<Result> result;
};

SectionPageLoader::SectionPageLoader(std::shared_ptr<IDataSource> dataSource, QString folderId, bool archive,
                                     SectionPageOrder order, QString next, int pageSize, PageHandler onPage,
                                     QObject* parent)
    : QObject(parent), m_dataSource(std::move(dataSource)), m_folderId(std::move(folderId)), m_archive(archive),
      m_order(order), m_next(std::move(next)), m_pageSize(pageSize), m_onPage(std::move(onPage))
{}

SectionPageLoader::~SectionPageLoader()
{
    if (!m_flight)
        return;
    // The read gives up at its next chance and its page is dropped; a call it posted already is
    // removed with this object.
    std::lock_guard<std::mutex> lock(m_flight->mutex);
    m_flight->owner = nullptr;
    m_flight->stop.store(true);
}

bool SectionPageLoader::WaitForReads(int deadlineMs)
{
    return Readers().waitForDone(deadlineMs);
}

SectionPageLoader::Result SectionPageLoader::ReadPage(IDataSource const& dataSource, QString const& folderId,
                                                      bool archive, SectionPageOrder const& order,
                                                      QString const& before, int size, Flight const& flight)
{
    // The page can wait: its reads give way to the GUI thread, and a read cut short is made again
    // unless the loader is gone; a loader that goes away stops its read at once.
    Ambrel::YieldingReads yielding(flight.stop);
    for (;;) {
        yielding.Clear();
        Result result;
        if (flight.stop.load()) {
            result.error = "the load was stopped";
            return result;
        }
        try {
            auto page = dataSource.GetChildrenPage(folderId, archive, before, size, order);
            if (!page)
                result.error = "the catalogue reads no pages";
            else
                result.page = std::move(*page);
        } catch (std::exception const& e) {
            result.error = e.what();
        }
        if (!yielding.Yielded() || flight.stop.load())
            return result;
    }
}

void SectionPageLoader::Start()
{
    if (m_done || m_flight)
        return;
    auto const flight = std::make_shared<Flight>();
    flight->owner = this;
    m_flight = flight;
    // The read owns copies of all it needs, the data source too, so that it outlives the loader.
    Util::HandedOverRunnable::Start(Readers(), [flight, dataSource = m_dataSource, folderId = m_folderId,
                                                archive = m_archive, order = m_order, before = m_next,
                                                size = m_pageSize]() mutable {
        Result result = ReadPage(*dataSource, folderId, archive, order, before, size, *flight);
        {
            std::lock_guard<std::mutex> lock(flight->mutex);
            if (flight->owner) {
                flight->result = std::move(result);
                // The loader cannot be destroyed meanwhile: its destructor takes this lock.
                SectionPageLoader* const owner = flight->owner;
                Util::QueueCall(owner, [owner, flight] { owner->OnPageRead(flight); });
            }
        }
        flight->ended.notify_all();
        // A dropped page goes on this thread. The source may hold the last share of a catalogue that
        // was closed meanwhile, with its pixmaps: it is let go on the GUI thread.
        result = Result();
        if (auto* const application = QCoreApplication::instance())
            Util::QueueCall(application, [source = std::move(dataSource)] {});
    });
}

bool SectionPageLoader::TakeResult(SectionPage& page)
{
    Result result;
    {
        std::unique_lock<std::mutex> lock(m_flight->mutex);
        m_flight->ended.wait(lock, [this] { return m_flight->result.has_value(); });
        result = std::move(*m_flight->result);
    }
    m_flight.reset();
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

void SectionPageLoader::OnPageRead(std::shared_ptr<Flight> const& flight)
{
    // Finish took the page already.
    if (flight != m_flight)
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
    if (m_flight) {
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
