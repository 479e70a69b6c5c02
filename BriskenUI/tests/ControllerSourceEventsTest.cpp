/*
 * Checks what the controller asks the user, and what the catalogue then holds, when photo records
 * are added through a data source that calls the controller back. Most tests add records made by
 * Photos, some add the same files again under new ids made by Again, and then compare the recorded
 * questions and the photo count. An alert box is answered from the answer member at the moment it
 * asks, so a test sets that member before the add that should ask. The last test follows the
 * process queue instead, from processed photos through an edited file to newly handed-in
 * thumbnails.
 */
#include "CatalogueConnection.h"
#include "TestUIController.h"
#include "UndoPuller.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "SorventUtil/IPreviewSimpleSource.h"

#include "BriskenInt/SystemID.h"
#include "BriskenInt/UndoItem.h"

#include "DataBase/SQLiteConnection.h"

#include "Hastrel/CoreManager.h"
#include "Trivane/IFactoryDataVideo.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace Kelvor::Brisken::Test {
namespace {

// What one alert box held when it asked, copied because the provider only gets a reference to the
// box.
struct Asked {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// The controller as the catalogue's sources see it: a routing data source on a connection of the
// test calls the controller back as its event handler while it adds files.
class ControllerSourceEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connector is shared by the whole process, so it is reset before the controller is
        // built and again at the end of TearDown.
        Util::ObjectsConnector::Reset();
        // The same folder is given to OpenCatalogueConnection below. Both variables are set before
        // the controller is built.
        qputenv("BRISKEN_DATA_DIR", m_dir.File("data").toUtf8());
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("Brisken.ini")));
        // The provider captures the fixture and reads answer on each call. TearDown must replace
        // it, or a later box would reach a destroyed fixture.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            asked.push_back({box.GetTitle(), box.GetText(), box.GetButtons()});
            return answer;
        });
        m_puller = std::make_unique<UndoPuller>();
        m_controller = std::make_unique<ControllerBrisken>(m_ui, nullptr);
        m_controller->CreateSource();
        m_connection = OpenCatalogueConnection(m_dir.File("data"), "SourceEventsTest");
        // The controller's handler part is private: only the sources it builds may call it, as this one does.
        m_source = MetaDataSource::Create(m_connection, *(ISourceEventHandler*)m_controller.get());
    }

    void TearDown() override
    {
        // The source goes first, because it was built on the connection and on the controller
        // released after it.
        m_source.reset();
        m_connection.reset();
        m_controller.reset();
        m_puller.reset();
        Util::AlertBox::SetAnswerProvider({});
        App::Application::SetSettingsManager(nullptr);
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
        Util::ObjectsConnector::Reset();
    }

    // Writes small files and returns matching records. For i = 2 that is p2.jpg with 12 bytes and
    // an id ending in 000000000002, and the record carries the same size as the file. The bytes
    // are plain x characters, not image data, so nothing here can be decoded.
    DataModels Photos(int count, int first = 0)
    {
        QDir().mkpath(m_dir.File("photos"));
        DataModels photos;
        for (int i = first; i < first + count; ++i) {
            QString const path = m_dir.File(QString("photos/p%1.jpg").arg(i));
            // The file is closed, and so written out, when it leaves scope at the end of each
            // pass.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(10 + i, 'x'));
            photos.emplace_back(QString("p%1.jpg").arg(i),
                                QString("20000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0')), ItemType::Photo,
                                FromQString(path), QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5)), 10 + i,
                                DataModel::GeoInfo(), QDateTime());
        }
        return photos;
    }

    // New records (new ids) for the same files.
    DataModels Again(DataModels const& photos)
    {
        // Only the first character of the id changes, so 20000000-... becomes 30000000-... while
        // path, size and date stay the same. A match with the earlier record therefore cannot come
        // from the id.
        DataModels copies = photos;
        for (auto& copy : copies)
            copy.id = "3" + copy.id.mid(1);
        return copies;
    }

    // Asks the test's own source, so the count covers what was really added and not what a view
    // shows.
    int PhotoCount() const { return m_source->GetChildrenCount(SystemID::AllPhotos); }

    TestSupport::TempDir m_dir;
    TestUIController m_ui;
    std::unique_ptr<UndoPuller> m_puller;
    std::unique_ptr<ControllerBrisken> m_controller;
    SP<Ambrel::IDataBaseConnection> m_connection;
    std::unique_ptr<IDataSource> m_source;
    // Grows over the whole test and is never cleared. A test that expects one entry after two adds
    // thereby also checks that the first add asked nothing.
    std::vector<Asked> asked;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

TEST_F(ControllerSourceEventsTest, NewFilesAreAddedWithoutAQuestionAndMakeOneUndoStep)
{
    m_source->AddDataToParent(SystemID::AllPhotos, Photos(2), {});

    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(PhotoCount(), 2);
    auto undo = m_puller->Pull();
    // Stops here if no undo is offered, since the item read next would then mean nothing.
    ASSERT_TRUE(undo->IsUndoEnabled());
    auto const step = undo->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Add);
    EXPECT_EQ(step.target, IUndo::Target::Photo);
    // Both photos belong to the same step, so a single undo covers the whole add.
    EXPECT_EQ(step.count, 2u);
}

