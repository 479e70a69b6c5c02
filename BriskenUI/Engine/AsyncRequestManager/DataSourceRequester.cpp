/*
 * Turns questions about an id into signals on the emitter, and the answers into callback calls.
 * Each Register method stores its callback and then emits; the matching Set method runs it later.
 * There is one callback per kind of question, so asking again replaces the earlier one, whichever
 * id it was for.
 */
#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequester.h"

#include "BriskenUI/Engine/AsyncRequestManager/DataSourceRequesterImpl.h"
#include "BriskenUI/Engine/AsyncRequestManager/RequestId.h"

namespace Kelvor::Brisken {

DataSourceRequester::DataSourceRequester()
    : m_emitter(std::make_unique<DataSourceRequesterImpl>()), m_id(GenerateRequestId())
{}

DataSourceRequester::~DataSourceRequester()
{
    // Runs while the emitter and the callbacks still exist, since members are destroyed after this
    // body.
    UnregisterDataSourceRequest();
}

void DataSourceRequester::RegisterDataSourceRequestChidrenCount(QString const& id, std::function<void(int)> callback)
{
    // Stored before the signal goes out: an answer that arrives during the emit already finds the
    // new callback.
    m_childrenCountCallback = std::move(callback);
    emit m_emitter->registerDataSourceRequestChidrenCount(this, id);
}

void DataSourceRequester::RegisterDataSourceRequestDaysLeft(QString const& id, std::function<void(int)> callback)
{
    m_daysLeftCallback = std::move(callback);
    emit m_emitter->registerDataSourceRequestDaysLeft(this, id);
}

void DataSourceRequester::RegisterDataSourceRequestIsChildOf(QString const& id, QString const& parentId,
                                                             std::function<void(bool)> callback)
{
    m_isChildOfCallback = std::move(callback);
    emit m_emitter->registerDataSourceRequestIsChildOf(this, id, parentId);
}

void DataSourceRequester::UnregisterDataSourceRequest()
{
    // The callbacks stay stored; this just sends the signal with this requester's pointer.
    emit m_emitter->unregisterDataSourceRequest(this);
}

void DataSourceRequester::SetChildrenCount(int count)
{
    // A copy runs, so that the callback may end this requester.
    if (auto const callback = m_childrenCountCallback)
        callback(count);
}

void DataSourceRequester::SetDaysLeft(int days)
{
    // A copy runs, so that the callback may end this requester.
    if (auto const callback = m_daysLeftCallback)
        callback(days);
}

void DataSourceRequester::SetIsChildOf(bool isChild)
{
    // A copy runs, so that the callback may end this requester.
    if (auto const callback = m_isChildOfCallback)
        callback(isChild);
}

} // namespace Kelvor::Brisken
