#pragma once

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>
#include <QStringList>

namespace Kelvor::Brisken::Test {

// Answers tour requests as the tour controller does: the first request of each tour shows it (the
// asker must wait), later ones find it shown.
class ProcessingTourAnswerer : public QObject {
    Q_OBJECT
public:
    ProcessingTourAnswerer()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::SHOW_DEMO, this,
                                                 SLOT(OnShowDemo(const QString&, bool&)), false);
    }

    QStringList asked;

public slots:
    void OnShowDemo(const QString& name, bool& approved)
    {
        approved = asked.contains(name);
        asked << name;
    }
};

} // namespace Kelvor::Brisken::Test