TEST_F(ControllerSourceEventsTest, OneFileAlreadyInTheCatalogueIsReportedAndNothingIsAdded)
{
    auto const photo = Photos(1);
    m_source->AddDataToParent(SystemID::AllPhotos, photo, {});
    answer = QMessageBox::Ok;

    // The record has a new id but the path of the photo added above, and the count below must stay
    // at 1.
    m_source->AddDataToParent(SystemID::AllPhotos, Again(photo), {});

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Information");
    EXPECT_EQ(asked[0].text, "The selected image has already been added to Brisken");
    EXPECT_EQ(asked[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(PhotoCount(), 1);
}

// The first known photos of five are added beforehand, then all five are offered again. With two
// known, Ok leads to 2 + 3 = 5 photos and Cancel leaves 2.
struct PartialCase {
    char const* name;
    int known;
    QMessageBox::StandardButton answer;
    char const* text;
    int photosAfter;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(PartialCase const& c, std::ostream* os)
{
    *os << c.name;
}

class PartialAddTest : public ControllerSourceEventsTest, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(PartialAddTest, SomeFilesAlreadyThereAreReportedAndTheAnswerDecides)
{
    auto const photos = Photos(5);
    m_source->AddDataToParent(SystemID::AllPhotos, DataModels(photos.begin(), photos.begin() + GetParam().known), {});
    // Set after the first add, which brings only new files and so has no question to answer.
    answer = GetParam().answer;

    m_source->AddDataToParent(SystemID::AllPhotos, Again(photos), {});

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, GetParam().text);
    // Cancel is offered here because some files are still new. When every file is known, the box
    // has Ok alone.
    EXPECT_EQ(asked[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(PhotoCount(), GetParam().photosAfter);
}

// OneKnownOk is there for the singular wording, "One of 5 ... has", which differs from the text
// for two known files.
INSTANTIATE_TEST_SUITE_P(
    ControllerBrisken, PartialAddTest,
    ::testing::Values(
        PartialCase{"TwoKnownOk", 2, QMessageBox::Ok,
                    "2 of 5 selected images have already been added to Brisken. Only new images will be added!", 5},
        PartialCase{"TwoKnownCancel", 2, QMessageBox::Cancel,
                    "2 of 5 selected images have already been added to Brisken. Only new images will be added!", 2},
        PartialCase{"OneKnownOk", 1, QMessageBox::Ok,
                    "One of 5 selected images has already been added to Brisken. Only new images will be added!", 5}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(ControllerSourceEventsTest, AllOfSeveralFilesAlreadyThereAreReportedWithOkOnly)
{
    auto const photos = Photos(3);
    m_source->AddDataToParent(SystemID::AllPhotos, photos, {});
    answer = QMessageBox::Ok;

    m_source->AddDataToParent(SystemID::AllPhotos, Again(photos), {});

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "All selected images have already been added to Brisken");
    EXPECT_EQ(asked[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(PhotoCount(), 3);
}

// A tiny 4 by 3 frame whose pixels are not filled in. The test only needs a frame to hand over,
// not a picture.
SP<Proc::IDataVideo> Thumbnail()
{
    Conf::FrameInfo info;
    info.width = 4;
    info.height = 3;
    info.aspectNumerator = 4;
    info.aspectDenominator = 3;
    return Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(PIX_FMT_BGRA, info);
}

// Every kind of analysis that an add queues a new photo for.
int const ALL_ANALYSES = 31;

// Takes size and modification time from the file on disk at the moment of the call, so it has to
// run before the file is edited.
ProcessQueueItem Analysed(DataModel const& photo)
{
    return ProcessQueueItem(photo.id, ALL_ANALYSES, photo.path, photo.path.file_size(),
                            static_cast<std::int64_t>(photo.path.last_write_time()));
}

TEST_F(ControllerSourceEventsTest, AThumbnailOfAFileChangedSinceItsAnalysisQueuesItAgain)
{
    auto const photos = Photos(3);
    m_source->AddDataToParent(SystemID::AllPhotos, photos, {});
    m_source->SetQueueProcessed({Analysed(photos[0]), Analysed(photos[1])});
    // Two of three photos were reported as processed, so only photos[2] is still waiting. The
    // limit of 10 is above anything the test can queue.
    ASSERT_EQ(m_source->GetProcessQueue(10).size(), 1u);
    // Appending four bytes takes the file from 10 to 14, so its size differs from the recorded one
    // even if the modification time is too coarse to show the edit.
    QFile edited(photos[0].path.toQString());
    edited.open(QIODevice::Append);
    edited.write("more");
    // Closing writes the bytes out before the thumbnails are handed in. Otherwise the file could
    // still have its old size.
    edited.close();

    auto* thumbnails = dynamic_cast<Ambrel::IPreviewSimpleSource*>(m_source.get());
    ASSERT_NE(thumbnails, nullptr);
    thumbnails->AddPreviewCache({{photos[0].id.toUpper(), photos[0].path, Thumbnail()},
                                 {photos[1].id, photos[1].path, Thumbnail()},
                                 {photos[2].id, photos[2].path, Thumbnail()}});

    std::map<QString, int> queued;
    for (auto const& entry : m_source->GetProcessQueue(10))
        queued[entry.id.toLower()] = entry.mode;
    // The edited photos[0] is back with all analyses, the unchanged photos[1] stays out, and
    // photos[2] was never processed and is still queued.
    EXPECT_EQ(queued, (std::map<QString, int>{{photos[0].id, ALL_ANALYSES}, {photos[2].id, ALL_ANALYSES}}));
}

} // namespace
} // namespace Kelvor::Brisken::Test
