#include "AlignerModels.h"
#include "ControllerCommandsTest.h"
#include "DataUpdateRecorder.h"
#include "ProcessingTourAnswerer.h"
#include "ToneEffectsLoader.h"

#include "BriskenUI/Engine/Application/ISelecter.h"
#include "BriskenUI/Engine/AsyncRequestManager/FileWatcher.h"
#include "BriskenUI/UI/Batch/BatchProcessingWidget.h"

#include "BriskenUtil/Util/Rename.h"

#include "Crestal/MetadataSettings.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <atomic>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

using M = Proc::IImageMetadata;

class FixedSelecter : public ISelecter {
public:
    void SelectItems(std::vector<QString> const&, bool) const override {}
    void SelectAll() override {}
    void UnselectAll(std::vector<QString> const&) override {}
    int GetSelectedCount() const override { return static_cast<int>(items.size()); }
    int GetCount() const override { return static_cast<int>(items.size()); }
    DataModels GetSelectedData(bool) const override { return items; }
    DataModels items;
};

// Asks to stop once the given number of photos are through.
class StoppingProgress : public RefCounted<Core::IProgressController> {
public:
    explicit StoppingProgress(int after) : m_after(after) {}
    void SetProgress(double) override {}
    bool IsCancelled() const override { return m_done >= m_after; }
    bool CheckForStop() const override { return ++m_done > m_after; }
    void Notify(int event) override { events.push_back(event); }
    std::vector<int> events;

private:
    int const m_after;
    mutable std::atomic<int> m_done{0};
};

class BatchProcessingTest : public ControllerCommandsTest {
protected:
    void SetUp() override
    {
        m_watcher = FileWatcher::Create();
        m_ui.watcher = m_watcher.get();
        m_ui.selecter = &m_selecter;
        ControllerCommandsTest::SetUp();
        m_recorder = std::make_unique<DataUpdateRecorder>();
        m_bar = std::make_unique<BatchProcessingWidget>(m_ui);
    }

    void TearDown() override
    {
        Util::SetRenameAttemptHook({});
        m_bar.reset();
        m_recorder.reset();
        ControllerCommandsTest::TearDown();
    }

    // A JPEG of four coloured quadrants with a camera model and an orientation entry, in the catalogue.
    DataModel Jpeg(QString const& name, QImage const& image = ::Kelvor::TestSupport::QuadrantImage(64, 32))
    {
        auto photo = Photo(name);
        QFile::remove(photo.path.toQString());
        ::Kelvor::TestSupport::WriteImage(image, photo.path.toQString());
        ::Kelvor::TestSupport::WriteExif(photo.path.toQString(),
                                         {{"Image", "Model", "K2"}, {"Image", "Orientation", "1"}});
        photo.file_size = QFileInfo(photo.path.toQString()).size();
        AddPhotos({photo});
        return photo;
    }

    DataModels Select(std::vector<QString> const& names)
    {
        m_selecter.items.clear();
        for (auto const& name : names)
            m_selecter.items.push_back(Jpeg(name));
        for (auto const& item : m_selecter.items)
            m_originals[item.id] = ::Kelvor::TestSupport::ReadAll(item.path.toQString());
        return m_selecter.items;
    }

    void Click(QString const& action)
    {
        auto* button = m_bar->findChild<QToolButton*>(action);
        ASSERT_NE(button, nullptr);
        button->click();
    }

    // Runs the event loop until the run's end has reached the GUI thread.
    void WaitForRun()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_bar->IsProcessing(); }, 60000));
        QCoreApplication::processEvents();
    }

    QByteArray Bytes(DataModel const& item) const { return ::Kelvor::TestSupport::ReadAll(item.path.toQString()); }
    QByteArray Original(DataModel const& item) const { return m_originals.at(item.id); }

    QStringList HiddenLeftovers() const
    {
        return QDir(m_dir.File("photos")).entryList({".brisken-edit-*"}, QDir::Files | QDir::Hidden);
    }

    QString Tip() const { return m_ui.toasts.empty() ? QString() : m_ui.toasts.back()->GetDescription(); }

    static std::set<QString> Ids(DataModels const& items)
    {
        std::set<QString> ids;
        for (auto const& item : items)
            ids.insert(item.id);
        return ids;
    }

    std::unique_ptr<FileWatcher> m_watcher;
    FixedSelecter m_selecter;
    std::unique_ptr<DataUpdateRecorder> m_recorder;
    std::unique_ptr<BatchProcessingWidget> m_bar;
    std::map<QString, QByteArray> m_originals;
};

} // namespace

