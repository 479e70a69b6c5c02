#pragma once

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/DataModel.h"
#include "BriskenInt/FaceDataModel.h"

#include "Velmora/ioPath.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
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

signals:
    // Photos of the album's collage were found after its tile asked; the tile asks again to show them.
    void collageFound(const QString& albumId);

public slots:
    // Appends the collage photos' paths; the list holds at most four afterwards.
    void OnGetPathsForPreviewCollage(QString const& albumId, std::vector<ioPath>& paths);
    void OnGetDataForFacePreview(QString const& personId, FaceDataModel& face);

private:
    // Up to `wanted` random existing photos of the album that are not among `stored`.
    DataModels ChooseNew(QString const& albumId, DataModels const& stored, std::size_t wanted);
    static DataModels Pick(DataModels&& candidates, DataModels const& stored, std::size_t wanted);
    // True for an album of no more members than are read on the spot.
    bool Small(QString const& albumId) const;
    // Draws the sample of a larger album off the GUI thread; OnSampled remembers the choice.
    void SampleLater(QString const& albumId, DataModels const& stored, std::size_t wanted, int sampled);
    void OnSampled(QString const& albumId, DataModels const& stored, std::size_t wanted, DataModels const& chosen,
                   bool whole);
    // Looks through every photo of a large album for the ones that its sample missed, off the GUI thread.
    void SearchWholeAlbum(QString const& albumId, DataModels const& stored, DataModels const& chosen,
                          std::size_t wanted);
    void StartSearches();
    void OnWholeAlbumSearched(QString const& albumId, DataModels const& found);

    struct Search {
        QString albumId;
        // The photos the collage has or was given already.
        DataModels known;
        std::size_t more = 0;
    };

    std::shared_ptr<IDataSource> m_dataSource;
    std::unique_ptr<WriteCache> m_writeCache;
    // The albums being looked through, one at a time.
    std::set<QString> m_searched;
    // The albums whose sample is being drawn off the GUI thread.
    std::set<QString> m_sampling;
    std::vector<Search> m_pendingSearches;
    QTimer m_searchDelay;
    QThreadPool m_searches;
};

} // namespace Kelvor::Brisken
