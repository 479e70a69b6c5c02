#pragma once

#include "BriskenDataSource/DataSource/SearchSourceImpl/ISearchBaseContainer.h"

#include "BriskenInt/DataModel.h"

#include <memory>

namespace Kelvor::Brisken {

// The carrier the search source fills for one call of the search store. The search text goes in
// unchanged: not trimmed, not lower-cased, not escaped (the store binds it).
class SearchIntermediary : public ISearchBaseContainer {
public:
    SearchIntermediary();
    ~SearchIntermediary() override;
    SearchIntermediary(SearchIntermediary const&) = delete;
    SearchIntermediary& operator=(SearchIntermediary const&) = delete;

    void AddData(QString const& id, QString const& name, int type, QString const& path, QDateTime const& dateTime,
                 unsigned long long fileSize, QDateTime const& importTime, unsigned long long geoId,
                 QString const& placeName, QString const& countryName) override;
    QString const& GetId() const override;
    QString GetSearchStr() const override;
    std::pair<QDateTime, QDateTime> const& GetSearchDates() const override;
    void SetSearchInfo(std::vector<SearchInfoRecord>&& records) override;

    void SetId(QString const& id);
    void SetData(DataModels const& items);
    DataModels const& GetData() const;
    void SetSearchStr(QString const& text);
    void SetSearchDates(QDateTime const& from, QDateTime const& to);
    std::vector<SearchInfoRecord> const& GetSearchInfo() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