TEST_F(BatchProcessingTest, FlippingThreeSelectedPhotosIsOneUndoStepThatUndoAndRedoFollow)
{
    auto const photos = Select({"a.jpg", "b.jpg", "c.jpg"});

    Click("flipV");
    WaitForRun();

    std::map<QString, QByteArray> flipped;
    for (auto const& photo : photos) {
        SCOPED_TRACE(photo.name.toStdString());
        flipped[photo.id] = Bytes(photo);
        EXPECT_NE(flipped[photo.id], Original(photo));
        QImage const image(photo.path.toQString());
        EXPECT_GT(image.pixelColor(2, 2).blue(), 200); // blue was bottom-left
        Crestal::MetadataSettings metadata;
        metadata.CreateMetadata(photo.path, {});
        EXPECT_EQ(M::TextOf(metadata.GetMetadata()->Get(M::EXIF, M::BLOCK_IMAGE, M::TAG_ORIENTATION)), "1");
        EXPECT_EQ(M::TextOf(metadata.GetMetadata()->Get(M::EXIF, M::BLOCK_IMAGE, "Model")), "K2");
    }
    auto const undo = Undo();
    EXPECT_EQ(undo->GetUndoItem().action, IUndo::Action::Process);
    EXPECT_EQ(undo->GetUndoItem().count, 3u);
    ASSERT_EQ(m_recorder->after.size(), 1u);
    EXPECT_EQ(Ids(m_recorder->after.front()), Ids(photos));
    EXPECT_EQ(Tip(), "3 photo(s) processed.");
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events.front().first, Crestal::IStatisticsEventHandler::NAME_EFFECT_FLIP);
    EXPECT_EQ(statistics.events.front().second.at(Crestal::IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT), "3");
    EXPECT_TRUE(HiddenLeftovers().isEmpty());

    undo->UnDo();
    for (auto const& photo : photos)
        EXPECT_EQ(Bytes(photo), Original(photo)) << photo.name.toStdString();

    undo->ReDo();
    for (auto const& photo : photos)
        EXPECT_EQ(Bytes(photo), flipped[photo.id]) << photo.name.toStdString();
}

TEST_F(BatchProcessingTest, PhotoThatCannotBeReplacedKeepsItsOriginalAndTheCommittedOnesStay)
{
    auto const photos = Select({"a.jpg", "b.jpg", "c.jpg"});
    // The second result to be put in place vanishes before its move: that photo cannot be replaced.
    std::atomic<int> moves{0};
    QString victim;
    Util::SetRenameAttemptHook([&](ioPath const& from, ioPath const& to) {
        if (from.filename().utf8string().rfind(".brisken-edit-", 0) != 0)
            return true;
        if (++moves == 2) {
            victim = to.toQString();
            QFile::remove(from.toQString());
        }
        return true;
    });

    Click("flipH");
    WaitForRun();

    ASSERT_FALSE(victim.isEmpty());
    // What was put in place before the failure stays; the failing photo and those after it keep
    // their originals.
    DataModels committed;
    for (auto const& photo : photos) {
        if (Bytes(photo) != Original(photo))
            committed.push_back(photo);
        if (photo.path.toQString() == victim) {
            EXPECT_EQ(Bytes(photo), Original(photo)) << "the photo that failed keeps its original";
        }
    }
    ASSERT_EQ(committed.size(), 1u);
    auto const undo = Undo();
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    ASSERT_EQ(m_recorder->after.size(), 1u);
    EXPECT_EQ(Ids(m_recorder->after.front()), Ids(committed));
    ASSERT_EQ(asked.size(), 1u); // the failure is shown once
    EXPECT_TRUE(HiddenLeftovers().isEmpty());

    undo->UnDo();
    for (auto const& photo : photos)
        EXPECT_EQ(Bytes(photo), Original(photo)) << photo.name.toStdString();
}

