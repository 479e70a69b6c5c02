/*
 * Follows the tours from their configuration text to the running balloon. The parser tests turn
 * JSON into a table from tour name to step count and steps, and compare the shipped file with the
 * widget names of TourHostPage; further tests resolve step entries to widgets. The fixture at the
 * end joins a catalogue controller, a tour controller and an asker in ProgramRun, so that a shown
 * tour can be followed through the catalogue into a second run. Asking goes through the event
 * queue, so posted events have to be sent before a tour runs.
 */
#include "CommandBus.h"
#include "TourHost.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"
#include "BriskenUI/Engine/Application/DemoInfoProvider.h"
#include "BriskenUI/UI/Tour/DemoConfigParser.h"
#include "BriskenUI/UI/Widgets/ChildrenFinder.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "SorventUtil/Position.h"

#include "TestSupport/GeoDatabasePath.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TempDir.h"

#include "Velmora/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QToolButton>

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

namespace Kelvor::Brisken::Test {
namespace {

using Parser = ConfigParcer::DemoConfigParser;

std::vector<QString> const& AllTourNames()
{
    using T = DemoInfoProvider::DemoTypes;
    // Built on the first call, so the constants it copies need not be ready while static objects
    // are still being initialised.
    static std::vector<QString> const names{T::INSTRUMENTAL_PANEL,
                                            T::ALBUMS_CREATION,
                                            T::SEARCH,
                                            T::PHOTO_OR_ALBUM_DELETE,
                                            T::ALBUM_EXPORT,
                                            T::IMAGE_PROCESSING,
                                            T::QUALITY_STAR,
                                            T::ARCHIVE_PHOTO,
                                            T::ARCHIVE_ALBUM,
                                            T::FIRST_START,
                                            T::VIEW_PHOTO_FIRST_START,
                                            T::FULLSCREEN_FIRST_START,
                                            T::HAND,
                                            T::SIMILAR_PHOTOS};
    return names;
}

bool IsWorkspaceName(QString const& name)
{
    auto const& names = TourHostPage::Names();
    // The match is exact and case-sensitive, so an entry with a row, such as list(2), is not a
    // workspace name.
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(TourFile, TheShippedFileHoldsEveryTourPointingAtWidgetsOfTheWorkspace)
{
    auto const tours = Parser::GetStepsSettings();
    for (QString const& name : AllTourNames()) {
        auto const tour = tours.find(name);
        // An assertion that stops the test, because the lines below dereference the iterator.
        ASSERT_NE(tour, tours.end()) << name.toStdString();
        EXPECT_GT(tour->second.first, 0) << name.toStdString();
        // The count is stored beside the steps, and the two have to agree.
        EXPECT_EQ(size_t(tour->second.first), tour->second.second.size());
        for (auto const& step : tour->second.second) {
            EXPECT_TRUE(IsWorkspaceName(step.anchorTo)) << name.toStdString() << ": " << step.anchorTo.toStdString();
            for (QString const& lit : step.light)
                EXPECT_TRUE(IsWorkspaceName(lit)) << name.toStdString() << ": " << lit.toStdString();
            // Zero is what the parser leaves when no position is given, so a non-zero value shows
            // that the file names one.
            EXPECT_NE(step.anchorToPosition, 0);
            EXPECT_NE(step.tipPosition, 0);
        }
    }
    EXPECT_TRUE(tours.at("ImageProcessing").second.front().needApprove);
}

// Runs the parser on text alone. Exceptions reach the caller here, whereas GetStepsSettings logs
// them and returns an empty table.
DemoController::Tours ParseText(std::string const& json)
{
    std::istringstream stream(json);
    boost::property_tree::ptree root;
    boost::property_tree::read_json(stream, root);
    Parser parser;
    parser.Deserialize(root);
    return parser.GetTable();
}

TEST(TourFile, StepValuesAreReadAsTextWithTheirDefaults)
{
    auto const tours = ParseText(R"json({"items": [
        {"name": "A", "steps": [
            {"light": "x,,y", "anchorTo": "x", "anchorToPosition": " bottom | hcenter ||", "needApprove": "True"},
            {"highlight": "list(2)", "needApprove": "true", "styleTag": "plain", "tipPosition": "top"}]},
        {"name": "A", "steps": []},
        {"name": "Empty"}]})json");

