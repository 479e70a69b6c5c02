#pragma once

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/FaceDataModel.h"

#include "Velmora/ioPath.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Kelvor::Brisken {

// Answers the album tiles' collage and the person tiles' face requests from the catalogue. An album
// with fewer than four remembered collage photos gets random ones of its photos, remembered from then on.
class PreviewDataController : public QObject {
    Q_OBJECT
public:
    // Catalogue writes gathered and made once, 500 ms after the last change.
    class WriteCache : public QTimer {
    public:
        static constexpr int FLUSH_DELAY_MS = 500;

        struct Comparer {
            bool operator()(DataModel const& left, DataModel const& right) const { return left.id < right.id; }
        };

        explicit WriteCache(IDataSource& dataSource);

        // The album's collage photos as the catalogue will hold them after the next flush.
        DataModels Get(QString const& albumId);
        void Forget(QString const& photoId);
        void Remember(QString const& albumId, DataModels const& photos);
        // Writes what is pending; the timer calls it 500 ms after the last change.
        void Flush();

    private:
        IDataSource& m_dataSource;
        std::set<QString> m_removeIds;
        std::map<QString, std::set<DataModel, Comparer>> m_addPhotos;
    };

    PreviewDataController(std::shared_ptr<IDataSource> dataSource, QObject* parent);
    ~PreviewDataController() override;

    WriteCache& GetWriteCache() const { return *m_writeCache; }

public slots:
    // Appends the collage photos' paths; the list holds at most four afterwards.
    void OnGetPathsForPreviewCollage(QString const& albumId, std::vector<ioPath>& paths);
    void OnGetDataForFacePreview(QString const& personId, FaceDataModel& face);

private:
    // Up to `wanted` random existing photos of the album that are not among `stored`.
    DataModels ChooseNew(QString const& albumId, DataModels const& stored, std::size_t wanted) const;
    static DataModels Pick(DataModels&& candidates, DataModels const& stored, std::size_t wanted);

    std::shared_ptr<IDataSource> m_dataSource;
    std::unique_ptr<WriteCache> m_writeCache;
};

} // namespace Kelvor::Brisken
