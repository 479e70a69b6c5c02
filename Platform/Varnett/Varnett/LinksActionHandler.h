#pragma once

#include "Varnett/AbstractHandler.h"

#include <QString>

class QAction;

#include <functional>

namespace Kelvor::App {

// Opens, when an action is triggered, the web address that the resolver gives for the link name
// in its "linkTag". Only http and https addresses are opened; an action without one is handed to
// `unavailable`, and one whose address no browser opened to `notOpened`: each tells the person.
class LinksActionHandler : public AbstractHandler {
public:
    using Resolver = std::function<QString(QString const& linkName)>;
    // Whether a browser took the address.
    using Opener = std::function<bool(QString const& address)>;
    using Unavailable = std::function<void(QAction& action)>;
    using NotOpened = std::function<void(QAction& action, QString const& address)>;

    // Without an opener the system browser opens the address.
    explicit LinksActionHandler(Resolver resolver, Opener opener = {}, Unavailable unavailable = {},
                                NotOpened notOpened = {});
    void apply(QObject& object) override;

private:
    Resolver m_resolver;
    Opener m_opener;
    Unavailable m_unavailable;
    NotOpened m_notOpened;
};

} // namespace Kelvor::App