    // Three items give two tours: the second "A", which has no steps, does not replace the first.
    ASSERT_EQ(tours.size(), 2u);
    auto const& steps = tours.at("A").second;
    ASSERT_EQ(tours.at("A").first, 2);
    // Empty parts between commas are kept, so "x,,y" gives three entries.
    EXPECT_EQ(steps[0].light, (QStringList{"x", "", "y"}));
    // A missing key reads as a list of one empty string, not as an empty list. The difference
    // matters to ChildrenFinder, which fails on an empty entry but accepts an empty list.
    EXPECT_EQ(steps[0].highlight, QStringList{""});
    // Parts are split at the bar and trimmed, and empty ones add nothing, so " bottom | hcenter
    // ||" yields two flags.
    EXPECT_EQ(steps[0].anchorToPosition, Sorvent::POSITION_BOTTOM | Sorvent::POSITION_HCENTER);
    EXPECT_EQ(steps[0].tipPosition, 0);
    // The comparison is with lower-case "true", so "True" reads as false.
    EXPECT_FALSE(steps[0].needApprove);
    // Without a styleTag the step takes the name of its tour.
    EXPECT_EQ(steps[0].styleTag, "A");
    EXPECT_EQ(steps[1].highlight, QStringList{"list(2)"});
    EXPECT_TRUE(steps[1].needApprove);
    EXPECT_EQ(steps[1].styleTag, "plain");
    EXPECT_EQ(steps[1].tipPosition, Sorvent::POSITION_TOP);
    EXPECT_EQ(tours.at("Empty").first, 0);
}

TEST(TourFile, AFileWithoutItemsIsRejectedAndReadsAsNoTours)
{
    EXPECT_THROW(ParseText(R"({"tours": []})"), Core::JsonException);

    TestSupport::TempDir dir;
    // Valid JSON without items and text that is not JSON take the same way out: an empty table and
    // something in the log.
    for (QByteArray const& content : {QByteArray(R"({"tours": []})"), QByteArray("{not json")}) {
        QFile file(dir.File("tour.json"));
        // Both rounds write the same file name, so the earlier content has to be truncated.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // A new capture for each round, so that each rejection has to log on its own.
        TestSupport::LogCapture log;
        EXPECT_TRUE(Parser::GetStepsSettings(dir.File("tour.json")).empty());
        EXPECT_FALSE(log.Lines().empty());
    }
}

struct ListEntry {
    char const* entry;
    char const* list;
    int row;
};

class TourListNameTest : public ::testing::TestWithParam<ListEntry> {};

TEST_P(TourListNameTest, ARowOfAListIsNamedByTheListAndTheRowInParentheses)
{
    auto const [list, row] = ChildrenFinder::ParseListName(GetParam().entry);
    EXPECT_EQ(list, GetParam().list);
    EXPECT_EQ(row, GetParam().row);
}

// The list name is the word directly before the parenthesis, so "a b(12) c" gives "b" and 12.
// Entries without a number in parentheses give an empty name and row 0; the empty name tells them
// apart from a real row 0.
INSTANTIATE_TEST_SUITE_P(Entries, TourListNameTest,
                         ::testing::Values(ListEntry{"tagsList(3)", "tagsList", 3}, ListEntry{"a b(12) c", "b", 12},
                                           ListEntry{"searchPanel", "", 0}, ListEntry{"list()", "", 0},
                                           ListEntry{"list(x)", "", 0}, ListEntry{"", "", 0}));

TEST(TourFile, AnEmptyEntryNeverResolvesAndItemsFoundBeforeAFailureStay)
{
    TourHostPage host;
    std::vector<std::unique_ptr<Sorvent::IRectItem>> items;
    // The search stops at the empty entry: searchPanel is already in items, previewCount is never
    // reached, and the result is one item and false.
    EXPECT_FALSE(ChildrenFinder::FillWithVisibleWidgetsFromList({"searchPanel", "", "previewCount"}, items, &host));
    EXPECT_EQ(items.size(), 1u);
    items.clear();
    EXPECT_TRUE(ChildrenFinder::FillWithVisibleWidgetsFromList({"searchPanel", "previewCount"}, items, &host));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_TRUE(ChildrenFinder::FillWithVisibleWidgetsFromList({}, items, &host));
}

// The screen state machine's part of the tours: the shown names live in the catalogue's settings.
class CatalogueUIController : public TestUIController {
public:
    std::vector<QString> GetAllShownDemo() const override { return controller->GetAllShownDemo(); }
    void SetDemoShowed(QString const& name) override { controller->SetDemoShowed(name); }