TEST_F(BatchProcessingTest, UnchangedPhotoIsSkippedAndCountedInTheTip)
{
    auto photos = Select({"a.jpg", "b.jpg"});
    QImage plain(32, 32, QImage::Format_RGB888);
    plain.fill(QColor(90, 90, 90));
    auto const uniform = Jpeg("plain.jpg", plain);
    m_originals[uniform.id] = Bytes(uniform);
    m_selecter.items.push_back(uniform);

    Click("flipH");
    WaitForRun();

    EXPECT_EQ(Bytes(uniform), Original(uniform));
    for (auto const& photo : photos)
        EXPECT_NE(Bytes(photo), Original(photo)) << photo.name.toStdString();
    EXPECT_EQ(Undo()->GetUndoItem().count, 2u);
    EXPECT_EQ(Tip(), "2 photo(s) processed. 1 photo(s) left unchanged.");
    EXPECT_TRUE(asked.empty());
}

TEST_F(BatchProcessingTest, PhotoThatFailsToProcessAbandonsTheRunWithNothingChanged)
{
    auto const photos = Select({"a.jpg", "b.jpg", "c.jpg"});
    auto const stepsBefore = Undo()->IsUndoEnabled();
    ::Kelvor::TestSupport::WriteAll(photos[1].path.toQString(), "damaged");
    m_originals[photos[1].id] = "damaged";

    Click("transposeRight");
    WaitForRun();

    for (auto const& photo : photos)
        EXPECT_EQ(Bytes(photo), Original(photo)) << photo.name.toStdString();
    EXPECT_EQ(Undo()->IsUndoEnabled(), stepsBefore);
    EXPECT_TRUE(m_recorder->after.empty());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(m_ui.toasts.empty());
    EXPECT_TRUE(HiddenLeftovers().isEmpty());
}

TEST_F(BatchProcessingTest, StoppedRunCommitsAndShowsNothing)
{
    auto const photos = Select({"a.jpg", "b.jpg", "c.jpg"});
    SP<StoppingProgress> progress(new StoppingProgress(1));
    m_bar->SetProgressController(progress);

    Click("flipV");
    WaitForRun();

    for (auto const& photo : photos)
        EXPECT_EQ(Bytes(photo), Original(photo)) << photo.name.toStdString();
    EXPECT_FALSE(Undo()->IsUndoEnabled());
    EXPECT_TRUE(m_recorder->after.empty());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(progress->events, (std::vector<int>{1, 3}));
    EXPECT_TRUE(HiddenLeftovers().isEmpty());
}

TEST_F(BatchProcessingTest, ContextMenuRequestForOnePhotoProcessesItAlone)
{
    auto const photos = Select({"a.jpg", "b.jpg"});

    m_bar->OnProcessData(LaunchMode::ContextMenu, "transposeLeft", photos[0]);
    WaitForRun();

    EXPECT_EQ(QImage(photos[0].path.toQString()).size(), QSize(32, 64));
    EXPECT_EQ(Bytes(photos[1]), Original(photos[1]));
    ASSERT_EQ(m_recorder->before.size(), 1u);
    EXPECT_EQ(Ids(m_recorder->before.front()), Ids({photos[0]}));
    EXPECT_EQ(Tip(), "1 photo(s) processed.");
}

TEST_F(BatchProcessingTest, AlignmentWithoutItsModelFilesIsDisabledWithAReason)
{
    m_bar->resize(900, 48);
    m_bar->show();
    EXPECT_TRUE(::Kelvor::Brisken::TestSupport::SaveScreenshot(m_bar->grab(), "batch-processing-bar"));
    auto* align = m_bar->findChild<QToolButton*>("align");
    ASSERT_NE(align, nullptr);
    EXPECT_FALSE(align->isEnabled());
    EXPECT_FALSE(align->toolTip().isEmpty());
    auto* enhance = m_bar->findChild<QToolButton*>("autoEnhance");
    ASSERT_NE(enhance, nullptr);
    EXPECT_TRUE(enhance->isEnabled());
    Select({"a.jpg"});
    m_bar->OnProcessSelectedData(LaunchMode::ContextMenu, "align");
    EXPECT_FALSE(m_bar->IsProcessing());
    EXPECT_TRUE(m_recorder->before.empty());
    ASSERT_EQ(asked.size(), 1u); // the reason is shown, nothing is processed
    EXPECT_TRUE(asked.front().contains(align->toolTip())) << "the reason is worded as the button's tip";
}

