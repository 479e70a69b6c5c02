/*
 * Holds the signals apart from the requester, which can then emit without being declared a
 * Q_OBJECT itself. Each signal carries the requester as a plain pointer that transfers no
 * ownership.
 */
#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IDataSourceRequester.h"

#include <QObject>
#include <QString>

namespace Kelvor::Brisken {

// The bus signals of one DataSourceRequester.
class DataSourceRequesterImpl : public QObject {
    Q_OBJECT
public:
    DataSourceRequesterImpl();

signals:
    void registerDataSourceRequestChidrenCount(IDataSourceRequester* requester, const QString& id);
    void registerDataSourceRequestDaysLeft(IDataSourceRequester* requester, const QString& id);
    void registerDataSourceRequestIsChildOf(IDataSourceRequester* requester, const QString& id,
                                            const QString& parentId);
    void unregisterDataSourceRequest(IDataSourceRequester* requester);
};

} // namespace Kelvor::Brisken