    // Not owned, and null until ProgramRun sets it; the two overrides above dereference it
    // unchecked.
    ControllerBrisken* controller = nullptr;
};

// One run of the program as far as the tours go: the controller over the catalogue, the tour
// controller on the workspace page, and a caller asking for the first-start tour.
struct ProgramRun {
    ProgramRun()
    {
        // The controller is constructed from ui, so ui can get its pointer back only here, and it
        // does so before the source is created.
        ui.controller = &controller;
        controller.CreateSource();
    }

    // The order of these members matters: the controller refers to ui and the tour controller to
    // host, so each is built after and destroyed before what it uses.
    CatalogueUIController ui;
    ControllerAnswerer answerer{&ui};
    ControllerBrisken controller{ui, nullptr};
    TourHostPage host;
    DemoController tours{&host};
    DemoInfoProvider asker;
};

class FirstStartTourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        // The data directory lies in the fixture's temporary directory, so two runs within one
        // test share a catalogue and different tests do not.
        qputenv("BRISKEN_DATA_DIR", m_dir.File("data").toUtf8());
        qputenv("BRISKEN_RESOURCES_DIR", QFileInfo(TestSupport::GeneratedGeoDatabase()).absolutePath().toUtf8());
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_dir.File("Brisken.ini")));
        // Stands for the user: each message is recorded and answered with Ok, so no box waits for
        // input. The lambda holds the fixture's address, which is why TearDown clears it.
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            messages.push_back(box.GetText());
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        Util::AlertBox::SetAnswerProvider({});
        App::Application::SetSettingsManager(nullptr);
        qunsetenv("BRISKEN_DATA_DIR");
        qunsetenv("BRISKEN_RESOURCES_DIR");
        Util::ObjectsConnector::Reset();
    }

    // Asks as the state machine does when the window is first shown; true when the tour started.
    static bool AskForFirstStart(ProgramRun& run)
    {
        run.asker.ShowDemo(DemoInfoProvider::DemoTypes::FIRST_START, DemoInfoProvider::StartMode::Deferred);
        // A deferred start is only queued by ShowDemo; this delivers it.
        QCoreApplication::sendPostedEvents();
        return run.tours.IsRunning();
    }

    static void GoThrough(ProgramRun& run)
    {
        // The balloon and its button are looked up again for each step, since neither need survive
        // the click.
        while (run.tours.IsRunning())
            run.tours.Balloon()->findChild<QToolButton*>("okButton")->click();
    }

    TestSupport::TempDir m_dir;
    std::vector<QString> messages;
};

TEST_F(FirstStartTourTest, RunsOnceIsKeptInTheCatalogueAndRunsAgainAfterTheReset)
{
    {
        // The inner scope closes the first controller before the second one opens the same
        // catalogue.
        ProgramRun first;
        ASSERT_TRUE(AskForFirstStart(first));
        EXPECT_EQ(first.tours.Balloon()->GetAnchorWidget()->objectName(), "leftStackedWidget");
        GoThrough(first);
        EXPECT_EQ(first.controller.GetAllShownDemo(), std::vector<QString>{"FirstStart"});
    }
    ProgramRun second;
    // The name stored by the first run keeps the tour from starting again.
    EXPECT_FALSE(AskForFirstStart(second));

    CommandBus bus;
    emit bus.resetDemo();
    EXPECT_EQ(messages, std::vector<QString>{"Demo mode is on!"});
    EXPECT_FALSE(second.tours.IsRunning()) << "the controller asks on the next turn";
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(second.tours.IsRunning());
    EXPECT_EQ(second.tours.CurrentDemo(), "FirstStart");
    GoThrough(second);
    // The reset removed the earlier entry, so finishing again leaves one name and not two.
    EXPECT_EQ(second.controller.GetAllShownDemo(), std::vector<QString>{"FirstStart"});
}

} // namespace
} // namespace Kelvor::Brisken::Test
