#pragma once

#include "BriskenDataSource/DataSource/DataSourceImpl/DataSourceDataBase.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Kelvor::Brisken {

// The catalogue tree source as the routing data source holds it: tags and the tags folder read with
// localized names, the unordered-photos folder and the archive counted and listed as computed folders.
class DataSourceDataBaseSpecial : public DataSourceDataBase {
public:
    // Remembers per id whether the item is a tag (its first parent is the tags folder). Shared by
    // the user interface and the workers, so its map is locked.
    class TagsCache {
    public:
        explicit TagsCache(DataSourceDataBaseSpecial const& source);
        bool IsTag(QString const& id) const;

    private:
        DataSourceDataBaseSpecial const& m_source;
        mutable std::mutex m_mutex;
        mutable std::map<QString, bool> m_answers;
    };

    // Remembers each count with the catalogue's change stamp at the time of its read, so that a count
    // is read again only after something in the catalogue changed (on this connection or another).
    class CountCache {
    public:
        std::optional<int> Find(QString const& id, QString const& stamp) const;
        void Keep(QString const& id, QString const& stamp, int count);

    private:
        mutable std::mutex m_mutex;
        std::map<QString, std::pair<QString, int>> m_counts;
    };

    static std::unique_ptr<IDataSource> Create(std::unique_ptr<DataBaseImpl>&& store, IDataSourceEventHandler& handler);
    DataSourceDataBaseSpecial(std::unique_ptr<DataBaseImpl>&& store, IDataSourceEventHandler& handler);
    ~DataSourceDataBaseSpecial() override;

    using DataSourceDataBase::GetData;
    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildrenWithGeo(QString const& id, bool archive) const override;
    AttributeMap GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                        bool archive) const override;
    DataModel GetData(QString const& id) const override;
    int GetChildrenCount(QString const& id) const override;

private:
    QString ChangeStamp() const;
    int ReadChildrenCount(QString const& id) const;

    std::unique_ptr<TagsCache> m_tagsCache;
    std::unique_ptr<CountCache> m_countCache;
};

} // namespace Kelvor::Brisken
