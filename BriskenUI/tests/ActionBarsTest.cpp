/*
 * Tests the batch action bar and the tag button through the bus, without the real controller. A
 * BarListener takes the controller's place, writes down each request as text and, if told to,
 * answers the question about tags. The tests build a bar or button, click it or trigger a menu
 * action and compare the listener's record. The bus registry is shared by the whole process, so
 * the fixture resets it around each test.
 */
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/BatchManipulationWidget.h"
#include "BriskenUI/UI/Batch/EditTagsButton.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

// The controller's side of the bars' channels: what it was asked, and its answer about tags.
class BarListener : public QObject {
    Q_OBJECT
public:
    // With answerTags false nobody receives the tag question, which lets a test see what the
    // button does without an answer.
    explicit BarListener(bool answerTags)
    {
        using Util::ObjectsConnector;
        namespace Id = IObjectsConnectorID;
        ObjectsConnector::registerReceiver(Id::EXPORT_SELECTED_DATA, this, SLOT(OnExport(LaunchMode)), false);
        ObjectsConnector::registerReceiver(Id::DELETE_SELECTED_DATA, this, SLOT(OnDelete(LaunchMode)), false);
        ObjectsConnector::registerReceiver(Id::ADD_SELECTED_DATA_TO_TAG_DIALOG, this, SLOT(OnAddTag(LaunchMode)),
                                           false);
        ObjectsConnector::registerReceiver(Id::ADD_DATA_TO_TAG_DIALOG, this,
                                           SLOT(OnAddTagTo(LaunchMode, const std::vector<QString>&)), false);
        if (answerTags)
            ObjectsConnector::registerReceiver(Id::CHECK_CONTAINS_TAGS_ON_DATA, this,
                                               SLOT(OnCheck(bool&, const std::vector<QString>&)), false);
    }

    // One text per request in order of arrival, made of the action and the launch mode's number,
    // such as "export 13".
    std::vector<std::string> calls;
    std::vector<QString> checkedIds;

public slots:
    void OnExport(LaunchMode mode) { calls.push_back("export " + std::to_string(static_cast<int>(mode))); }
    void OnDelete(LaunchMode mode) { calls.push_back("delete " + std::to_string(static_cast<int>(mode))); }
    void OnAddTag(LaunchMode mode) { calls.push_back("add tag " + std::to_string(static_cast<int>(mode))); }
    void OnAddTagTo(LaunchMode mode, const std::vector<QString>& ids)
    {
        // Reads only the first id, so the list must not be empty.
        calls.push_back("add tag " + std::to_string(static_cast<int>(mode)) + " to " + ids.front().toStdString());
    }
    void OnCheck(bool& contains, const std::vector<QString>& ids)
    {
        // The answer goes back through the reference, so the asker has it as soon as the call
        // returns.
        contains = true;
        checkedIds = ids;
    }
};

class ActionBarsTest : public ::testing::Test {
protected:
    // Resetting both before and after keeps receivers of one test from answering in the next.
    void SetUp() override { Util::ObjectsConnector::Reset(); }
    void TearDown() override { Util::ObjectsConnector::Reset(); }
};

// Lists the object names of the bar's entries in layout order. A layout item without a widget is a
// spacer and appears as "<space>". The bar must have a layout.
std::vector<QString> EntryNames(QWidget const& bar)
{
    std::vector<QString> names;
    auto* layout = bar.layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* item = layout->itemAt(i);
        names.push_back(item->widget() ? item->widget()->objectName() : QStringLiteral("<space>"));
    }
    return names;
}

// The list a bar is built from and the entry names expected from it, position by position.
struct BarCase {
    std::vector<BatchManipulationType> types;
    std::vector<QString> names;
};

class BatchBarTest : public ActionBarsTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BatchBarTest, EntriesFollowTheListInOrder)
{
    BatchManipulationWidget bar(GetParam().types, BriskenState::ViewAllPhoto, nullptr);
    EXPECT_EQ(EntryNames(bar), GetParam().names);
}

using T = BatchManipulationType;
// The cases are an empty list, which gives an empty bar, a spacer between two buttons, and seven
// buttons in a row.
INSTANTIATE_TEST_SUITE_P(Lists, BatchBarTest,
                         ::testing::Values(BarCase{{}, {}},
                                           BarCase{{T::DeletePermanently, T::Spacer, T::Restore},
                                                   {"btnDeletePerm", "<space>", "btnRestore"}},
                                           BarCase{{T::Rename, T::Favorite, T::Tags, T::Duplicates, T::AddToAlbum,
                                                    T::Export, T::Delete},
                                                   {"btnRename", "btnFavorite", "btnTag", "btnDuplicate",
                                                    "btnAddToAlbum", "btnExport", "btnDelete"}}));

// Comparing the whole record proves that the click sent one request and that the Delete button
// beside it sent none.
TEST_F(ActionBarsTest, ABatchButtonAnnouncesItsRequestOnceForTheSelection)
{
    BarListener listener(false);
    BatchManipulationWidget bar({T::Export, T::Delete}, BriskenState::ViewAllPhoto, nullptr);
    bar.findChild<QToolButton*>("btnExport")->click();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"export 13"});
    EXPECT_EQ(bar.findChild<QToolButton*>("btnExport")->text(), "Export");
}

// Whether someone answers the tag question, and whether Remove is then enabled.
struct TagCase {
    bool answered;
    bool removeEnabled;
};

class TagButtonTest : public ActionBarsTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagButtonTest, RemoveIsOfferedOnlyWhenThePhotosCarryATag)
{
    BarListener listener(GetParam().answered);
    EditTagsButton button(LaunchMode::SinglePanelButton, nullptr, EditTagsButton::Mode::CurrentData, "first");
    // Replaces the id given to the constructor, so both the question and the later request have to
    // name "second".
    button.SetCurrentData("second");
    button.click();
    // The click opens the menu; it is hidden again so that it does not stay open during the
    // checks.
    button.GetMenu()->hide();
    EXPECT_EQ(button.GetRemoveAction()->isEnabled(), GetParam().removeEnabled);
    EXPECT_TRUE(button.GetAddAction()->isEnabled());
    if (GetParam().answered) {
        EXPECT_EQ(listener.checkedIds, std::vector<QString>{"second"}) << "the check asks about the shown photo";
    }
    // Adding a tag works in both cases, with or without an answer, and names the current photo in
    // its request.
    button.GetAddAction()->trigger();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"add tag 12 to second"});
}

// No answer leaves Remove disabled; the listener's answer is true and enables it.
INSTANTIATE_TEST_SUITE_P(Tags, TagButtonTest, ::testing::Values(TagCase{false, false}, TagCase{true, true}));

// The button in a batch bar works on the selection: its request arrives on the channel without
// ids, so the record has no "to" part.
TEST_F(ActionBarsTest, TheSelectionTagButtonAsksAboutTheSelection)
{
    BarListener listener(true);
    BatchManipulationWidget bar({T::Tags}, BriskenState::ViewAllPhoto, nullptr);
    auto* button = bar.findChild<EditTagsButton*>("btnTag");
    button->click();
    button->GetMenu()->hide();
    EXPECT_TRUE(listener.checkedIds.empty()) << "an empty list stands for the selection";
    button->GetAddAction()->trigger();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"add tag 13"});
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ActionBarsTest.moc"
