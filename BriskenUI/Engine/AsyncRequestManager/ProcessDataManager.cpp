#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "BriskenUI/Engine/AsyncRequestManager/FaceRecognitionManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/SourceQuality.h"

#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"

#include "BriskenDataSource/DataSource/IDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/DatabaseArtifact/Migration/VocabularyConfig.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/PhotoMetadata.h"
#include "BriskenUtil/Util/Resource.h"
#include "BriskenUtil/Util/SimilarDataManager.h"

#include "AmbrelInt/LifoQueue.h"
#include "AmbrelInt/ThreadWorker.h"
#include "DataBase/ReadRelay.h"
#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmt.h"
#include "Fetchwell/Fetchwell.h"
#include "Hastrel/CoreManager.h"
#include "Oskelt/FunctorExecutionForwarder.h"
#include "Velmora/Exception.h"
#include "Velmora/Interruption.h"
#include "Velmora/ModelManifest.h"

#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace Kelvor::Brisken {
namespace {

// The kind of the tagger's similarity vectors; none without a tagger or for one that is not listed.
std::optional<QString> SimilarityVersionOf(std::string const& tagger)
{
    if (tagger.empty())
        return std::nullopt;
    try {
        return QString::fromStdString(ProcessDataManager::SimilarityVersion(tagger));
    } catch (std::exception const& e) {
        LOG(ERROR) << "The version of the similar-photo groups cannot be kept: " << e.what();
        return std::nullopt;
    }
}

// The colour values at the end of the tagger's similarity vectors, as its manifest entry names them (an
// image signature's); none for a network's, or for a tagger that is not listed (which the model runner
// would not have read).
std::size_t ColourValuesOf(std::string const& tagger)
{
    std::string values;
    try {
        values = Core::ModelManifest::Find(ioPath(tagger)).Option("colourValues", "0");
    } catch (Core::CoreException const&) {
        return 0;
    }
    std::size_t used = 0;
    unsigned long const count = std::stoul(values, &used);
    if (used != values.size())
        throw std::invalid_argument("The tagger's colour values are not a count: " + values);
    return count;
}

// Tries of the regrouping, each going on where the one before stopped and waiting for the catalogue's
// write lock as long as any write does.
constexpr int REGROUP_ATTEMPTS = 4;

// Stored groups whose centres another model (or other signature parameters) made never match this
// model's vectors: the store then queues their photos again, in parts, before the first read of the
// queue. True once the catalogue keeps the version; false when stopped or when it could not be written.
bool KeepSimilarityVersion(IDataSource& source, QString const& version, std::function<bool()> const& stopped)
{
    for (int attempt = 1; attempt <= REGROUP_ATTEMPTS; ++attempt) {
        try {
            if (source.KeepSignatureVersion(version, stopped))
                LOG(INFO) << "Similar photos were grouped with another model; their photos are analysed again for "
                          << version.toStdString();
            return !stopped();
        } catch (std::exception const& e) {
            if (attempt == REGROUP_ATTEMPTS)
                LOG(ERROR) << "The similar photos grouped with another model cannot be dropped, so the analysis "
                              "waits for the next start: "
                           << e.what();
        }
        if (stopped())
            return false;
    }
    return false;
}

constexpr int FIRST_BATCH = 10;
constexpr int REFILL_BATCH = 1000;
constexpr int MIN_READ_STEP = 100;
constexpr auto WRITE_INTERVAL = std::chrono::microseconds(10000000);
constexpr int KNOWN_MODES = ReadMetadata | LoadImage | CameraModel | AutoTags | Faces | Quality;
// The steps that run on the photo's frame.
constexpr int FRAME_STEPS = AutoTags | Faces | Quality;
constexpr DataAttributeId CAMERA_MODEL_ATTRIBUTE = 4;
constexpr DataAttributeId QUALITY_ATTRIBUTE = 6;

struct ThreadWorkerResult {
    QString id;
    int mode = 0;
    ioPath path;
    std::uint64_t fileSize = 0;
    std::int64_t fileTime = 0;
    // The bits whose step ran to its end; only these leave the catalogue's queue.
    int done = 0;
    bool missing = false;
    QString cameraModel;
    std::vector<QString> tags;
    std::vector<float> similarity;
    std::vector<FaceDataModel> faces;
    // Empty for a photo whose quality step is done without a score.
    std::optional<double> quality;
};

// The tools that the steps of one item use, copied out of the slots under their mutex.
struct Tools {
    SP<Proc::IOneInputEffectVideo> tagger;
    SP<Proc::IOneInputEffectVideo> quality;
    SP<Proc::IOneInputEffectVideo> faceDetector;
    SP<IFaceRecognitionManager> faceRecognizer;
    // False on a catalogue without face tables, whose face step is done without running.
    bool keepsFaces = true;
};

std::vector<std::string> ReadVocabulary()
{
    std::vector<std::string> vocabulary;
    DatabaseMigration::VocabularyConfig config(FromQString(Util::Resource::GetName(Util::Resource::AutoTag)));
    config.Parse([&vocabulary](Core::Property const& entry) {
        vocabulary.push_back(entry.GetName());
        return false;
    });
    return vocabulary;
}

SP<Proc::IOneInputEffectVideo> CreateEffect(std::string const& classId, Proc::Settings const& settings)
{
    auto effect =
        Core::CoreManager::Instance().GetEffectFactory()->CreateOneInput(classId, Proc::ImplNames::DEFAULT, {});
    effect->SetSettings(settings);
    return effect;
}

} // namespace

