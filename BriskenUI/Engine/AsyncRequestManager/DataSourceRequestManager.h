#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/ICache.h"
#include "BriskenUI/Engine/AsyncRequestManager/IDataSourceRequester.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

class IDataSource;

// Answers the views' children-count, days-left and is-child-of questions on one worker thread and
// hands each answer to the asking client on the GUI thread; newest questions first.
class DataSourceRequestManager : public QObject, public virtual Ambrel::ICache {
    Q_OBJECT
public:
    enum class RequestType { ChildrenCount = 0, DaysLeft = 1, IsChildOf = 2 };

    // The manager belongs to `parent`; its thread runs when this returns.
    static Ambrel::ICache* Create(std::shared_ptr<IDataSource> const& dataSource, QObject* parent);

    ~DataSourceRequestManager() override;

    // Forgets every cached is-child-of answer.
    void Reset() override;

public slots:
    void OnIsChildOfCacheReset(const std::vector<std::pair<QString, std::vector<QString>>>& changes);
    void OnRegisterRequestChildrenCount(IDataSourceRequester* requester, const QString& id);
    void OnRegisterRequestDaysLeft(IDataSourceRequester* requester, const QString& id);
    void OnRegisterRequestIsChildOf(IDataSourceRequester* requester, const QString& id, const QString& parentId);
    void OnUnregisterRequest(IDataSourceRequester* requester);

private:
    DataSourceRequestManager(std::shared_ptr<IDataSource> const& dataSource, QObject* parent);

    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
