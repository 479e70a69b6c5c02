#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IProcessDataManagerCallBack.h"

#include <functional>
#include <memory>
#include <string>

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

    // Starts a fresh worker for these model files, stops the previous one and reads a first batch.
    void SetReady(std::string const& taggerModelPath, std::string const& qualityModelPath);
    void SetReady(ModelPaths const& models);

    // The kind of the similarity vectors of a tagger model, kept with the stored groups (SetReady drops
    // the groups of another kind): the model file's name and listed hash. Throws for an unlisted file.
    static std::string SimilarityVersion(std::string const& tagger);

    class Impl;

private:
    ProcessDataManager(std::shared_ptr<IDataSource> const& source, IProcessDataManagerCallBack* callback,
                       IdleHandler idle);

    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<IDataSource> m_source;
    IProcessDataManagerCallBack* m_callback;
    IdleHandler m_idle;
};

} // namespace Kelvor::Brisken
