#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <vector>

namespace Kelvor::Brisken::Test {

// Takes the place of the desktop's handler of file addresses while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }

    std::vector<QUrl> opened;

public slots:
    void Open(QUrl const& url) { opened.push_back(url); }
};

} // namespace Kelvor::Brisken::Test
