/*
 * Answers each download request with a failure, built from the names given to Init and delivered
 * through a zero-delay timer.
 */
#include "BriskenUtil/HolidayIntervalGenerator/HolidayCalendarResource.h"

#include <QTimer>

#include <glog/logging.h>

namespace Kelvor::Util {

void HolidayCalendarResource::Init(QString const& name, QString const& type, QString const& kind)
{
    m_name = name;
    m_type = type;
    m_kind = kind;
}

void HolidayCalendarResource::SetDownloadHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void HolidayCalendarResource::StartDownload(bool)
{
    // The context object cancels the callback when the resource is destroyed, which keeps the
    // captured pointer valid. Names and handler are read when the timer fires, not when it is set.
    QTimer::singleShot(0, &m_context, [this] {
        Info info;
        info.error = QStringLiteral("Resource \"%1.%2\" (%3) cannot be downloaded: this build makes no network "
                                    "connections")
                         .arg(m_name, m_type, m_kind);
        LOG(WARNING) << info.error.toStdString();
        if (m_handler)
            m_handler(false, info);
    });
}

} // namespace Kelvor::Util