// On a square photo the model's largest tilt turns it 13.2463 degrees clockwise: the top just right of
// the middle now shows the red of the top-left quarter, the corners the black fill.
TEST_F(BatchProcessingTest, AlignmentWithItsModelFilesTurnsTheSelectedPhotoInOneUndoStep)
{
    LoadNeuralEffects();
    AlignerModels models(m_dir.File("data"));
    m_bar = std::make_unique<BatchProcessingWidget>(m_ui);
    auto* align = m_bar->findChild<QToolButton*>("align");
    ASSERT_NE(align, nullptr);
    ASSERT_TRUE(align->isEnabled());
    m_selecter.items = {Jpeg("square.jpg", ::Kelvor::TestSupport::QuadrantImage(64, 64))};
    auto const photo = m_selecter.items.front();
    QByteArray const original = Bytes(photo);

    Click("align");
    WaitForRun();

    QImage const image(photo.path.toQString());
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_GT(image.pixelColor(35, 4).red(), 200);
    EXPECT_LT(image.pixelColor(35, 4).green(), 80);
    for (QPoint const corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_LT(qGray(image.pixel(corner)), 40) << corner.x() << "," << corner.y();
    EXPECT_GT(image.pixelColor(40, 40).red(), 200) << "the middle keeps its quarters";
    EXPECT_GT(image.pixelColor(40, 40).green(), 200);
    auto const undo = Undo();
    EXPECT_EQ(undo->GetUndoItem().action, IUndo::Action::Process);
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events.front().first, Crestal::IStatisticsEventHandler::NAME_ALIGNMENT_HORIZON);
    undo->UnDo();
    EXPECT_EQ(Bytes(photo), original);
}

TEST_F(BatchProcessingTest, EnhancingThreeSelectedPhotosChangesThemInOneUndoStepThatUndoReverts)
{
    LoadToneEffects();
    auto const photos = Select({"a.jpg", "b.jpg", "c.jpg"});

    Click("autoEnhance");
    WaitForRun();

    for (auto const& photo : photos) {
        SCOPED_TRACE(photo.name.toStdString());
        EXPECT_NE(Bytes(photo), Original(photo));
        EXPECT_EQ(QImage(photo.path.toQString()).size(), QSize(64, 32));
    }
    auto const undo = Undo();
    EXPECT_EQ(undo->GetUndoItem().action, IUndo::Action::Process);
    EXPECT_EQ(undo->GetUndoItem().count, 3u);
    EXPECT_EQ(Tip(), "3 photo(s) processed.");
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events.front().first, Crestal::IStatisticsEventHandler::NAME_MAGIC_ENHANCE);

    undo->UnDo();
    for (auto const& photo : photos)
        EXPECT_EQ(Bytes(photo), Original(photo)) << photo.name.toStdString();
}

TEST_F(BatchProcessingTest, FirstClickShowsTheProcessingTourInsteadOfProcessingAndAMenuRequestNever)
{
    ProcessingTourAnswerer tours;
    auto const photos = Select({"a.jpg"});

    m_bar->OnProcessSelectedData(LaunchMode::ContextMenu, "flipH");
    WaitForRun();
    EXPECT_TRUE(tours.asked.isEmpty());
    EXPECT_EQ(m_recorder->after.size(), 1u);

    Click("flipH");
    EXPECT_EQ(tours.asked, QStringList{"ImageProcessing"});
    EXPECT_FALSE(m_bar->IsProcessing());
    EXPECT_EQ(m_recorder->before.size(), 1u) << "nothing more was announced";

    Click("flipH");
    WaitForRun();
    EXPECT_EQ(m_recorder->after.size(), 2u);
    EXPECT_GT(QImage(photos[0].path.toQString()).pixelColor(2, 2).red(), 200) << "flipped twice, red is back top left";
}

