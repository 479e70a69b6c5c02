/*
 * Listens on two bus channels and keeps each list of items it receives, one entry per emission, so
 * that a test can compare what was announced before a change with what was reported after it.
 * Recording starts with construction; earlier messages are missed.
 */
#pragma once

#include "BriskenInt/DataModel.h"
#include "BriskenInt/IObjectsConnectorID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QObject>

#include <vector>

namespace Kelvor::Brisken::Test {

// Records what the bus carries on the before-update and update channels of changed files.
class DataUpdateRecorder : public QObject {
    Q_OBJECT
public:
    DataUpdateRecorder()
    {
        using Util::ObjectsConnector;
        // The argument type must be spelled as in the slot's declaration, because Qt matches slots
        // by signature text.
        ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::BEFORE_DATA_UPDATED, this,
                                           SLOT(OnBeforeDataUpdated(const DataModels&)), false);
        ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::DATA_UPDATED, this,
                                           SLOT(OnDataUpdated(const DataModels&)), false);
    }

    std::vector<DataModels> before;
    std::vector<DataModels> after;

public slots:
    void OnBeforeDataUpdated(const DataModels& items) { before.push_back(items); }
    void OnDataUpdated(const DataModels& items) { after.push_back(items); }
};

} // namespace Kelvor::Brisken::Test
