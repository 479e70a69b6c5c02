#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace Kelvor::Util {

// The downloadable copy of the holiday calendar. This build makes no network connections, so
// every download ends unsuccessfully, with a reason, and the caller falls back to the copy that
// ships with the application.
class HolidayCalendarResource {
public:
    // What a finished download tells: the downloaded file, or why there is none.
    struct Info {
        QString filePath;
        QString error;
        QString const& GetFilePath() const { return filePath; }
        QString const& GetError() const { return error; }
    };
    using Handler = std::function<void(bool success, Info const& info)>;

    virtual ~HolidayCalendarResource() = default;

    void Init(QString const& name, QString const& type, QString const& kind);
    void SetDownloadHandler(Handler handler);
    // Returns at once; the handler is called once, from the event loop of the calling thread.
    // Nothing is called if the resource is destroyed first.
    void StartDownload(bool force);

private:
    QObject m_context;
    QString m_name;
    QString m_type;
    QString m_kind;
    Handler m_handler;
};

} // namespace Kelvor::Util