class ProcessDataManager::Impl final : public QObject,
                                       private Ambrel::ThreadWorker<ProcessQueueItem, ThreadWorkerResult> {
public:
    Impl(std::shared_ptr<IDataSource> const& source, IProcessDataManagerCallBack* callback, ModelPaths const& models,
         IdleHandler idle)
        : ThreadWorker("Process data"), m_source(source), m_callback(callback), m_models(models),
          m_loader(m_timer, BlackPad()), m_idle(std::move(idle))
    {
        MarkRead();
        WaitForStart(Priority::Low);
    }
    // A step in progress stops after its current part (see Work), so that a worker that a busy system
    // leaves without a processor does not hold up the end of the program.
    ~Impl() override
    {
        m_stopping = true;
        WaitForStop();
    }

    // A read from outside begins a new round: items left with unfinished bits are tried again.
    void Start()
    {
        {
            std::lock_guard<std::mutex> tools(m_toolsMutex);
            m_tried.clear();
            m_after = 0;
            m_wroteSincePass = false;
        }
        Read(FIRST_BATCH);
    }

    // `yielding`: the read is the worker's own, which gives way to the interface's reads.
    // The queue is read on from the entry after the last one looked at in this round, in steps of the
    // same size, so a read costs the same however many entries were parked or tried before it.
    void Read(int count, bool yielding = false)
    {
        if (IsReady())
            return;
        std::lock_guard<std::mutex> tools(m_toolsMutex);
        DecideFaces();
        int const step = std::max(count, MIN_READ_STEP);
        int queued = 0;
        while (queued < count) {
            auto items = ReadQueue(m_after, step, yielding);
            for (auto& item : items) {
                if (queued == count)
                    break;
                m_after = item.position;
                if (Take(std::move(item)))
                    ++queued;
            }
            if (static_cast<int>(items.size()) == step)
                continue;
            // The end of the queue. A write since this pass began may have put entries back behind the
            // place reached (kinds asked for again, a freed place taken again) and files may be back, so
            // after one the queue is looked through once more from its start; a pass without one ends
            // the round.
            if (queued == count || !m_wroteSincePass)
                break;
            m_after = 0;
            m_wroteSincePass = false;
        }
        MarkRead();
    }

private:
    // A read of the queue that gives way is cut short whenever another thread waits for the catalogue,
    // and is then made again; so the worker never holds up a click. The worker runs only on idle
    // processors, so its reads are made by the relay, which runs with the priority of the interface:
    // a read of the worker's own would keep the connection whenever the worker is not given a processor.
    std::vector<ProcessQueueItem> ReadQueue(std::int64_t after, int limit, bool yielding) const
    {
        if (!yielding)
            return m_source->GetProcessQueueAfter(after, limit);
        std::vector<ProcessQueueItem> items;
        m_relay.Run([&] { items = m_source->GetProcessQueueAfter(after, limit); });
        return items;
    }

    static std::chrono::microseconds Now()
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    // Set by reads on either thread and looked at by the worker.
    void MarkRead() { m_lastRead = Now().count(); }

    static Proc::SettingsColorspaceConverter BlackPad()
    {
        Proc::SettingsColorspaceConverter conversion;
        conversion.SetPadColor(0, 0, 0);
        return conversion;
    }

    // Under the tools mutex. Decided once, from the catalogue's schema, before any item is taken: a
    // catalogue without face tables keeps no faces, so its face step has nothing to do and counts as
    // done for every photo alike, whatever order the photos are analysed in.
    void DecideFaces()
    {
        if (!m_keepsFaces)
            m_keepsFaces = m_source->KeepsFaces();
    }

    // Under the tools mutex. Queues the entry for the worker unless it is to be skipped; true when queued.
    bool Take(ProcessQueueItem&& item)
    {
        if (!Admit(item))
            return false;
        PrepareTools(item.mode);
        item.mode &= AvailableBits();
        if ((item.mode & ~LoadImage) == 0) {
            m_tried[item.id] = item.mode;
            return false;
        }
        {
            std::lock_guard<std::mutex> queue(QueueMutex());
            if (!m_inWork.insert(item.id).second)
                return false;
        }
        Enqueue(std::make_unique<ProcessQueueItem>(std::move(item)));
        return true;
    }

    // Parked items wait for their file or a change of the item; tried ones for the next round, unless
    // bits were queued for them since (a photo that joined a group of similar photos is queued again for
    // its quality). A parked item keeps the bits that were taken into work, so the queue's entry is
    // compared by those: the bits of no step (the catalogue queues everything as -1) are no change of the
    // item. Queued bits only add up, so an item is tried again at most once per bit in a round.
    bool Admit(ProcessQueueItem const& item)
    {
        if (auto const tried = m_tried.find(item.id); tried != m_tried.end()) {
            if ((item.mode & AvailableBits()) == tried->second)
                return false;
            m_tried.erase(tried);
        }
        auto const parked = m_parked.find(item.id);
        if (parked == m_parked.end())
            return true;
        bool const same = parked->second.path == item.path && parked->second.mode == (item.mode & AvailableBits());
        if (same && !item.path.exists())
            return false;
        m_parked.erase(parked);
        return true;
    }

    // Under the tools mutex.
    int AvailableBits() const
    {
        int bits = ReadMetadata | LoadImage | CameraModel;
        if (m_tagger)
            bits |= AutoTags;
        if (m_quality)
            bits |= Quality;
        if (!KeepsFaces() || (m_faceDetector && m_faceRecognizer))
            bits |= Faces;
        return bits;
    }

    // Under the tools mutex. A step whose model was not given gets no tool, so its bit stays queued; so
    // does a step whose tool could not be made, which is tried again only once the queue has run empty,
    // and not for every photo read meanwhile.
    void PrepareTools(int mode)
    {
        if ((mode & AutoTags) != 0 && !m_models.tagger.empty() && !m_failedTools.tagger) {
            FillTagTable();
            if (!m_tagger)
                CreateTagger();
        }
        if ((mode & Quality) != 0 && !m_quality && !m_models.quality.empty() && !m_failedTools.quality)
            CreateQuality();
        if ((mode & Faces) != 0 && KeepsFaces() && !m_faceDetector && !m_failedTools.faces)
            CreateFaceTools();
    }

    // Under the tools mutex.
    bool KeepsFaces() const { return m_keepsFaces.value_or(true); }

    void FillTagTable()
    {
        if (!m_tagTable.empty())
            return;
        for (auto const& tag : m_source->GetChildDataSimple(SystemID::TagsAuto, false))
            m_tagTable.emplace(tag.name, std::make_pair(tag.id, QString()));
    }

    // A vocabulary that cannot be read fails the tagger as its model does.
    void CreateTagger()
    {
        try {
            m_tagger.reset();
            auto const vocabulary = ReadVocabulary();
            // No input shape: the runner takes the frame's own 1 x 256 x 256, which a shape of the single
            // value 68 could not hold, so every photo's tagging would fail.
            m_tagger = CreateEffect(Proc::SettingsEffectAutoTagger::CLASS_ID,
                                    Proc::SettingsEffectAutoTagger(256, 256, 1, m_models.tagger, vocabulary));
            if (!m_similar)
                m_similar = SimilarDataManager::Create(m_source, m_source, ColourValuesOf(m_models.tagger));
        } catch (std::exception const& e) {
            LOG(ERROR) << "The tagger cannot be made, automatic tags stay queued: " << e.what();
            m_tagger.reset();
            m_failedTools.tagger = true;
        }
    }

    void CreateQuality()
    {
        try {
            Proc::SettingsEffectImageQualityAssessment settings;
            settings.width = 224;
            settings.height = 224;
            settings.channels = 3;
            settings.modelPath = m_models.quality;
            m_quality = CreateEffect(Proc::SettingsEffectImageQualityAssessment::CLASS_ID, settings);
        } catch (std::exception const& e) {
            LOG(ERROR) << "The quality tool cannot be made, quality scores stay queued: " << e.what();
            m_quality.reset();
            m_failedTools.quality = true;
        }
    }

    // Faces are analysed only when both models were given; without them the bit stays queued.
    void CreateFaceTools()
    {
        if (m_models.faceDetector.empty() || m_models.faceRecognizer.empty())
            return;
        try {
            m_faceDetector = CreateEffect(Proc::SettingsEffectFaceDetection::CLASS_ID,
                                          Proc::SettingsEffectFaceDetection(m_models.faceDetector));
            m_faceRecognizer = FaceRecognitionManager::Create(m_source, m_models.faceRecognizer);
        } catch (std::exception const& e) {
            LOG(ERROR) << "The face tools cannot be made, faces stay queued: " << e.what();
            m_faceDetector.reset();
            m_faceRecognizer.reset();
            m_failedTools.faces = true;
        }
    }

    void EnqueueImpl(std::unique_ptr<ProcessQueueItem>&& record) const override { m_queue.Push(std::move(record)); }
    void DequeueImpl(std::unique_ptr<ProcessQueueItem>& record) const override { m_queue.Pop(record); }
    void ResetImpl() const override { m_queue.Clear(); }
    bool IsReadyImpl() const override { return !m_queue.Empty(); }

    Tools CopyTools() const
    {
        std::lock_guard<std::mutex> tools(m_toolsMutex);
        return Tools{m_tagger, m_quality, m_faceDetector, m_faceRecognizer, KeepsFaces()};
    }

    ThreadWorkerResult Work(ProcessQueueItem const& item) const override
    {
        ThreadWorkerResult result;
        result.id = item.id;
        result.mode = item.mode;
        result.path = item.path;
        result.fileSize = item.fileSize;
        result.fileTime = item.fileTime;
        if (item.path.empty() || !item.path.exists()) {
            result.missing = true;
            return result;
        }
        Core::InterruptibleWork interruptible(m_stopping);
        try {
            RunSteps(CopyTools(), result);
        } catch (std::exception const& e) {
            if (!interruptible.Interrupted())
                LOG(ERROR) << e.what();
        } catch (...) {
            LOG(ERROR) << "Unknown exception on data processing";
        }
        // The manager is stopping: what the item's steps made is dropped, and the item stays queued for
        // the next start.
        if (interruptible.Interrupted()) {
            VLOG(30) << result.path.utf8string() << " left queued: the analysis stopped";
            result.done = 0;
        }
        return result;
    }

    void RunSteps(Tools const& tools, ThreadWorkerResult& result) const
    {
        SP<Proc::IImageMetadata> metadata;
        SP<Proc::IDataVideo> frame;
        try {
            ReadPhoto(result, metadata, frame);
        } catch (Core::WorkInterrupted const&) {
            throw;
        } catch (std::exception const& e) {
            // The file itself cannot be read or decoded, and a later try would fail alike: its analysis
            // ends here and the item is stored as analysed, so it is neither decoded nor logged again.
            // Steps without a tool were never taken and stay queued.
            LOG(ERROR) << e.what();
            result.done = result.mode;
            return;
        }
        if ((result.mode & CameraModel) != 0) {
            if (metadata)
                result.cameraModel = Util::GetCameraModel(metadata);
            result.done |= CameraModel;
        }
        // The faces of the photo are looked for beside its tagging and scoring: the steps only read the frame
        // and each has its own tool. What they give is kept as if they had run one after the other (tags,
        // faces, quality): a step that fails drops the results of the steps after it. The future waits for the
        // faces in its destructor, so on every way out no step outlives the tools it uses.
        if ((result.mode & Faces) != 0 && !tools.keepsFaces)
            result.done |= Faces;
        std::future<FoundFaces> faces;
        if ((result.mode & Faces) != 0 && tools.keepsFaces && tools.faceDetector && tools.faceRecognizer)
            faces = std::async(std::launch::async, [this, &tools, frame]() mutable {
                Core::InterruptibleWork interruptible(m_stopping);
                return FindFaces(*tools.faceDetector, *tools.faceRecognizer, frame);
            });
        Core::CheckInterruption();
        if ((result.mode & AutoTags) != 0 && tools.tagger)
            RunTagger(*tools.tagger, frame, result);
        Core::CheckInterruption();
        bool scored = false;
        std::optional<double> quality;
        std::exception_ptr qualityFailure;
        try {
            if ((result.mode & Quality) != 0 && tools.quality) {
                quality = QualityScore(*tools.quality, frame, result.path, metadata,
                                       [this](std::function<void()> const& read) { m_relay.RunOnce(read); });
                scored = true;
            }
        } catch (Core::WorkInterrupted const&) {
            qualityFailure = std::current_exception();
        } catch (std::exception const& e) {
            if (ScoresAnOrdinaryFrame(*tools.quality)) {
                // The photo itself cannot be scored (one pixel thin, say): a later try would fail alike.
                LOG(WARNING) << result.path.utf8string()
                             << " cannot be scored, its quality step is done without a score: " << e.what();
                scored = true;
            } else {
                qualityFailure = std::current_exception();
            }
        } catch (...) {
            qualityFailure = std::current_exception();
        }
        if (faces.valid()) {
            auto const found = faces.get();
            result.faces.reserve(found.size());
            for (auto const& face : found)
                result.faces.emplace_back(result.id, result.path, face.first, face.second, -1, -1, QString());
            result.done |= Faces;
        }
        if (qualityFailure)
            std::rethrow_exception(qualityFailure);
        if (scored) {
            result.quality = quality;
            result.done |= Quality;
        }
    }

    void ReadPhoto(ThreadWorkerResult& result, SP<Proc::IImageMetadata>& metadata, SP<Proc::IDataVideo>& frame) const
    {
        if ((result.mode & ReadMetadata) != 0) {
            metadata = Util::GetMetadata(result.path);
            result.done |= ReadMetadata;
        }
        // A step left queued after an earlier round loaded the photo comes without the image's bit: the
        // photo is loaded for it all the same, never run on an empty frame.
        if ((result.mode & (LoadImage | FRAME_STEPS)) == 0)
            return;
        if (!metadata)
            metadata = Util::GetMetadata(result.path);
        // The decode holds a share of the decode budget, which the interface's own decodes (a shown photo,
        // a batch edit) wait for when it is spent: it runs on the relay, at the interface's priority, or
        // a processor kept busy by other programs would hold them up until the worker is given one.
        SP<Conf::IFormatCodecVideo const> format;
        m_relay.RunOnce([&] { frame = m_loader.LoadFrame(SP<Proc::IDataVideo>(), result.path, format, metadata); });
        // Also when not asked for: the load a group of similar photos queues with the quality of its
        // members is met by this one, and no load is left queued alone.
        result.done |= LoadImage;
    }

    // Whether the quality tool scores a small frame with some texture; when it does, a photo it fails on
    // is at fault itself. Asked once per worker, on the worker thread.
    bool ScoresAnOrdinaryFrame(Proc::IOneInputEffectVideo& quality) const
    {
        if (m_qualityScoresOrdinaryFrames)
            return *m_qualityScoresOrdinaryFrames;
        try {
            auto frame = OrdinaryFrame();
            quality.Process(frame);
            m_qualityScoresOrdinaryFrames = true;
        } catch (Core::WorkInterrupted const&) {
            // The manager is ending: nothing was learnt of the tool.
            throw;
        } catch (std::exception const& e) {
            LOG(ERROR) << "The quality step fails on an ordinary frame as well: " << e.what();
            m_qualityScoresOrdinaryFrames = false;
        }
        return *m_qualityScoresOrdinaryFrames;
    }

    static SP<Proc::IDataVideo> OrdinaryFrame()
    {
        constexpr std::uint32_t SIDE = 96;
        Conf::FrameInfo info;
        info.width = SIDE;
        info.height = SIDE;
        info.aspectNumerator = 1;
        info.aspectDenominator = 1;
        auto frame = Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(PIX_FMT_RGBA, info);
        Proc::Plane const plane = frame->GetPlane(0);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < static_cast<int>(SIDE); ++x) {
                auto* pixel = plane.GetOffsetPtr(x, y);
                pixel[0] = static_cast<std::uint8_t>((x * 37) ^ (y * 11));
                pixel[1] = static_cast<std::uint8_t>(x * 3 + y * 5);
                pixel[2] = static_cast<std::uint8_t>((x * y) >> 3);
                pixel[3] = 255;
            }
        return frame;
    }

    static void RunTagger(Proc::IOneInputEffectVideo& tagger, SP<Proc::IDataVideo>& frame, ThreadWorkerResult& result)
    {
        tagger.Process(frame);
        auto const& settings = dynamic_cast<Proc::SettingsEffectAutoTagger const&>(tagger.GetSettingsBase());
        std::string text;
        for (auto const& tag : settings.tags) {
            result.tags.push_back(QString::fromStdString(tag));
            text += tag + " ";
        }
        VLOG(30) << result.path.utf8string() << " tagged: " << text;
        if (!settings.outputs.empty())
            result.similarity = settings.outputs.back();
        result.done |= AutoTags;
    }

    // Each face's descriptor and rectangle.
    using FoundFaces = std::vector<std::pair<std::vector<float>, Proc::Face::Rect>>;

    static FoundFaces FindFaces(Proc::IOneInputEffectVideo& detector, IFaceRecognitionManager const& recognizer,
                                SP<Proc::IDataVideo>& frame)
    {
        detector.Process(frame);
        auto const& settings = dynamic_cast<Proc::SettingsEffectFaceDetection const&>(detector.GetSettingsBase());
        FoundFaces found;
        found.reserve(settings.faces.size());
        for (auto const& face : settings.faces)
            found.emplace_back(recognizer.GetFaceDescriptor(frame, face), face.rect);
        return found;
    }

    void ProcessResult(ThreadWorkerResult&& result) override
    {
        m_results.push_back(std::move(result));
        auto const sinceRead = Now() - std::chrono::microseconds(m_lastRead.load());
        if (IsReady() && sinceRead <= WRITE_INTERVAL)
            return;
        // The batch is stored, and the queue read on, at the relay's priority: the worker would hold the
        // catalogue, and the tools mutex that the interface's reads of the queue take, whenever it is
        // given no processor.
        bool idle = false;
        m_relay.RunOnce([this, &idle] { idle = Write(); });
        if (idle && m_idle)
            m_idle();
    }

    // Clears the in-work marks of a taken batch also when storing it fails, so a later round reads
    // the items again.
    class InWorkRelease {
    public:
        InWorkRelease(Impl& impl, std::vector<ThreadWorkerResult> const& results) : m_impl(impl), m_results(results) {}
        // A batch that was not stored is read again from the start of the queue.
        ~InWorkRelease()
        {
            if (!m_stored) {
                std::lock_guard<std::mutex> tools(m_impl.m_toolsMutex);
                m_impl.m_after = 0;
            }
            std::lock_guard<std::mutex> queue(m_impl.QueueMutex());
            for (auto const& result : m_results)
                m_impl.m_inWork.erase(result.id);
        }
        void Stored() { m_stored = true; }
        InWorkRelease(InWorkRelease const&) = delete;
        InWorkRelease& operator=(InWorkRelease const&) = delete;

    private:
        Impl& m_impl;
        std::vector<ThreadWorkerResult> const& m_results;
        bool m_stored = false;
    };

    struct Batch {
        std::vector<ProcessQueueItem> processed;
        IDataSource::AttributeMap attributes;
        IDataSource::IdList tagged;
        std::map<QString, IDataSource::IdList> links;
        std::vector<std::pair<QString, std::vector<float>>> similarity;
        std::vector<FaceDataModel> faces;
    };

    // A batch that cannot be stored stays queued for a later round, and the worker goes on with the next.
    // True when the worker is left with nothing to do.
    bool Write()
    {
        {
            auto const results = std::move(m_results);
            m_results.clear();
            InWorkRelease release(*this, results);
            try {
                Batch batch;
                {
                    std::lock_guard<std::mutex> tools(m_toolsMutex);
                    m_wroteSincePass = true;
                    for (auto const& result : results)
                        Collect(result, batch);
                }
                Store(batch);
                release.Stored();
            } catch (std::exception const& e) {
                LOG(ERROR) << "Storing analysis results failed, left queued for a later round: "
                           << DescriptionOrDefault(e);
                KeepForLaterRound(results);
            }
        }
        MarkRead();
        // A manager that is ending reads no more of the queue, and has not run out of work.
        if (m_stopping)
            return false;
        return Refill();
    }

    void KeepForLaterRound(std::vector<ThreadWorkerResult> const& results)
    {
        std::lock_guard<std::mutex> tools(m_toolsMutex);
        for (auto const& result : results)
            if (m_parked.count(result.id) == 0)
                m_tried[result.id] = result.mode;
    }

    // Under the tools mutex.
    void Collect(ThreadWorkerResult const& result, Batch& batch)
    {
        if (result.missing || !result.path.exists()) {
            m_parked[result.id] = Parked{result.path, result.mode};
            return;
        }
        if ((result.mode & ~result.done) != 0)
            m_tried[result.id] = result.mode & ~result.done;
        if ((result.done & CameraModel) != 0 && !result.cameraModel.isEmpty())
            batch.attributes[result.id].emplace_back(CAMERA_MODEL_ATTRIBUTE, result.cameraModel);
        if ((result.done & AutoTags) != 0)
            CollectTags(result, batch);
        if ((result.done & Faces) != 0)
            batch.faces.insert(batch.faces.end(), result.faces.begin(), result.faces.end());
        if ((result.done & Quality) != 0 && result.quality)
            batch.attributes[result.id].emplace_back(QUALITY_ATTRIBUTE, QString::number(*result.quality, 'g', 6));
        // Bits that name no analysis kind (the catalogue queues everything as -1) go with the first result.
        if (result.done != 0)
            batch.processed.emplace_back(result.id, result.done | ~KNOWN_MODES, result.path, result.fileSize,
                                         result.fileTime);
    }

    void CollectTags(ThreadWorkerResult const& result, Batch& batch)
    {
        batch.tagged.push_back(result.id);
        for (auto const& name : result.tags) {
            auto const container = ContainerOf(name);
            if (!container.isEmpty())
                batch.links[container].push_back(result.id);
        }
        if (!result.similarity.empty())
            batch.similarity.emplace_back(result.id, result.similarity);
    }

    // The photo container of an automatic tag, looked up once; empty for an unknown tag.
    QString ContainerOf(QString const& name)
    {
        auto const entry = m_tagTable.find(name);
        if (entry == m_tagTable.end())
            return QString();
        if (entry->second.second.isEmpty()) {
            auto const children = m_source->GetChildrenTyped(entry->second.first, ItemType::Album);
            if (!children.empty())
                entry->second.second = children.front().id;
        }
        return entry->second.second;
    }

    // Each part of the batch is stored before its items are marked processed. A part that fails leaves
    // the bits it stands for queued, for a later round, and the other parts are stored all the same.
    void Store(Batch& batch)
    {
        StorePart(batch, "faces", Faces, [&] { StoreFaces(batch); });
        StorePart(batch, "camera models and quality scores", CameraModel | Quality, [&] {
            if (!batch.attributes.empty())
                m_source->SetDataAttributes(batch.attributes, true);
        });
        // Tags that were not replaced are analysed again with their similarity vectors, which are then
        // not grouped twice.
        if (!StorePart(batch, "automatic tags", AutoTags, [&] {
                if (!batch.tagged.empty())
                    ReplaceTags(batch);
            }))
            batch.similarity.clear();
        bool const grouped = StorePart(batch, "similar photo groups", AutoTags, [&] { StoreSimilarity(batch); });
        MarkProcessed(batch);
        if (!grouped || batch.similarity.empty())
            return;
        auto* const callback = m_callback;
        m_forwarder.Forward([callback] {
            if (callback)
                callback->SimilarPhotoUpdated();
        });
    }

    // False when the part failed: its bits are then left queued and not taken again in this round.
    template <class Part>
    bool StorePart(Batch& batch, char const* what, int bits, Part&& part)
    {
        try {
            part();
            return true;
        } catch (std::exception const& e) {
            LOG(ERROR) << "Storing " << what << " failed, left queued for a later round: " << DescriptionOrDefault(e);
        }
        std::lock_guard<std::mutex> tools(m_toolsMutex);
        for (auto& item : batch.processed) {
            int const kept = item.mode & bits;
            if (kept == 0)
                continue;
            item.mode &= ~kept;
            m_tried[item.id] |= kept;
        }
        return false;
    }

    void StoreFaces(Batch const& batch)
    {
        if (batch.faces.empty())
            return;
        SP<IFaceRecognitionManager> recognizer;
        {
            std::lock_guard<std::mutex> tools(m_toolsMutex);
            recognizer = m_faceRecognizer;
        }
        recognizer->AddToStorage(batch.faces);
    }

    void StoreSimilarity(Batch const& batch)
    {
        SP<ISimilarDataManager> similar;
        {
            std::lock_guard<std::mutex> tools(m_toolsMutex);
            similar = m_similar;
        }
        if (similar && !batch.similarity.empty())
            similar->AddToStorage(batch.similarity);
    }

    // A batch of parked items only stores nothing: no write then holds up the interface's reads. When
    // the mark fails, the batch's items stay queued and wait for a later round.
    void MarkProcessed(Batch& batch)
    {
        if (batch.processed.empty())
            return;
        std::vector<std::pair<QString, int>> marked;
        marked.reserve(batch.processed.size());
        for (auto const& item : batch.processed)
            marked.emplace_back(item.id, item.mode & KNOWN_MODES);
        try {
            m_source->SetQueueProcessed(std::move(batch.processed));
        } catch (std::exception const& e) {
            LOG(ERROR) << "Marking analysed photos processed failed, left queued for a later round: "
                       << DescriptionOrDefault(e);
            std::lock_guard<std::mutex> tools(m_toolsMutex);
            for (auto const& [id, bits] : marked)
                m_tried[id] |= bits;
        }
    }

    // The photos lose their earlier automatic tags and get the new ones in one transaction, so no
    // failure leaves them untagged.
    void ReplaceTags(Batch const& batch)
    {
        IDataSource::IdList tags;
        {
            std::lock_guard<std::mutex> tools(m_toolsMutex);
            for (auto const& entry : m_tagTable)
                tags.push_back(entry.second.first);
        }
        auto transaction = m_source->Start("Automatic tags");
        m_source->RemoveTagsFromData(batch.tagged, tags);
        if (!batch.links.empty())
            m_source->AddChildrenToParents(IDataSource::ChildrenList(batch.links.begin(), batch.links.end()));
        transaction->Commit();
    }

    // True when the queue holds nothing more.
    bool Refill()
    {
        if (!IsReady())
            Read(REFILL_BATCH, true);
        if (IsReady())
            return false;
        std::lock_guard<std::mutex> tools(m_toolsMutex);
        m_similar.reset();
        m_tagger.reset();
        m_failedTools = FailedTools();
        return true;
    }

    struct Parked {
        ioPath path;
        int mode = 0;
    };

    // The tools that could not be made since the queue last ran empty.
    struct FailedTools {
        bool tagger = false;
        bool quality = false;
        bool faces = false;
    };

    std::atomic<std::int64_t> m_lastRead{0};
    // Set when the manager is being destroyed; the worker's steps stop at their next part.
    std::atomic<bool> m_stopping{false};
    std::shared_ptr<IDataSource> m_source;
    // Made on the thread that makes the manager, before the worker starts.
    mutable Ambrel::ReadRelay m_relay;
    IProcessDataManagerCallBack* m_callback;
    ModelPaths const m_models;
    Core::PerformanceTimer m_timer;
    mutable Ambrel::LifoQueue<ProcessQueueItem> m_queue;
    // Ids queued or in work and not yet stored; under the queue mutex.
    std::set<QString> m_inWork;
    std::vector<ThreadWorkerResult> m_results;
    Ambrel::Fetchwell m_loader;
    // Whether the quality tool scores an ordinary frame; used by the worker thread alone.
    mutable std::optional<bool> m_qualityScoresOrdinaryFrames;
    // The tool slots, the tag table and the parked and tried items are shared by Read, Work and Write.
    mutable std::mutex m_toolsMutex;
    std::map<QString, std::pair<QString, QString>> m_tagTable;
    SP<Proc::IOneInputEffectVideo> m_tagger;
    SP<Proc::IOneInputEffectVideo> m_quality;
    SP<Proc::IOneInputEffectVideo> m_faceDetector;
    SP<IFaceRecognitionManager> m_faceRecognizer;
    SP<ISimilarDataManager> m_similar;
    FailedTools m_failedTools;
    // Whether the catalogue has face tables; read by the first Read.
    std::optional<bool> m_keepsFaces;
    std::map<QString, Parked> m_parked;
    // The items tried in this round, with the bits they kept: what their queue entry holds for the
    // available steps when nothing was queued for them since.
    std::map<QString, int> m_tried;
    // The queue position of the last entry looked at in this round, and whether results were written
    // since the round last began a pass over the queue from its start.
    std::int64_t m_after = 0;
    bool m_wroteSincePass = false;
    IdleHandler const m_idle;
    Util::FunctorExecutionForwarder m_forwarder;
};

