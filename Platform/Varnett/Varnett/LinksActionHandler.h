#pragma once

#include "Varnett/AbstractHandler.h"

#include <QString>

#include <functional>

namespace Kelvor::App {

// Opens, when an action is triggered, the web address that the resolver gives for the link name
// in its "linkTag". Only http and https addresses are opened.
class LinksActionHandler : public AbstractHandler {
public:
    using Resolver = std::function<QString(QString const& linkName)>;
    using Opener = std::function<void(QString const& address)>;

    // Without an opener the system browser opens the address.
    explicit LinksActionHandler(Resolver resolver, Opener opener = {});
    void apply(QObject& object) override;

private:
    Resolver m_resolver;
    Opener m_opener;
};

} // namespace Kelvor::App
