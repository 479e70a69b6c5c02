#pragma once

#include "Lusko/DefaultProtocolEvents.h"

#include <QString>

namespace Kelvor::PhotoIPC {

// Receiver of the photo commands as well as the general messages; every slot does nothing by default.
class PhotoProtocolEventsHandler : public App::DefaultProtocolEvents {
public:
    ~PhotoProtocolEventsHandler() override = default;

    virtual void OnOpenFile(QString const&) {}
    virtual void OnFileOpened(QString const&) {}
    virtual void OnFileSaved(QString const&) {}
    virtual void OnRemoveGPSInfo(QString const&) {}
};

} // namespace Kelvor::PhotoIPC