std::unique_ptr<ProcessDataManager> ProcessDataManager::Create(std::shared_ptr<IDataSource> const& source,
                                                               IProcessDataManagerCallBack* callback, IdleHandler idle)
{
    return std::unique_ptr<ProcessDataManager>(new ProcessDataManager(source, callback, std::move(idle)));
}

ProcessDataManager::ProcessDataManager(std::shared_ptr<IDataSource> const& source,
                                       IProcessDataManagerCallBack* callback, IdleHandler idle)
    : m_source(source), m_callback(callback), m_idle(std::move(idle))
{}

ProcessDataManager::~ProcessDataManager()
{
    StopRegrouping();
    m_source.reset();
    m_impl.reset();
}

// A catalogue or vocabulary failure of a first read is logged here; the next Start tries again.
void ProcessDataManager::Start()
{
    if (!m_impl || m_regrouping)
        return;
    try {
        m_impl->Start();
    } catch (std::exception const& e) {
        LOG(ERROR) << "Process data: " << e.what();
    }
}

void ProcessDataManager::SetReady(std::string const& taggerModelPath, std::string const& qualityModelPath)
{
    SetReady(ModelPaths{taggerModelPath, qualityModelPath, {}, {}});
}

// The file FindAnalysisModels handed over matches its listed entry, so the listed hash is the file's.
std::string ProcessDataManager::SimilarityVersion(std::string const& tagger)
{
    ioPath const path(tagger);
    return path.filename().utf8string() + " " + Core::ModelManifest::Find(path).sha256;
}

