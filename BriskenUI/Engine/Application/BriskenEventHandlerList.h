#pragma once

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/IBriskenEventHandler.h"

#include <QObject>

#include <memory>

namespace Kelvor::Brisken {

// The workspace's one list of event handlers: every event emitted on "BRISKEN_NOTIFY" is handed to
// each registered handler in registration order, before the emit returns.
class BriskenEventHandlerList : public QObject {
    Q_OBJECT
public:
    explicit BriskenEventHandlerList(QObject* parent);
    ~BriskenEventHandlerList() override;

public slots:
    void OnNotify(BriskenEvent& event);
    void AddHandler(IBriskenEventHandler* handler);
    void DeleteHandler(IBriskenEventHandler* handler);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
