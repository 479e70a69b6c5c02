#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IDataSourceRequester.h"

#include <QString>

#include <functional>
#include <memory>

namespace Kelvor::Brisken {

class DataSourceRequesterImpl;

// Asks the data-source request manager over the bus and hands each answer to the callback given with
// the question. Destroying the client withdraws its questions.
class DataSourceRequester : public virtual IDataSourceRequester {
public:
    DataSourceRequester();
    ~DataSourceRequester() override;
    DataSourceRequester(DataSourceRequester const&) = delete;
    DataSourceRequester& operator=(DataSourceRequester const&) = delete;

    void RegisterDataSourceRequestChidrenCount(QString const& id, std::function<void(int)> callback);
    void RegisterDataSourceRequestDaysLeft(QString const& id, std::function<void(int)> callback);
    void RegisterDataSourceRequestIsChildOf(QString const& id, QString const& parentId,
                                            std::function<void(bool)> callback);
    void UnregisterDataSourceRequest();

    std::uint64_t GetId() const override { return m_id; }
    void SetChildrenCount(int count) override;
    void SetDaysLeft(int days) override;
    void SetIsChildOf(bool isChild) override;

private:
    std::unique_ptr<DataSourceRequesterImpl> m_emitter;
    std::uint64_t const m_id;
    std::function<void(int)> m_childrenCountCallback;
    std::function<void(int)> m_daysLeftCallback;
    std::function<void(bool)> m_isChildOfCallback;
};

} // namespace Kelvor::Brisken