// A catalogue that keeps the tagger's version is only read. Otherwise the regrouping runs on a thread
// of its own, off the GUI thread, and the first read of the queue follows it there; Start reads
// nothing until then.
void ProcessDataManager::SetReady(ModelPaths const& models)
{
    StopRegrouping();
    auto fresh = std::make_unique<Impl>(m_source, m_callback, models, m_idle);
    m_impl.swap(fresh);
    fresh.reset();
    auto const version = SimilarityVersionOf(models.tagger);
    if (!version || KeepsVersion(*version)) {
        FirstRead();
        return;
    }
    m_regrouping = true;
    m_stopRegrouping = false;
    m_regroup = std::thread([this, version = *version] {
        if (!KeepSimilarityVersion(*m_source, version, [this] { return m_stopRegrouping.load(); }))
            return;
        m_regrouping = false;
        FirstRead();
    });
}

// False also when it cannot be read: the regrouping then tries again.
bool ProcessDataManager::KeepsVersion(QString const& version) const
{
    try {
        return m_source->GetConstant(DatabaseArtifact::SignatureVersionConstant) == version;
    } catch (std::exception const&) {
        return false;
    }
}

void ProcessDataManager::FirstRead()
{
    try {
        m_impl->Read(FIRST_BATCH);
    } catch (std::exception const& e) {
        LOG(ERROR) << "Process data: " << e.what();
    }
}

// A regrouping cut short goes on at the next SetReady, of this run or of the next start.
void ProcessDataManager::StopRegrouping()
{
    m_stopRegrouping = true;
    if (m_regroup.joinable())
        m_regroup.join();
}

} // namespace Kelvor::Brisken
