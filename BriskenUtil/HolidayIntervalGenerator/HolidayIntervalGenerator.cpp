/*
 * Starts a download of the holiday calendar and, when it ends, groups the photos by it and hands
 * the albums to the caller's callback. GenerateHolidayAlbums creates a heap object that has no
 * other owner and returns; the download handler keeps the photos and the callback until the result
 * arrives, and the object then deletes itself.
 */
#include "BriskenUtil/HolidayIntervalGenerator/HolidayIntervalGenerator.h"

#include "BriskenUtil/HolidayIntervalGenerator/HolidayCalendar.h"
#include "BriskenUtil/HolidayIntervalGenerator/HolidayCalendarResource.h"
#include "BriskenUtil/HolidayIntervalGenerator/HolidayGrouping.h"
#include "Quolm/Application.h"
#include "Velmora/Exception.h"

#include <QObject>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Kelvor::Util {

namespace {

using Callback = std::function<void(std::vector<Brisken::Album> const&)>;

// The calendar being read and the download that brings it; deletes itself once the albums
// have been delivered.
class Impl : public QObject, public HolidayCalendarResource {
public:
    void OnDownloaded(bool success, Info const& info, std::vector<Brisken::DataModel> const& photos,
                      Callback const& callback)
    {
        // The callback runs inside this try as well, so an exception it throws is logged here and
        // goes no further.
        try {
            Deliver(success, info, photos, callback);
        } catch (std::exception const& e) {
            LOG(ERROR) << "Holiday albums could not be made: " << DescriptionOrDefault(e);
        } catch (...) {
            LOG(ERROR) << "Holiday albums could not be made: no error message";
        }
        // Deletion waits for the event loop because the object's own download handler is still
        // running at this point.
        deleteLater();
    }

private:
    void Deliver(bool success, Info const& info, std::vector<Brisken::DataModel> const& photos,
                 Callback const& callback)
    {
        m_path = (success ? info.GetFilePath() : HolidayCalendar::ShippedPath()).toStdString();
        // A boost::exception from reading is only logged: grouping goes on with whatever
        // m_calendar holds, so weekend albums can still be made.
        try {
            HolidayCalendar::Read(QString::fromStdString(m_path), App::Application::GetLookAndFeel()->locale(),
                                  m_calendar);
        } catch (boost::exception const&) {
            LOG(ERROR) << boost::current_exception_diagnostic_information();
        }
        callback(HolidayGrouping::MakeAlbums(photos, m_calendar));
    }

    std::string m_path;
    std::vector<HolidayEvent> m_calendar;
};

} // namespace

void GenerateHolidayAlbums(std::vector<Brisken::DataModel>&& photos, Callback callback)
{
    if (!callback)
        VELMORA_THROW(Core::CoreException, "GenerateHolidayAlbums needs a callback");

    auto* impl = new Impl;
    impl->Init(HolidayCalendar::CONFIG_NAME, QStringLiteral("json"), QStringLiteral("holidayEvents"));
    // Photos and callback are moved into the handler because this function returns before they are
    // used. The handler is set before the download starts, so no result can arrive without one.
    impl->SetDownloadHandler([impl, callback = std::move(callback),
                              photos = std::move(photos)](bool success, HolidayCalendarResource::Info const& info) {
        impl->OnDownloaded(success, info, photos, callback);
    });
    impl->StartDownload(false);
}

} // namespace Kelvor::Util