namespace {

// A language in which every text of the bar reads backwards.
class BackwardsTranslator : public QTranslator {
public:
    QString translate(char const* context, char const* source, char const*, int) const override
    {
        if (QString::fromLatin1(context) != "BatchProcessingWidget")
            return {};
        auto text = QString::fromUtf8(source);
        std::reverse(text.begin(), text.end());
        return text;
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(BatchProcessingTest, LanguageChangeGivesTheButtonsTheTextsOfTheNewLanguage)
{
    BackwardsTranslator backwards;
    QCoreApplication::installTranslator(&backwards);
    QCoreApplication::processEvents();
    auto* flip = m_bar->findChild<QToolButton*>("flipH");
    EXPECT_EQ(flip->text(), ".roh pilF");
    EXPECT_EQ(flip->toolTip(), "yllatnoziroh pilF");

    QCoreApplication::removeTranslator(&backwards);
    QCoreApplication::processEvents();
    EXPECT_EQ(flip->text(), "Flip hor.");
}

namespace {

// Answers the resize dialog once it shows: notes the width it was seeded with, asks for the given
// width (and height, with the ratio free, when one is given), and accepts.
void AnswerResize(QString& seededWidth, QString const& width, QString const& height = {})
{
    QTimer::singleShot(0, [&seededWidth, width, height] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>("spinBoxWidth");
        ASSERT_NE(edit, nullptr);
        seededWidth = edit->text();
        dialog->findChild<QCheckBox*>("keepRatioCheckbox")->setChecked(height.isEmpty());
        edit->setText(width);
        if (!height.isEmpty())
            dialog->findChild<QLineEdit*>("spinBoxHeight")->setText(height);
        dialog->accept();
    });
}

} // namespace

TEST_F(BatchProcessingTest, ResizeDialogIsSeededWithTheOnlyPhotosSizeAndItsAnswerSizesEachPhoto)
{
    Select({"a.jpg"});
    QString seeded;
    AnswerResize(seeded, "32");

    Click("resize");
    WaitForRun();

    EXPECT_EQ(seeded, "64");
    EXPECT_EQ(QImage(m_selecter.items[0].path.toQString()).size(), QSize(32, 16));
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events.front().first, Crestal::IStatisticsEventHandler::NAME_RESIZE);

    Select({"b.jpg", "c.jpg"});
    AnswerResize(seeded, "16", "8");
    Click("resize");
    WaitForRun();

    EXPECT_TRUE(seeded.isEmpty()) << seeded.toStdString();
    for (auto const& photo : m_selecter.items)
        EXPECT_EQ(QImage(photo.path.toQString()).size(), QSize(16, 8)) << photo.name.toStdString();
}

TEST_F(BatchProcessingTest, CancelledResizeAnnouncesNothing)
{
    Select({"a.jpg", "b.jpg"});
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });

    Click("resize");

    EXPECT_FALSE(m_bar->IsProcessing());
    EXPECT_TRUE(m_recorder->before.empty());
}

struct KeptRowCase {
    char const* action;
    char const* width; // the resize dialog's answer; none for the actions without a dialog
};

class BatchKeptRowTest : public BatchProcessingTest, public ::testing::WithParamInterface<KeptRowCase> {
protected:
    // Every column of the photos' rows.
    std::map<QString, QStringList> Rows(DataModels const& photos) const
    {
        std::map<QString, QStringList> rows;
        for (auto const& photo : photos) {
            auto reader = m_connection->Read("SELECT id, name, name_lower, type, path, path_lower, date_time, "
                                             "is_deleted, file_size, geo_id, import_time FROM data WHERE id = :id",
                                             false);
            reader->Exec({{":id", photo.id}});
            if (!reader->Next())
                continue;
            QStringList row;
            for (int i = 0; i < 11; ++i)
                row << (reader->Value(i).isNull() ? QString("NULL") : reader->Value(i).toString());
            rows[photo.id] = row;
        }
        return rows;
    }
};

// A batch action rewrites the photos' files: their rows get the new file sizes and keep all else,
// their places among it.
TEST_P(BatchKeptRowTest, APhotosRowKeepsAllButItsFileSize)
{
    Select({"a.jpg", "b.jpg"});
    for (std::size_t i = 0; i < m_selecter.items.size(); ++i)
        m_selecter.items[i].geo = DataModel::GeoInfo(5000 + i, "Arezzo", "Italy");
    Retried([&] { source->UpdateData(m_selecter.items); });
    auto const before = Rows(m_selecter.items);
    QString seeded;
    if (GetParam().width)
        AnswerResize(seeded, GetParam().width);

    Click(GetParam().action);
    WaitForRun();

    ASSERT_EQ(m_recorder->after.size(), 1u);
    auto const after = Rows(m_selecter.items);
    for (auto const& photo : m_selecter.items) {
        QStringList expected = before.at(photo.id);
        expected[8] = QString::number(QFileInfo(photo.path.toQString()).size());
        EXPECT_NE(expected[8], before.at(photo.id)[8]) << "the file was rewritten";
        EXPECT_EQ(after.at(photo.id), expected) << photo.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, BatchKeptRowTest,
                         ::testing::Values(KeptRowCase{"flipV", nullptr}, KeptRowCase{"resize", "32"}),
                         [](auto const& info) { return std::string(info.param.action); });

} // namespace Kelvor::Brisken::Test
