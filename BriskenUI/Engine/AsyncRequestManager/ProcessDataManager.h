#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IProcessDataManagerCallBack.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Kelvor::Brisken {

class IDataSource;

// The analysis kinds of the catalogue's processing queue, one bit each.
enum ProcessMode : int {
    ReadMetadata = 1,
    LoadImage = 2,
    CameraModel = 4,
    AutoTags = 8,
    Faces = 16,
    Quality = 32,
};

// Analyses the queued photos of the catalogue one at a time on a low-priority thread and stores
// camera models, automatic tags, similarity vectors and quality scores in batches, from a thread of the
// priority of the thread that made the manager. Nothing runs before SetReady hands over the model files.
class ProcessDataManager {
public:
    // Called on the worker thread whenever a stored batch leaves the worker with nothing to do.
    using IdleHandler = std::function<void()>;

    static std::unique_ptr<ProcessDataManager> Create(std::shared_ptr<IDataSource> const& source,
                                                      IProcessDataManagerCallBack* callback,
                                                      IdleHandler idle = IdleHandler());
    ~ProcessDataManager();
    ProcessDataManager(ProcessDataManager const&) = delete;
    ProcessDataManager& operator=(ProcessDataManager const&) = delete;

    // Reads a first batch of the catalogue's queue; nothing before SetReady.
    void Start();
    // The model files of the analyses; an empty path leaves its steps queued, and faces are analysed
    // only when both face models are given.
    struct ModelPaths {
        std::string tagger;
        std::string quality;
        std::string faceDetector;
        std::string faceRecognizer;
    };

    // Starts a fresh worker for these model files, stops the previous one and reads a first batch. When
    // the stored similar-photo groups were made by another kind of vectors than the tagger's, they are
    // dropped and their photos queued again first, in parts off the calling thread, and the first batch
    // is read after that; until then Start reads nothing.
    void SetReady(std::string const& taggerModelPath, std::string const& qualityModelPath);
    void SetReady(ModelPaths const& models);

    // The kind of the similarity vectors of a tagger model, kept with the stored groups (SetReady drops
    // the groups of another kind): the model file's name and listed hash. Throws for an unlisted file.
    static std::string SimilarityVersion(std::string const& tagger);

    class Impl;

private:
    ProcessDataManager(std::shared_ptr<IDataSource> const& source, IProcessDataManagerCallBack* callback,
                       IdleHandler idle);

    bool KeepsVersion(QString const& version) const;
    void FirstRead();
    void StopRegrouping();

    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<IDataSource> m_source;
    IProcessDataManagerCallBack* m_callback;
    IdleHandler m_idle;
    // The regrouping of SetReady, and whether the analysis still waits for it (for good when it failed).
    std::thread m_regroup;
    std::atomic<bool> m_regrouping{false};
    std::atomic<bool> m_stopRegrouping{false};
};

} // namespace Kelvor::Brisken
